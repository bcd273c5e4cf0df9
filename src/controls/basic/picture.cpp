#include <vok/basic/picture.h>

namespace Vok {

VPicture::VPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : PictureBase(parent, id, rect, L"", visible, enabled, 1) {}

int VPicture::SetImage(UINT resource_id, CString resource_type, int frames) {
  const int loaded = PictureBase::SetImage(resource_id, resource_type, frames);
  Repaint();
  return loaded;
}

int VPicture::SetImage(LPCWSTR file, int frames) {
  const int loaded = PictureBase::SetImage(file, frames);
  Repaint();
  return loaded;
}

void VPicture::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) { DrawPlaced(g, image_, face); });
}

CPhotoFrame::CPhotoFrame(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : PictureBase(parent, id, rect, L"", visible, enabled) {
  hand_cursor_ = false;
}

int CPhotoFrame::SetPhotoFrame(UINT resource_id, CString resource_type, int frames) {
  photo_ = detail::ImageStrip::FromHost(resource_id, resource_type, frames);
  return static_cast<bool>(photo_);
}

int CPhotoFrame::SetPhotoFrame(LPCWSTR file, int frames) {
  photo_ = detail::ImageStrip::FromSkin(file, frames);
  return static_cast<bool>(photo_);
}

void CPhotoFrame::DrawColumn(Gdiplus::Graphics& g, int, CRect cell) {
  constexpr int kFrame = 1;
  constexpr int kCorner = 12;
  DrawPlaced(g, photo_, cell);
  image_.DrawNineSlice(g, kFrame, cell, kCorner);
}

}  // namespace Vok
