#include "core/dropped_picture.h"

#include <shlobj.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>

namespace Vok {
namespace {

using Bytes = std::span<const std::byte>;

constexpr std::int64_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = 8192 * 8192;
constexpr int kMaxPathLength = 520;

bool IsSaneSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : block_(block), data_(GlobalLock(block)) {}
  ~LockedBlock() { GlobalUnlock(block_); }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  Bytes bytes() const {
    return {static_cast<const std::byte*>(data_), data_ ? GlobalSize(block_) : 0};
  }

 private:
  HGLOBAL block_;
  void* data_;
};

template <class T>
std::optional<T> Read(Bytes bytes, size_t offset = 0) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
    return std::nullopt;
  }
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// Any version of the DIB header in the terms of the common one. `biSize` tells which it was.
std::optional<BITMAPINFOHEADER> ReadDibHeader(Bytes dib) {
  constexpr DWORD kHeaderWithColorMasks = sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD);
  constexpr DWORD kHeaderWithAlphaMask = kHeaderWithColorMasks + sizeof(DWORD);
  const auto core = Read<BITMAPCOREHEADER>(dib);
  switch (core ? core->bcSize : 0) {
    case sizeof(BITMAPCOREHEADER): {
      BITMAPINFOHEADER header{};
      header.biSize = core->bcSize;
      header.biWidth = core->bcWidth;
      header.biHeight = core->bcHeight;
      header.biPlanes = core->bcPlanes;
      header.biBitCount = core->bcBitCount;
      return header;
    }
    case sizeof(BITMAPINFOHEADER):
    case kHeaderWithColorMasks:
    case kHeaderWithAlphaMask:
    case sizeof(BITMAPV4HEADER):
    case sizeof(BITMAPV5HEADER):
      return Read<BITMAPINFOHEADER>(dib);
  }
  return std::nullopt;
}

std::uint64_t PixelOffset(const BITMAPINFOHEADER& header) {
  std::uint64_t colors = header.biClrUsed;
  if (colors == 0 && header.biBitCount <= 8) {
    colors = 1u << header.biBitCount;
  }
  const bool core = header.biSize == sizeof(BITMAPCOREHEADER);
  // The later versions of the header hold the masks themselves.
  const bool masks_follow =
      header.biCompression == BI_BITFIELDS && header.biSize == sizeof(BITMAPINFOHEADER);
  return header.biSize + (masks_follow ? 3 * sizeof(DWORD) : 0) +
         colors * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

// How many bytes of pixels GDI will read; 0 if the header makes no sense.
std::uint64_t PixelBytes(const BITMAPINFOHEADER& header) {
  const std::int64_t width = header.biWidth;
  const std::int64_t height = std::abs(std::int64_t{header.biHeight});
  if (header.biPlanes != 1 || !IsSaneSize(width, height)) {
    return 0;
  }
  const int depth = header.biBitCount;
  const bool maskable = depth == 16 || depth == 32;
  const std::uint64_t uncompressed = (width * depth + 31) / 32 * 4 * height;
  switch (header.biCompression) {
    case BI_RGB:
      return maskable || depth == 1 || depth == 4 || depth == 8 || depth == 24 ? uncompressed : 0;
    case BI_BITFIELDS:
      return maskable ? uncompressed : 0;
    case BI_RLE4:
      return depth == 4 ? header.biSizeImage : 0;
    case BI_RLE8:
      return depth == 8 ? header.biSizeImage : 0;
  }
  return 0;
}

// The text at `offset`; empty unless it ends within the block and within `max_length`.
template <class Char>
std::basic_string<Char> ReadText(Bytes bytes, size_t offset, size_t max_length) {
  std::basic_string<Char> text;
  for (; text.size() <= max_length; offset += sizeof(Char)) {
    const auto next = Read<Char>(bytes, offset);
    if (!next) {
      break;
    }
    if (*next == 0) {
      return text;
    }
    text += *next;
  }
  return {};
}

// DragQueryFile would follow the list's offset and look for its end without regard to the block.
std::wstring FirstPath(Bytes file_list) {
  const auto header = Read<DROPFILES>(file_list);
  if (!header || header->pFiles < sizeof(DROPFILES)) {
    return {};
  }
  if (header->fWide) {
    return ReadText<wchar_t>(file_list, header->pFiles, kMaxPathLength);
  }
  constexpr size_t kMaxBytesPerCharacter = 3;
  const std::string narrow =
      ReadText<char>(file_list, header->pFiles, kMaxPathLength * kMaxBytesPerCharacter);
  std::wstring path(kMaxPathLength, L'\0');
  path.resize(MultiByteToWideChar(CP_ACP, 0, narrow.data(), static_cast<int>(narrow.size()),
                                  path.data(), kMaxPathLength));
  return path;
}

// A metafile's frame is measured in hundredths of a millimetre.
RECT FrameInPixels(HDC dc, const RECTL& frame) {
  const auto scale = [dc](std::int64_t value, int pixels_index, int millimetres_index) {
    const int hundredths = std::max(GetDeviceCaps(dc, millimetres_index), 1) * 100;
    const std::int64_t pixels = value * GetDeviceCaps(dc, pixels_index) / hundredths;
    return static_cast<LONG>(std::clamp<std::int64_t>(pixels, LONG_MIN / 4, LONG_MAX / 4));
  };
  return {scale(frame.left, HORZRES, HORZSIZE), scale(frame.top, VERTRES, VERTSIZE),
          scale(frame.right, HORZRES, HORZSIZE), scale(frame.bottom, VERTRES, VERTSIZE)};
}

}  // namespace

detail::UniqueBitmap PictureFromDib(HGLOBAL dib) {
  const LockedBlock block(dib);
  const Bytes bytes = block.bytes();
  const auto header = ReadDibHeader(bytes);
  if (!header) {
    return nullptr;
  }
  const std::uint64_t offset = PixelOffset(*header);
  const std::uint64_t length = PixelBytes(*header);
  if (length == 0 || offset + length > bytes.size()) {
    return nullptr;
  }
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data());
  return detail::UniqueBitmap(CreateDIBitmap(detail::WindowDC().get(), &info->bmiHeader, CBM_INIT,
                                             bytes.data() + offset, info, DIB_RGB_COLORS));
}

detail::UniqueBitmap PictureFromFirstFile(HGLOBAL file_list) {
  const std::wstring path = FirstPath(LockedBlock(file_list).bytes());
  if (path.empty()) {
    return nullptr;
  }
  return detail::UniqueBitmap(static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE)));
}

detail::UniqueBitmap PictureFromMetafile(HWND window, HENHMETAFILE metafile) {
  ENHMETAHEADER header{};
  if (!GetEnhMetaFileHeader(metafile, sizeof(header), &header)) {
    return nullptr;
  }
  const detail::WindowDC reference(window);
  const RECT frame = FrameInPixels(reference.get(), header.rclFrame);
  const SIZE size{header.rclBounds.right, header.rclBounds.bottom};
  if (!IsSaneSize(size.cx, size.cy) ||
      !IsSaneSize(frame.right - frame.left, frame.bottom - frame.top)) {
    return nullptr;
  }
  detail::UniqueBitmap picture(CreateCompatibleBitmap(reference.get(), size.cx, size.cy));
  if (picture) {
    const detail::UniqueDC canvas(CreateCompatibleDC(reference.get()));
    const detail::Selection selection(canvas.get(), picture.get());
    PlayEnhMetaFile(canvas.get(), metafile, &frame);
  }
  return picture;
}

}  // namespace Vok
