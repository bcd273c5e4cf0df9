/*
 * Paints single keys of an on-screen keyboard in the look that belongs to a mode fixed at
 * construction. Draw stores the Ink it is given and passes the key to the routine for that mode;
 * those routines build on shared helpers for faces, boxes, bars and corner marks. One brush and
 * one pen serve them all, so each use sets the colour first. Look runs the same drawing into an
 * Ink of its own to learn how far it reaches, and digests the state of the key alongside.
 */
#include "controls/keys/key_painter.h"

#include <vok/keys/keyboard_ctrl.h>

#include "controls/keys/key_analog.h"
#include "controls/keys/key_colors.h"
#include "core/drawing.h"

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
// An Enter key exactly 50 high still counts as one row; from 51 it gets the stepped outline.
constexpr int kTallestOneRowKey = 50;
constexpr int kCornerRadius = 6;
constexpr int kMarkSize = 10;
constexpr int kLitMarkSize = 15;
constexpr int kIconRowHeight = 20;
constexpr int kFullyCalibrated = 255;
// Travel readings up to this value draw no bar in the calibration view.
constexpr int kRestingReading = 2;

detail::TextStyle LegendStyle(const detail::TextStyle& text, int mode) {
  const bool large = mode == KB_MODE_NONE || mode == KB_MODE_PERF || mode == KB_MODE_PERFCHECK;
  return text.Size(large ? 12 : 10)
      .Hint(Gdiplus::TextRenderingHintAntiAlias)
      .Flags(0)
      .Centered()
      .Color(mode == KB_MODE_LIGHT ? kLitLegend : kLegend);
}

// The code alone is not enough, since a layout may also have an Enter key of ordinary height.
bool IsTwoRowEnter(const KEY_INFO& key) {
  return key.key_code == kEnterCode && key.rect.Height() > kTallestOneRowKey;
}

/// A line of text across a key, `top` pixels below its upper edge.
CRect TextLine(const CRect& key, int top, int height) {
  return RectAt(key.left + 1, key.top + top, key.Width(), height);
}

// Gives the height of a dead zone band, at most the key's own. The halving drops the remainder: 30
// gives 13 rows, while 4 and 5 both give 0. Small values go negative, so callers draw only when
// the result is above 0.
int DeadZoneRows(int deadzone, const CRect& key) {
  return std::min(deadzone / 2 - 2, key.Height());
}

}  // namespace

// Several styles derive from others, as release_ does from press_ and corner_reading_ from
// hex_reading_. Members are initialised in the order the class declares them, so a base style has
// to stay declared before those built on it. badges_ is held by reference, and the strip must
// outlive the painter.
KeyPainter::KeyPainter(const detail::TextStyle& text, const detail::TextStyle& figures, int mode,
                       bool frame_select, const detail::ImageStrip& badges)
    : mode_(mode),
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

void KeyPainter::Draw(detail::Ink& ink, KEY_INFO& key, const CRect& rect, bool selected,
                      bool hovered) {
  // The helpers draw through this pointer, so it must be set before any of them runs.
  ink_ = &ink;
  const bool chosen = selected || key.checked;
  switch (mode_) {
    case KB_MODE_NONE:
    case KB_MODE_USERLIGHT:
      return DrawPlain(key, rect);
    case KB_MODE_CUSTOM:
      return DrawAssignment(key, rect, chosen || hovered);
    case KB_MODE_ADVKEY:
      // Here hovering marks only a two-row Enter; other keys need to be selected or checked.
      return DrawAssignment(key, rect, chosen || (hovered && IsTwoRowEnter(key)));
    case KB_MODE_LIGHT:
      return DrawLight(key, rect, frame_select_ && (chosen || hovered));
    case KB_MODE_PERF:
      return DrawPerformance(key, rect);
    case KB_MODE_PERFCHECK:
      return DrawCalibration(key, rect);
  }
}

