// VRender: loading, saving and stretching images.
#include <vok/detail/handles.h>
#include <vok/render.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <array>
#include <utility>

#include "core/bmp.h"
#include "core/drawing.h"
#include "platform/file.h"
#include "platform/module.h"

namespace Vok {
namespace {

using Gdiplus::Image;

// Takes over a new image, and passes it on only if it loaded.
Image* LoadedOrNull(Image* created) {
  detail::UniqueImage image(created);
  return image && image->GetLastStatus() == Gdiplus::Ok ? image.release() : nullptr;
}

Image* Decode(std::span<const std::byte> bytes) {
  if (bytes.empty()) {
    return nullptr;
  }
  // The stream owns its copy of the bytes, and the image holds the stream as long as it needs it.
  const detail::ComPtr<IStream> stream(SHCreateMemStream(
      reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
  return stream ? LoadedOrNull(Image::FromStream(stream.get())) : nullptr;
}

// GetThumbnailImage would enlarge the small preview that cameras embed in their files.
Image* DrawnCopy(Image& image) {
  const CRect whole(0, 0, image.GetWidth(), image.GetHeight());
  auto copy = std::make_unique<Gdiplus::Bitmap>(whole.right, whole.bottom, PixelFormat32bppPARGB);
  Gdiplus::Graphics g(copy.get());
  DrawImagePart(g, &image, whole, whole);
  return g.GetLastStatus() == Gdiplus::Ok ? copy.release() : nullptr;
}

struct Slice {
  int start;
  int length;
};

// Cuts one dimension of a frame into its two margins and what lies between them.
std::array<Slice, 3> Cut(int start, int length, int before, int after) {
  return {{{start, before},
           {start + before, length - before - after},
           {start + length - after, after}}};
}

CRect Piece(Slice x, Slice y) {
  return RectAt(x.start, y.start, x.length, y.length);
}

// Column and row of each piece. The order shows where a small target makes pieces overlap.
constexpr std::pair<int, int> kPieceOrder[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0},
                                               {2, 1}, {2, 2}, {1, 2}, {1, 1}};

}  // namespace

HICON VRender::LoadIconFromFile(CString path) {
  if (path.GetLength() >= MAX_PATH) {
    return nullptr;
  }
  WORD index = 0;
  // The shell answers with the path of the file that has the icon.
  return ExtractAssociatedIconW(nullptr, path.GetBuffer(MAX_PATH), &index);
}

Image* VRender::LoadImageFromFile(CString path) {
  // Image::FromFile would keep the file open, and nobody could replace a picture that is shown.
  return Decode(LoadFile(path));
}

Image* VRender::LoadImageFromFileEx(CString path, int width, int height) {
  const detail::UniqueImage image(LoadImageFromFile(path));
  if (!image || width < 0 || height < 0) {
    return nullptr;
  }
  if (width == 0 && height == 0) {
    return LoadedOrNull(DrawnCopy(*image));
  }
  return LoadedOrNull(image->GetThumbnailImage(width, height, nullptr, nullptr));
}

Image* VRender::LoadImageFromIDResource(UINT id, CString type, HINSTANCE module) {
  return Decode(ResourceBytes(module, id, type));
}

int VRender::SaveBitmapToFile(HBITMAP bitmap, CString path) {
  const detail::WindowDC screen;
  const int depth = GetDeviceCaps(screen.get(), PLANES) * GetDeviceCaps(screen.get(), BITSPIXEL);
  const auto content = EncodeBmp(bitmap, depth);
  return !content.empty() && SaveFile(path, content);
}

void VRender::DrawImageFrame(Gdiplus::Graphics& graphics, Image* image, const CRect& target,
                             int source_x, int source_y, int source_width, int source_height,
                             int corner) {
  DrawImageFrameMID(graphics, image, target, source_x, source_y, source_width, source_height,
                    corner, corner, corner, corner);
}

void VRender::DrawImageFrameMID(Gdiplus::Graphics& graphics, Image* image, const CRect& target,
                                int source_x, int source_y, int source_width, int source_height,
                                int left, int top, int right, int bottom) {
  if (!image) {
    return;
  }
  const auto to_x = Cut(target.left, target.Width(), left, right);
  const auto to_y = Cut(target.top, target.Height(), top, bottom);
  const auto from_x = Cut(source_x, source_width, left, right);
  const auto from_y = Cut(source_y, source_height, top, bottom);
  for (const auto& [column, row] : kPieceOrder) {
    DrawImagePart(graphics, image, Piece(from_x[column], from_y[row]),
                  Piece(to_x[column], to_y[row]));
  }
}

}  // namespace Vok
