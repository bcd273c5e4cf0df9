#include "controls/keys/key_painter.h"

#include <vok/keys/keyboard_ctrl.h>

#include "controls/keys/key_analog.h"
#include "controls/keys/key_colors.h"
#include "core/drawing.h"
#include "core/rounded_rect.h"

namespace Vok {
namespace {

using namespace key_color;

constexpr Gdiplus::ARGB kLegend = 0xFF3F4440;
constexpr Gdiplus::ARGB kLegendShadow = 0xFF505050;
constexpr Gdiplus::ARGB kLitLegend = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kChecked = 0xFF00A1E3;
constexpr Gdiplus::ARGB kPartlyCalibrated = 0xFFFFD700;
constexpr Gdiplus::ARGB kReading = 0xFF141414;

constexpr int kEnterCode = 0x28;
constexpr int kTallestOneRowKey = 50;
constexpr int kCornerRadius = 6;
constexpr int kMarkSize = 10;
constexpr int kLitMarkSize = 15;
constexpr int kIconRowHeight = 20;
constexpr int kFullyCalibrated = 255;
constexpr int kRestingReading = 2;

TextStyle LegendStyle(const TextStyle& text, int mode) {
  const bool large = mode == KB_MODE_NONE || mode == KB_MODE_PERF || mode == KB_MODE_PERFCHECK;
  return text.Size(large ? 12 : 10)
      .Hint(Gdiplus::TextRenderingHintAntiAlias)
      .Flags(0)
      .Centered()
      .Color(mode == KB_MODE_LIGHT ? kLitLegend : kLegend);
}

bool IsTwoRowEnter(const KEY_INFO& key) {
  return key.key_code == kEnterCode && key.rect.Height() > kTallestOneRowKey;
}

/// A line of text across a key, `top` pixels below its upper edge.
CRect TextLine(const CRect& key, int top, int height) {
  return RectAt(key.left + 1, key.top + top, key.Width(), height);
}

int DeadZoneRows(int deadzone, const CRect& key) {
  return std::min(deadzone / 2 - 2, key.Height());
}

}  // namespace

KeyPainter::KeyPainter(Gdiplus::Graphics& g, const TextStyle& text, const TextStyle& figures,
                       int mode, bool frame_select, const detail::ImageStrip& badges)
    : g_(g),
      mode_(mode),
      frame_select_(frame_select),
      badges_(badges),
      legend_(LegendStyle(text, mode)),
      legend_shadow_(legend_.Color(kLegendShadow)),
      actuation_(legend_.Size(10).Color(kActuation)),
      press_(LegendStyle(figures, mode).Size(8).Color(kGreen)),
      release_(press_.Color(kRed)),
      reading_(actuation_.Color(kReading)),
      hex_reading_(LegendStyle(figures, mode).Size(10).Color(kReading)),
      corner_reading_(hex_reading_.Align(DT_LEFT, DT_VCENTER)) {}

void KeyPainter::Draw(KEY_INFO& key, const CRect& rect, bool selected, bool hovered) {
  const bool chosen = selected || key.checked;
  switch (mode_) {
    case KB_MODE_NONE:
    case KB_MODE_USERLIGHT:
      return DrawPlain(key, rect);
    case KB_MODE_CUSTOM:
      return DrawAssignment(key, rect, chosen || hovered);
    case KB_MODE_ADVKEY:
      return DrawAssignment(key, rect, chosen || (hovered && IsTwoRowEnter(key)));
    case KB_MODE_LIGHT:
      return DrawLight(key, rect, frame_select_ && (chosen || hovered));
    case KB_MODE_PERF:
      return DrawPerformance(key, rect);
    case KB_MODE_PERFCHECK:
      return DrawCalibration(key, rect);
  }
}

detail::ItemLook KeyPainter::Look(const KEY_INFO& key, const CRect& rect, bool selected,
                                  bool hovered, const detail::ImageStrip& badges) {
  // The key with its outline and the dead-zone row just below it, the two-row Enter's overhang,
  // the lowest line of text, the icon and the badge: each of the last four may lie outside the key.
  // One pixel more all round is for the smoothing of the edges.
  constexpr int kLowestText = 50;
  constexpr int kSmoothing = 1;
  CRect reach(rect.left - (IsTwoRowEnter(key) ? 11 : 0), rect.top, rect.right + 1,
              std::max(rect.bottom + 1, rect.top + kLowestText));
  const CSize icon(key.icon_width, key.icon_height);
  const CPoint icon_at = AtCenter(icon, rect);
  reach |= CRect(icon_at, icon) | CRect({icon_at.x, rect.bottom - kIconRowHeight}, icon);
  const CSize badge = badges.frame_size();
  const CPoint badge_at = AtCenter(badge, rect);
  reach |= CRect(badge_at, badge) | CRect({badge_at.x, rect.bottom - badge.cy - 2}, badge);
  // A legend too long for one line wraps, and the lines that do not fit its box are not cut off
  // exactly at the box: they may reach above and below it by half of all of them.
  constexpr int kLargestLegend = 12;
  constexpr int kLineHeight = kLargestLegend * 3 / 2;
  constexpr int kLowestLegend = 35;
  const int longest = std::max(key.name.GetLength(), key.name2.GetLength());
  const int lines = longest * kLargestLegend / std::max<int>(rect.Width(), 1) + 1;
  if (lines > 1) {
    const int spill = lines * kLineHeight / 2;
    reach.top = std::min<int>(reach.top, rect.top - spill);
    reach.bottom =
        std::max<int>(reach.bottom, std::max<int>(rect.top + kLowestLegend, rect.bottom) + spill);
  }
  detail::Digest look(selected, hovered, key.key_code, key.func_type, key.checked, key.light_color,
                      key.icon, key.icon_width, key.icon_height, key.switch_type, key.rt_mode,
                      key.actuation, key.rt_press, key.rt_release, key.deadzone_state);
  look.Add(key.top_deadzone).Add(key.bottom_deadzone).Add(key.live_travel);
  look.Add(key.press_precision).Add(key.release_precision).Add(key.name).Add(key.name2);
  for (const int reading : key.calibration) {
    look.Add(reading);
  }
  return {Inset(reach, -kSmoothing), look};
}

void KeyPainter::DrawPlain(const KEY_INFO& key, const CRect& rect) {
  brush_.SetColor(Opaque(key.light_color));
  RoundedRect(ToRectF(rect), kCornerRadius, kCornerRadius).Fill(g_, brush_);

  if (key.icon) {
    const CSize size(key.icon_width, key.icon_height);
    CPoint at = AtCenter(size, rect);
    if (!key.name.IsEmpty()) {
      const CRect above_icon = TextLine(rect, 1, rect.Height() - kIconRowHeight);
      legend_shadow_.Draw(g_, key.name, above_icon);
      legend_.Draw(g_, key.name, Moved(above_icon, -1, -1));
      at.y = rect.bottom - kIconRowHeight;
    }
    DrawImagePart(g_, key.icon, CRect(CPoint(), size), CRect(at, size));
  } else {
    legend_.Draw(g_, key.name, TextLine(rect, 5, 30));
  }

  if (IsOneKeyType(key.func_type)) {
    badges_.DrawFrame(g_, key.func_type - kFirstAdvancedKeyType,
                      AtCenter(badges_.frame_size(), rect));
  }
}

void KeyPainter::DrawAssignment(const KEY_INFO& key, const CRect& rect, bool marked) {
  DrawFace(key, rect, kFace, marked ? kMarked : kOutline);
  if (marked) {
    DrawCornerMark(rect, kMarkSize, kMarked);
  }
  const bool advanced = IsAdvancedKeyType(key.func_type);
  legend_.Draw(g_, advanced ? key.name2 : key.name, TextLine(rect, 5, 30));
  if (advanced) {
    const CPoint at(AtCenter(badges_.frame_size(), rect).x, rect.bottom - badges_.height() - 2);
    badges_.DrawFrame(g_, key.func_type - kFirstAdvancedKeyType, at);
  }
}

void KeyPainter::DrawLight(const KEY_INFO& key, const CRect& rect, bool marked) {
  if (IsTwoRowEnter(key)) {
    DrawFace(key, rect, Opaque(key.light_color), frame_select_ ? kFace : kMarked);
  } else {
    FillBox(rect, Opaque(key.light_color));
  }
  if (marked) {
    DrawCornerMark(rect, kLitMarkSize, kMarked);
  }
  legend_.Draw(g_, key.name, TextLine(rect, 1, 20));
}

void KeyPainter::DrawPerformance(KEY_INFO& key, const CRect& rect) {
  DrawPerformanceFace(key, rect);
  if (key.deadzone_state) {
    DrawDeadZones(key, rect);
  }
  legend_.Draw(g_, key.name, TextLine(rect, 1, 15));
  actuation_.Draw(g_, CString::Formatted(L"%0.2f", TravelInMillimetres(key.actuation)),
                  TextLine(rect, 12, 16));

  const int half = rect.Width() / 2;
  if (key.rt_mode & kRapidTriggerModeBits) {
    const auto draw = [&](const TextStyle& style, int& steps, int precision, int x) {
      steps = std::max(steps, 1);
      style.Draw(g_, CString::Formatted(L"%0.3f", SensitivityInMillimetres(steps, precision)),
                 RectAt(x, rect.top + 25, half, 16));
    };
    draw(press_, key.rt_press, key.press_precision, rect.left + 1);
    draw(release_, key.rt_release, key.release_precision, rect.left + 1 + half);
  }

  if (IsSwitchType(key.switch_type)) {
    const int x = rect.left + half;
    const int base = rect.bottom - 1;
    FillShape({{x, base - kMarkSize}, {x - kMarkSize, base}, {x + kMarkSize, base}},
              MAX_TRAVEL_TABLE[key.switch_type].color);
  }
}

void KeyPainter::DrawPerformanceFace(const KEY_INFO& key, const CRect& rect) {
  if (!key.checked) {
    DrawFace(key, rect, kFace, kOutline);
    DrawTravelBar(rect, key.live_travel);
    return;
  }
  if (key.live_travel > 0) {
    const int bar = LiveTravelLength(key.live_travel, rect.Height());
    FillBox(rect, kFace);
    FillBox(RectAt(rect.left, rect.top, rect.Width(), bar), kTravelBar);
    OutlineBox(rect, kChecked);
  } else {
    DrawFace(key, rect, kFace, kChecked);
  }
  DrawCornerMark(rect, kMarkSize, kChecked);
}

void KeyPainter::DrawDeadZones(const KEY_INFO& key, const CRect& rect) {
  // The lower band ends on the row below the key.
  if (const int rows = DeadZoneRows(key.top_deadzone, rect); rows > 0) {
    FillBox(RectAt(rect.left, rect.top, rect.Width(), rows), kGreen);
  }
  if (const int rows = DeadZoneRows(key.bottom_deadzone, rect); rows > 0) {
    FillBox(RectAt(rect.left, rect.bottom - rows + 1, rect.Width(), rows), kRed);
  }
}

void KeyPainter::DrawCalibration(const KEY_INFO& key, const CRect& rect) {
  const auto [travel, progress, depth, peak] = key.calibration;
  DrawBox(rect,
          progress >= kFullyCalibrated ? kGreen
          : progress > 0               ? kPartlyCalibrated
                                       : kFace,
          kOutline);
  if (travel > kRestingReading) {
    DrawTravelBar(rect, travel);
  }
  legend_.Draw(g_, key.name, TextLine(rect, 1, 15));
  reading_.Draw(g_, CString::Formatted(L"%0.2f", TravelInMillimetres(depth)),
                TextLine(rect, 20, 15));
  hex_reading_.Draw(g_, CString::Formatted(L"0x%x", peak), TextLine(rect, 35, 15));
  corner_reading_.Draw(g_, CString::Formatted(L"%x", progress), TextLine(rect, 2, 15));
}

void KeyPainter::DrawFace(const KEY_INFO& key, const CRect& rect, Color fill, Color outline) {
  if (!IsTwoRowEnter(key)) {
    return DrawBox(rect, fill, outline);
  }
  const int upper_left = rect.left - 10;
  const int lower_left = rect.left + 6;
  const int middle = rect.top + rect.Height() / 2;
  const std::initializer_list<Gdiplus::Point> corners = {
      {upper_left, rect.top},    {upper_left, middle},      {lower_left, middle},
      {lower_left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
  FillShape(corners, fill);
  pen_.SetColor(outline);
  g_.DrawPolygon(&pen_, corners.begin(), static_cast<int>(corners.size()));
}

void KeyPainter::DrawBox(const CRect& rect, Color fill, Color outline) {
  if (!rect.IsRectEmpty()) {
    FillBox(rect, fill);
    OutlineBox(rect, outline);
  }
}

void KeyPainter::DrawTravelBar(const CRect& rect, int travel) {
  CRect bar = Inset(rect, 1);
  bar.bottom = bar.top + LiveTravelLength(travel, bar.Height());
  DrawBox(bar, kTravelBar, kOutline);
}

void KeyPainter::DrawCornerMark(const CRect& rect, int size, Color color) {
  const int top = rect.top + 1;
  FillShape({{rect.right - size, top}, {rect.right, top}, {rect.right, rect.top + size}}, color);
}

void KeyPainter::FillBox(const CRect& rect, Color color) {
  brush_.SetColor(color);
  g_.FillRectangle(&brush_, ToRect(rect));
}

void KeyPainter::OutlineBox(const CRect& rect, Color color) {
  pen_.SetColor(color);
  g_.DrawRectangle(&pen_, ToRect({rect.left + 1, rect.top + 1, rect.right, rect.bottom}));
}

void KeyPainter::FillShape(std::initializer_list<Gdiplus::Point> corners, Color color) {
  brush_.SetColor(color);
  g_.FillPolygon(&brush_, corners.begin(), static_cast<int>(corners.size()));
}

}  // namespace Vok
