// KeyboardCtrl: its images and its picture.
#include <vok/keys/keyboard_ctrl.h>
#include <vok/manager.h>

#include "controls/keys/key_painter.h"
#include "core/drawing.h"

namespace Vok {

using detail::ImageStrip;

namespace {

constexpr LPCWSTR kFiguresFace = L"AlibabaPuHuiTi-Light";

}  // namespace

void KeyboardCtrl::SetKeyboardImage(CString file) {
  keyboard_image_ = ImageStrip::FromSkin(file);
}

void KeyboardCtrl::SetKeyState1Image(CString file) {
  state_images_[0] = ImageStrip::FromSkin(file, 6);
}

void KeyboardCtrl::SetKeyState2Image(CString file) {
  state_images_[1] = ImageStrip::FromSkin(file, 3);
}

void KeyboardCtrl::SetKeyState3Image(CString file) {
  state_images_[2] = ImageStrip::FromSkin(file, 2);
}

void KeyboardCtrl::SetShowActuation(int show) {
  show_actuation_ = show;
  Repaint();
}

void KeyboardCtrl::SetKeyboardColor(DWORD colorref) {
  keyboard_color_ = Opaque(colorref);
}

void KeyboardCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    keyboard_image_.StretchWhole(g, CRect(CPoint(), layout_size()));
    KeyPainter painter(g, TextStyle(*this), TextStyle(*this, kFiguresFace), mode_, frame_select_,
                       state_images_[0]);
    int index = 0;
    EditAll(kLocked, [&](KEY_INFO& key) {
      painter.Draw(key, GetRealRect(key.rect), index == selected_, index == hover_);
      ++index;
    });
  });
  if (band_.active && mode_ == KB_MODE_LIGHT) {
    DrawBand(dc);
  }
}

void KeyboardCtrl::DrawBand(HDC dc) const {
  Gdiplus::Graphics g(dc);
  g.SetClip(ToRect(GetRect()));  // What the pen left outside would never be painted over.
  Gdiplus::Pen pen(Manager::GetDownColor(), 2);
  pen.SetDashStyle(Gdiplus::DashStyleDot);
  g.DrawRectangle(&pen, ToRect(band_.Frame()));
}

}  // namespace Vok
