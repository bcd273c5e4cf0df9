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
  ForgetItems();
}

void KeyboardCtrl::SetKeyState1Image(CString file) {
  state_images_[0] = ImageStrip::FromSkin(file, 6);
  ForgetItems();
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
  const detail::Guard guard(lock_);
  const int selected = selected_;
  const int hover = hover_;
  const detail::TextStyle text(*this);
  const detail::TextStyle figures(*this, kFiguresFace);
  const ImageStrip& badges = state_images_[0];
  detail::Digest settings(mode_, frame_select_, keyboard_image_.image(), layout_size().cx,
                          layout_size().cy, badges.image(), badges.width(), badges.height());
  text.Describe(settings);
  figures.Describe(settings);
  KeyPainter painter(text, figures, mode_, frame_select_, badges);
  auto& looks = NewItemLooks();
  for (const auto& key : keys_) {
    const int index = static_cast<int>(looks.size());
    looks.push_back(painter.Look(*key, GetRealRect(key->rect), index == selected, index == hover));
  }
  PaintItems(dc, settings, looks,
             [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
               g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
               keyboard_image_.StretchWhole(g, CRect(CPoint(), layout_size()));
               detail::Ink ink(g);
               for (size_t index = 0; index < keys_.size(); ++index) {
                 if (redraw.Draws(index)) {
                   const int i = static_cast<int>(index);
                   painter.Draw(ink, *keys_[index], GetRealRect(keys_[index]->rect), i == selected,
                                i == hover);
                 }
               }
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
