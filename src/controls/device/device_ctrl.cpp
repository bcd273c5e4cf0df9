#include <vok/device/device.h>

#include "controls/device/picture_file.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr int kNameHeight = 30;
constexpr int kNameMargin = 5;

constexpr CPoint kCardPicture(5, 0);
constexpr CRect kCardName = RectAt(238, 60, 190, kNameHeight);
constexpr Gdiplus::ARGB kUnavailableCardName = 0xFFC8C8C8;

}  // namespace

CDeviceCtrl::CDeviceCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  text_color_ = Gdiplus::Color::White;
}

int CDeviceCtrl::SetImage(LPCWSTR path, int frames) {
  image_ = LoadDecoded(path, frames);
  SetImageCount(frames);
  Repaint();
  return static_cast<bool>(image_);
}

void CDeviceCtrl::SetDeviceStatus(int status) {
  status_ = status;
  Repaint();
}

void CDeviceCtrl::ShowLook(detail::Look look) {
  ShowState(std::exchange(look_, look) != look);
}

int CDeviceCtrl::OnControlMouseMove(UINT, CPoint point) {
  if (IsAvailable() && look_ != detail::kDown) {
    ShowLook(Contains(point) ? detail::kHover : detail::kNormal);
  }
  return IsAvailable();
}

int CDeviceCtrl::OnControlLButtonDown(UINT, CPoint point) {
  return OnButton(point, detail::kDown, NOTIFY_PRESS);
}

int CDeviceCtrl::OnControlLButtonUp(UINT, CPoint point) {
  return OnButton(point, detail::kNormal, NOTIFY_CLICK);
}

int CDeviceCtrl::OnButton(CPoint point, detail::Look look, UINT code) {
  if (!IsAvailable()) {
    return 0;
  }
  if (Contains(point)) {
    ShowLook(look);
    Notify(code);
  }
  return 1;
}

void CDeviceCtrl::DrawControl(HDC& dc, CRect) {
  PaintColumns(dc, 2, look_ != detail::kNormal, [&](Gdiplus::Graphics& g, int shift, CRect cell) {
    g.SetClip(ToRect(cell));  // A picture may be wider than the control.
    if (show_mode_ != 0) {
      Fill(g, cell, back_color_);
    }
    DrawDevice(g, Moved(cell, shift, shift));
  });
}

void CDeviceCtrl::DrawDevice(Gdiplus::Graphics& g, const CRect& face) const {
  const detail::TextStyle style(*this);
  if (show_mode_ != 0 && !title_.IsEmpty()) {
    image_.DrawFrame(g, 0, face.TopLeft() + kCardPicture);
    style.Align(DT_LEFT, DT_VCENTER)
        .Color(status_ ? text_color_ : kUnavailableCardName)
        .Draw(g, title_, kCardName + face.TopLeft());
    return;
  }
  const CSize spare = face.Size() - image_.frame_size();
  const int name_room = title_.IsEmpty() ? 0 : kNameHeight;
  image_.DrawFrame(g, 0, face.TopLeft() + CSize(spare.cx / 2, (spare.cy - name_room) / 2));
  style.Centered()
      .Color(status_ ? text_color_ : detail::kDisabledText)
      .Draw(g, title_,
            RectAt(face.left, face.bottom - kNameMargin - kNameHeight, face.Width(), kNameHeight));
}

}  // namespace Vok
