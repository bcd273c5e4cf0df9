#include <vok/air_bladder.h>
#include <vok/render.h>

#include <algorithm>
#include <string_view>

namespace Vok {
namespace {

constexpr UINT kFontResource = 106;
constexpr Gdiplus::REAL kFontSize = 14;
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

void Align(Gdiplus::StringFormat& format, Gdiplus::StringAlignment alignment) {
  format.SetAlignment(alignment);
  format.SetLineAlignment(alignment);
}

}  // namespace

VAirBladder::VAirBladder()
    : format_(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces) {}

VAirBladder::~VAirBladder() = default;

int VAirBladder::OnInitDialog() {
  LoadTempFont();
  return 1;
}

void VAirBladder::LoadTempFont() {
  font_ = detail::PrivateFont::FromResource(kFontResource);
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
  Align(format_, Gdiplus::StringAlignmentNear);
  AutoFit();
  return 1;
}

void VAirBladder::AutoFit() {
  if (text_.IsEmpty()) {
    return;
  }
  const Gdiplus::Size line = VRender::GetTextBounds(TextFont(), format_, text_);
  line_count_ =
      1 + static_cast<int>(std::ranges::count(std::wstring_view(text_.GetString()), L'\n'));
  if (line_count_ == 1 || mode_ == AIRBLADDER_MODE_ABOVE) {
    Align(format_, Gdiplus::StringAlignmentCenter);
  }
  const CRect place = Place(mode_, point_.x, point_.y, line.Width, line_count_ * line.Height);
  if (mode_ == AIRBLADDER_MODE_RIGHT) {
    line_count_ -= 2;
  }
  const auto alive = Watch();
  MoveWindow(&place, TRUE);
  if (alive) {
    OnPaint();
  }
}

int VAirBladder::OnKillFocus(VWindow* /*next*/) {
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

Gdiplus::Font VAirBladder::TextFont() const {
  return Gdiplus::Font(font_ ? font_->family() : Gdiplus::FontFamily::GenericSansSerif(), kFontSize,
                       Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
}

void VAirBladder::DrawMessage(Gdiplus::Graphics& graphics, const CRect& client) const {
  if (text_.IsEmpty()) {
    return;
  }
  using Gdiplus::REAL;
  const Gdiplus::Font font = TextFont();
  const int height = line_count_ * VRender::GetTextBounds(font, format_, text_).Height;
  const Gdiplus::RectF layout(
      kTextMargin,
      static_cast<REAL>(client.Height() - height) / 2 + static_cast<REAL>(line_count_ - 1),
      static_cast<REAL>(client.Width() - 2 * kTextMargin), static_cast<REAL>(height + 2));
  const Gdiplus::SolidBrush brush{Gdiplus::Color(kTextColor)};
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  graphics.DrawString(text_, -1, &font, layout, &format_, &brush);
}

}  // namespace Vok
