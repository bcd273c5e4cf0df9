#!/usr/bin/env python3
"""Draws the library's two scroll-bar strips beside this script. Needs nothing but Python 3."""

import math
import pathlib
import struct
import zlib

TRACK = (0x23, 0x23, 0x23)
THUMBS = [(0x56, 0x5C, 0x58), (0x7A, 0x82, 0x7D), (0xA0, 0xA9, 0xA3)]  # idle, hover, dragged


def pill(width, height, colour):
    """Rows of RGBA pixels: an anti-aliased bar with round ends."""
    radius = min(width, height) / 2

    def pixel(x, y):
        dx = max(abs(x + 0.5 - width / 2) - (width / 2 - radius), 0)
        dy = max(abs(y + 0.5 - height / 2) - (height / 2 - radius), 0)
        coverage = min(max(radius + 0.5 - math.hypot(dx, dy), 0), 1)
        return bytes((*colour, round(255 * coverage)))

    return [b"".join(pixel(x, y) for x in range(width)) for y in range(height)]


def write_png(name, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")
    pathlib.Path(__file__).with_name(name).write_bytes(png)


# 12 x 72: the three thumbs side by side.
write_png("scroll_vertical.png", [b"".join(row) for row in zip(*(pill(4, 72, c) for c in THUMBS))])
# 22 x 20: the track, then the three thumbs below it.
write_png("scroll_horizontal.png", [row for c in [TRACK, *THUMBS] for row in pill(22, 5, c)])
