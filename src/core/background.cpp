#include "core/background.h"

#include <algorithm>

#include "core/drawing.h"

namespace Vok::detail {

void Background::SetColors(COLORREF back, COLORREF border) {
  back_color_ = back;
  border_color_ = border;
  picture_.Reset();
}

void Background::SetMode(enumBackMode mode, int frame_border) {
  mode_ = mode;
  frame_border_ = frame_border;
  picture_.Reset();
}

bool Background::SetImage(ImageStrip image) {
  image_ = std::move(image);
  picture_.Reset();
  return static_cast<bool>(image_);
}

void Background::Release() {
  SetImage({});
}

bool Background::Refresh(CSize size) {
  if (picture_.size() == size || !picture_.Resize(size)) {
    return false;
  }
  if (image_) {
    Gdiplus::Graphics g(picture_.dc());
    DrawImage(g, picture_.bounds());
  } else {
    FillWithColors();
  }
  return true;
}

void Background::CopyTo(HDC dc, const CRect& rect) const {
  const CRect part = rect & picture_.bounds();
  picture_.CopyTo(dc, part, part.TopLeft());
}

void Background::DrawImage(Gdiplus::Graphics& g, const CRect& client) const {
  if (mode_ == BACK_MODE_NATURAL) {
    image_.DrawFrame(g, 0, {0, 0});
  } else if (mode_ == BACK_MODE_FRAME) {
    image_.DrawNineSlice(g, 0, client, frame_border_);
  }
}

// By hand, because GDI would clear the alpha and GDI+ takes many times as long.
void Background::FillWithColors() {
  const auto pixels = picture_.Pixels();
  const size_t width = picture_.size().cx;
  const size_t height = picture_.size().cy;
  std::ranges::fill(pixels, Opaque(border_color_).GetValue());
  for (size_t y = 1; y + 1 < height && width > 2; ++y) {
    std::ranges::fill(pixels.subspan(y * width + 1, width - 2), Opaque(back_color_).GetValue());
  }
}

}  // namespace Vok::detail
