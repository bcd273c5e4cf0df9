#pragma once

#include <vok/base.h>

namespace Vok {

/// Describes an uncompressed bitmap whose rows run bottom-up.
constexpr BITMAPINFOHEADER DibHeader(int width, int height, int bits_per_pixel) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bits_per_pixel);
  header.biCompression = BI_RGB;
  return header;
}

/// A 32-bit DIB section, or null. The caller owns it.
inline HBITMAP CreateDib32(HDC dc, int width, int height, void** bits) {
  const BITMAPINFO info{DibHeader(width, height, 32), {}};
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

}  // namespace Vok
