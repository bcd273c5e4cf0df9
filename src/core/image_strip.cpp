#include <vok/detail/image_strip.h>
#include <vok/manager.h>
#include <vok/render.h>

#include <algorithm>
#include <vector>

#include "core/drawing.h"

namespace Vok::detail {

ImageStrip::ImageStrip(UniqueImage image, int frames)
    : image_(std::move(image)), frames_(std::max(frames, 1)) {
  if (image_) {
    size_ = CSize(static_cast<int>(image_->GetWidth()), static_cast<int>(image_->GetHeight()));
  }
}

ImageStrip ImageStrip::FromSkin(const CString& file, int frames) {
  return file.IsEmpty() ? ImageStrip(nullptr, frames) : FromFile(GetSkinPath() + file, frames);
}

ImageStrip ImageStrip::FromFile(const CString& path, int frames) {
  return ImageStrip(UniqueImage(VRender::LoadImageFromFile(path)), frames);
}

ImageStrip ImageStrip::FromResource(UINT id, const CString& type, HINSTANCE module, int frames) {
  return ImageStrip(UniqueImage(VRender::LoadImageFromIDResource(id, type, module)), frames);
}

ImageStrip ImageStrip::FromHost(UINT id, const CString& type, int frames) {
  return FromResource(id, type, Manager::GetInstance(), frames);
}

int ImageStrip::CountAnimationFrames() const {
  const UINT count = image_ ? image_->GetFrameDimensionsCount() : 0;
  std::vector<GUID> dimensions(count);
  if (count == 0 || image_->GetFrameDimensionsList(dimensions.data(), count) != Gdiplus::Ok) {
    return 0;
  }
  return static_cast<int>(image_->GetFrameCount(&dimensions.front()));
}

void ImageStrip::SelectAnimationFrame(int frame) const {
  if (image_) {
    image_->SelectActiveFrame(&Gdiplus::FrameDimensionTime, static_cast<UINT>(frame));
  }
}

void ImageStrip::DrawFrame(Gdiplus::Graphics& g, int frame, CPoint at) const {
  StretchFrame(g, frame, CRect(at, frame_size()));
}

void ImageStrip::StretchFrame(Gdiplus::Graphics& g, int frame, const CRect& target) const {
  StretchPart(g, RectAt(frame * frame_width(), 0, frame_width(), height()), target);
}

void ImageStrip::DrawNineSlice(Gdiplus::Graphics& g, int frame, const CRect& target,
                               int corner) const {
  VRender::DrawImageFrame(g, image(), target, frame * frame_width(), 0, frame_width(), height(),
                          corner);
}

void ImageStrip::StretchWhole(Gdiplus::Graphics& g, const CRect& target) const {
  StretchPart(g, {0, 0, width(), height()}, target);
}

void ImageStrip::StretchPart(Gdiplus::Graphics& g, const CRect& source, const CRect& target) const {
  if (Meet(source, {0, 0, width(), height()}) && !target.IsRectEmpty()) {
    DrawImagePart(g, image(), source, target);
  }
}

}  // namespace Vok::detail
