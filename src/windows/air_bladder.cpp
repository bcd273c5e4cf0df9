#include <vok/air_bladder.h>

#include <algorithm>

#include "core/text_style.h"

namespace Vok {
namespace {

constexpr int kFontSize = 14;
constexpr Gdiplus::ARGB kTextColor = 0xFFFFFFFF;
constexpr int kTextMargin = 8;
constexpr int kBackgroundCorner = 6;
constexpr UINT kHideAfterMs = 5000;

/// The window rectangle for a block of text of `width` by `height` at the point (x, y).
CRect Place(AIRBLADDER_MODE mode, int x, int y, int width, int height) {
  switch (mode) {
    case AIRBLADDER_MODE_BELOW_RIGHT:
      return {x, y, x + width + 40, y + height + 20};
    case AIRBLADDER_MODE_LEFT:
      return {x - width - 40, y - 27, x, y + height - 7};
    case AIRBLADDER_MODE_BELOW:
      return {x - 25, y, x + width + 15, y + height + 30};
    case AIRBLADDER_MODE_ABOVE: {
      const int left = x - (width + 30) / 2;
      return {left, y - height - 20, left + width + 30, y};
    }
    case AIRBLADDER_MODE_RIGHT:
      return {x, y - 10, x + width + 40, y + height - 45};
    default:
      return {};
  }
}

}  // namespace

int VAirBladder::OnInitDialog() {
  LoadTempFont();
  return 1;
}

void VAirBladder::LoadTempFont() {
  font_ = detail::PrivateFont::Embedded();
}

int VAirBladder::SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type,
                                  AIRBLADDER_MODE mode) {
  if (!text) {
    return 0;
  }
  if (text_ == text && point_ == point && type_ == type && mode_ == mode) {
    return 1;
  }
  text_ = text;
  point_ = point;
  type_ = type;
  mode_ = mode;
  if (type == AIRBLADDER_TYPE_STICKY) {
    KillTimer(kHideTimer);  // The previous message may have left it running.
  } else {
    SetTimer(kHideTimer, kHideAfterMs);
  }
  AutoFit();
  return 1;
}

void VAirBladder::AutoFit() {
  if (text_.IsEmpty()) {
    return;
  }
  const CSize line = Style().Measure(text_);
  line_count_ = 1 + static_cast<int>(std::ranges::count(text_.View(), L'\n'));
  centered_ = line_count_ == 1 || mode_ == AIRBLADDER_MODE_ABOVE;
  const CRect place = Place(mode_, point_.x, point_.y, line.cx, line_count_ * line.cy);
  if (mode_ == AIRBLADDER_MODE_RIGHT) {
    line_count_ -= 2;
  }
  const detail::LifeWatch alive = Watch();
  MoveWindow(&place, TRUE);
  if (alive) {
    OnPaint();
  }
}

int VAirBladder::OnKillFocus(VWindow*) {
  KillTimer(kHideTimer);
  if (mode_ != AIRBLADDER_MODE_RIGHT) {
    ShowWindow(SW_HIDE);
  }
  return 1;
}

int VAirBladder::OnPaint() {
  if (!IsIconic()) {
    PaintLayered([this](Gdiplus::Graphics& graphics, CRect client) {
      DrawBackground(graphics, {0, 0, client.right - 1, client.bottom - 1}, kBackgroundCorner);
      DrawMessage(graphics, client);
    });
  }
  return 1;
}

detail::TextStyle VAirBladder::Style() const {
  return detail::TextStyle(font_ ? font_->family() : nullptr, kFontSize, kTextColor);
}

void VAirBladder::DrawMessage(Gdiplus::Graphics& graphics, const CRect& client) const {
  if (text_.IsEmpty()) {
    return;
  }
  using Gdiplus::REAL;
  const detail::TextStyle style = Style();
  const int height = line_count_ * style.Measure(text_).cy;
  const Gdiplus::RectF layout(
      kTextMargin,
      static_cast<REAL>(client.Height() - height) / 2 + static_cast<REAL>(line_count_ - 1),
      static_cast<REAL>(client.Width() - 2 * kTextMargin), static_cast<REAL>(height + 2));
  (centered_ ? style.Centered() : style).Draw(graphics, text_, layout);
}

}  // namespace Vok
