#pragma once

#include <vok/base.h>

#include <cstddef>
#include <vector>

namespace Vok {

/// The content of a BMP file with 1, 4, 8 or 24 bits per pixel, whichever suits a display of
/// `display_depth` bits. Empty when the bitmap cannot be read.
std::vector<std::byte> EncodeBmp(HBITMAP bitmap, int display_depth);

}  // namespace Vok
