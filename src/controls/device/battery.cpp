#include <vok/device/battery.h>

#include "core/drawing.h"
#include "core/text_style.h"
#include "platform/arithmetic.h"

namespace Vok {
namespace {

constexpr int kFontSize = 14;
constexpr int kCharging = 1;
constexpr int kFull = 100;
constexpr int kIconGap = 5;

}  // namespace

BatteryCtrl::BatteryCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  font_size_ = kFontSize;
  run_timer_ = 1;
}

void BatteryCtrl::InitControl(PaintManager*) {
  AddVTimer();
}

int BatteryCtrl::SetImage(LPCWSTR file, int) {
  image_ = detail::ImageStrip::FromSkin(file);
  return static_cast<bool>(image_);
}

int BatteryCtrl::SetBatteryIcon(LPCWSTR fill_file, LPCWSTR charging_file) {
  fill_ = detail::ImageStrip::FromSkin(fill_file);
  charging_icon_ = detail::ImageStrip::FromSkin(charging_file);
  return 1;
}

void BatteryCtrl::SetBatteryInfo(int level, int state) {
  if (level != level_ || state != state_) {
    level_ = level;
    state_ = state;
    Repaint();
  }
}

void BatteryCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    const int frame_width = image_.frame_width();
    image_.DrawFrame(g, 0, {});
    if (state_ == kCharging) {
      charging_icon_.DrawFrame(
          g, 0, AtLeftMiddle(charging_icon_.frame_size(), Moved(face, frame_width + kIconGap, 0)));
    } else if (level_ != 0) {
      const CRect filled(0, 0, Scale(std::min(level_, kFull), fill_.width(), kFull),
                         fill_.height());
      fill_.StretchPart(g, filled, filled);
      title_.Format(L"%d%%", level_);
      detail::TextStyle(*this).Centered().Draw(g, title_, CRect(0, 0, frame_width, face.Height()));
    }
  });
}

}  // namespace Vok