detail::ItemLook KeyPainter::Look(KEY_INFO& key, const CRect& rect, bool selected, bool hovered) {
  detail::Ink ink;
  // Drawing comes before digesting because it can raise rt_press and rt_release to 1 in the
  // record. Digested first, the same key would give a different result the next time.
  Draw(ink, key, rect, selected, hovered);
  detail::Digest look(selected, hovered, key.key_code, key.func_type, key.checked, key.light_color,
                      key.icon, key.icon_width, key.icon_height, key.switch_type, key.rt_mode,
                      key.actuation, key.rt_press, key.rt_release, key.deadzone_state);
  // A field that a drawing routine begins to read has to be added to the digest as well, or a
  // change to it goes unnoticed.
  look.Add(key.top_deadzone).Add(key.bottom_deadzone).Add(key.live_travel);
  look.Add(key.press_precision).Add(key.release_precision).Add(key.name).Add(key.name2);
  for (const int reading : key.calibration) {
    look.Add(reading);
  }
  return {ink.reach(), look};
}

void KeyPainter::DrawPlain(const KEY_INFO& key, const CRect& rect) {
  brush_.SetColor(Opaque(key.light_color));
  ink_->FillRoundedRect(ToRectF(rect), kCornerRadius, brush_);

  if (key.icon) {
    const CSize size(key.icon_width, key.icon_height);
    CPoint at = AtCenter(size, rect);
    if (!key.name.IsEmpty()) {
      // With a name present, the bottom 20 pixels belong to the icon and the text gets the rest:
      // on a key 60 high the line is 40 high and the icon starts 40 below the top.
      const CRect above_icon = TextLine(rect, 1, rect.Height() - kIconRowHeight);
      // The shadow goes first and the legend over it, one pixel up and left, which leaves the
      // shadow showing at the lower right.
      ink_->Text(legend_shadow_, key.name, above_icon);
      ink_->Text(legend_, key.name, Moved(above_icon, -1, -1));
      at.y = rect.bottom - kIconRowHeight;
    }
    ink_->ImagePart(key.icon, CRect(CPoint(), size), CRect(at, size));
  } else {
    ink_->Text(legend_, key.name, TextLine(rect, 5, 30));
  }

  if (IsOneKeyType(key.func_type)) {
    // The first advanced type maps to frame 0, so the strip must hold its pictures in the order of
    // the type numbers.
    ink_->Frame(badges_, key.func_type - kFirstAdvancedKeyType,
                AtCenter(badges_.frame_size(), rect));
  }
}

void KeyPainter::DrawAssignment(const KEY_INFO& key, const CRect& rect, bool marked) {
  DrawFace(key, rect, kFace, marked ? kMarked : kOutline);
  // Drawn after the face, which would otherwise cover the mark.
  if (marked) {
    DrawCornerMark(rect, kMarkSize, kMarked);
  }
  const bool advanced = IsAdvancedKeyType(key.func_type);
  ink_->Text(legend_, advanced ? key.name2 : key.name, TextLine(rect, 5, 30));
  if (advanced) {
    // Only the horizontal position comes from centring; vertically the badge sits 2 pixels above
    // the bottom edge, clear of the legend's starting line.
    const CPoint at(AtCenter(badges_.frame_size(), rect).x, rect.bottom - badges_.height() - 2);
    ink_->Frame(badges_, key.func_type - kFirstAdvancedKeyType, at);
  }
}

void KeyPainter::DrawLight(const KEY_INFO& key, const CRect& rect, bool marked) {
  // Only the two-row Enter gets an outline in this mode; other keys are a plain block of their
  // light colour.
  if (IsTwoRowEnter(key)) {
    DrawFace(key, rect, Opaque(key.light_color), frame_select_ ? kFace : kMarked);
  } else {
    FillBox(rect, Opaque(key.light_color));
  }
  if (marked) {
    DrawCornerMark(rect, kLitMarkSize, kMarked);
  }
  ink_->Text(legend_, key.name, TextLine(rect, 1, 20));
}

