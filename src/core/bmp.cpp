#include "core/bmp.h"

#include <vok/detail/handles.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/dib.h"

namespace Vok {
namespace {

constexpr WORD kSignature = 0x4D42;  // "BM"

struct InfoWithColors {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

int FileDepth(int display_depth) {
  for (const int depth : {1, 4, 8}) {
    if (display_depth <= depth) {
      return depth;
    }
  }
  return 24;
}

bool ReadPixels(HBITMAP bitmap, InfoWithColors& info, void* pixels) {
  const detail::WindowDC screen;
  const HDC dc = screen.get();
  const HPALETTE previous =
      SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  RealizePalette(dc);
  const int rows = GetDIBits(dc, bitmap, 0, info.header.biHeight, pixels,
                             reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  SelectPalette(dc, previous, TRUE);
  RealizePalette(dc);
  return rows == info.header.biHeight;
}

}  // namespace

std::vector<std::byte> EncodeBmp(HBITMAP bitmap, int display_depth) {
  BITMAP shape{};
  if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectW(bitmap, sizeof shape, &shape)) {
    return {};
  }
  const int depth = FileDepth(display_depth);
  const size_t colors_size = depth <= 8 ? sizeof(RGBQUAD) << depth : 0;
  const size_t info_size = sizeof(BITMAPINFOHEADER) + colors_size;
  const size_t pixels_offset = sizeof(BITMAPFILEHEADER) + info_size;
  const std::int64_t row_size = (std::int64_t{depth} * shape.bmWidth + 31) / 32 * 4;
  const std::int64_t file_size = pixels_offset + row_size * shape.bmHeight;
  if (file_size > INT_MAX) {
    return {};
  }

  std::vector<std::byte> content;
  try {
    content.resize(static_cast<size_t>(file_size));
  } catch (const std::bad_alloc&) {
    return {};
  }
  InfoWithColors info{DibHeader(shape.bmWidth, shape.bmHeight, depth), {}};
  if (!ReadPixels(bitmap, info, &content[pixels_offset])) {
    return {};
  }
  const BITMAPFILEHEADER header{kSignature, static_cast<DWORD>(file_size), 0, 0,
                                static_cast<DWORD>(pixels_offset)};
  std::memcpy(content.data(), &header, sizeof header);
  std::memcpy(&content[sizeof header], &info, info_size);
  return content;
}

}  // namespace Vok