void KeyPainter::DrawPerformance(KEY_INFO& key, const CRect& rect) {
  DrawPerformanceFace(key, rect);
  // The bands go down before the texts so that they do not hide the figures.
  if (key.deadzone_state) {
    DrawDeadZones(key, rect);
  }
  ink_->Text(legend_, key.name, TextLine(rect, 1, 15));
  ink_->Text(actuation_, CString::Formatted(L"%0.2f", TravelInMillimetres(key.actuation)),
             TextLine(rect, 12, 16));

  const int half = rect.Width() / 2;
  if (key.rt_mode & kRapidTriggerModeBits) {
    const auto draw = [&](const detail::TextStyle& style, int& steps, int precision, int x) {
      // steps is a reference into the key's record, so a value of 0 is stored back as 1 and not
      // just shown as 1. This is why the key is not const here.
      steps = std::max(steps, 1);
      ink_->Text(style, CString::Formatted(L"%0.3f", SensitivityInMillimetres(steps, precision)),
                 RectAt(x, rect.top + 25, half, 16));
    };
    draw(press_, key.rt_press, key.press_precision, rect.left + 1);
    draw(release_, key.rt_release, key.release_precision, rect.left + 1 + half);
  }

  // Guards the table lookup below, which uses the switch type as an index.
  if (IsSwitchType(key.switch_type)) {
    const int x = rect.left + half;
    const int base = rect.bottom - 1;
    // A triangle standing on the lower edge. For a key from (0, 0) to (60, 60) its tip is at (30,
    // 49) and its base runs from (20, 59) to (40, 59).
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
  // On a checked key the bar spans the full width without an outline of its own, and the key's
  // outline is drawn last so that the bar cannot cover it.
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
  // The binding relies on the record holding exactly four readings in this order. Progress of 255
  // or more colours the key green, 1 to 254 yellow, and 0 or less leaves the plain face.
  const auto [travel, progress, depth, peak] = key.calibration;
  DrawBox(rect,
          progress >= kFullyCalibrated ? kGreen
          : progress > 0               ? kPartlyCalibrated
                                       : kFace,
          kOutline);
  if (travel > kRestingReading) {
    DrawTravelBar(rect, travel);
  }
  ink_->Text(legend_, key.name, TextLine(rect, 1, 15));
  ink_->Text(reading_, CString::Formatted(L"%0.2f", TravelInMillimetres(depth)),
             TextLine(rect, 20, 15));
  ink_->Text(hex_reading_, CString::Formatted(L"0x%x", peak), TextLine(rect, 35, 15));
  ink_->Text(corner_reading_, CString::Formatted(L"%x", progress), TextLine(rect, 2, 15));
}

void KeyPainter::DrawFace(const KEY_INFO& key, const CRect& rect, Color fill, Color outline) {
  if (!IsTwoRowEnter(key)) {
    return DrawBox(rect, fill, outline);
  }
  // The upper half of the stepped Enter reaches 10 pixels left of rect and the lower half starts 6
  // inside it. With left at 100 they begin at 90 and 106, so the drawing extends beyond the
  // rectangle passed in.
  const int upper_left = rect.left - 10;
  const int lower_left = rect.left + 6;
  const int middle = rect.top + rect.Height() / 2;
  const std::initializer_list<Gdiplus::Point> corners = {
      {upper_left, rect.top},    {upper_left, middle},      {lower_left, middle},
      {lower_left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
  FillShape(corners, fill);
  pen_.SetColor(outline);
  ink_->OutlinePolygon(std::span(corners.begin(), corners.size()), pen_);
}

void KeyPainter::DrawBox(const CRect& rect, Color fill, Color outline) {
  // A travel bar of zero length arrives here as an empty rectangle and must leave no outline
  // behind.
  if (!rect.IsRectEmpty()) {
    FillBox(rect, fill);
    OutlineBox(rect, outline);
  }
}

void KeyPainter::DrawTravelBar(const CRect& rect, int travel) {
  // The bar is scaled to the height inside the key's border, so a full bar stays within the
  // outline.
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
  ink_->Fill(rect, brush_);
}

void KeyPainter::OutlineBox(const CRect& rect, Color color) {
  pen_.SetColor(color);
  ink_->Outline({rect.left + 1, rect.top + 1, rect.right, rect.bottom}, pen_);
}

void KeyPainter::FillShape(std::initializer_list<Gdiplus::Point> corners, Color color) {
  brush_.SetColor(color);
  ink_->FillPolygon(std::span(corners.begin(), corners.size()), brush_);
}

}  // namespace Vok
