// KeyStrokeCtrl: its picture.
#include <vok/keys/key_stroke_ctrl.h>

#include "controls/keys/key_analog.h"
#include "controls/keys/key_colors.h"
#include "core/drawing.h"
#include "core/shapes.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using key_color::kActuation;

constexpr Gdiplus::ARGB kTrackColor = 0xFFC6E1E5;
constexpr Gdiplus::ARGB kTopHandleColor = 0xFF008000;
constexpr Gdiplus::ARGB kBottomHandleColor = 0xFFFF0000;

// The length is taken from KeyTravel rather than written here, so the picture and the travel
// object that supplies scale() work with the same number of pixels.
constexpr int kTrackLength = detail::KeyTravel::kTrackLength;
constexpr int kTrackLeft = 260;
constexpr int kTrackWidth = 35;
constexpr int kTrackRadius = 6;
constexpr int kLiveTravelX = 240;
constexpr int kLiveTravelWidth = 20;
constexpr int kHandleIndent = 66;
constexpr CSize kTrackArea(60, kTrackLength);
constexpr CSize kHandleArea(60, 55);
constexpr CRect kSwitchBox = RectAt(0, 40, 160, 150);
constexpr CRect kTitleRect(225, 10, 325, 30);
constexpr CRect kValueRect(225, 30, 325, 50);

CString InMillimetres(int travel) {
  return CString::Formatted(L"%0.2fmm", TravelInMillimetres(travel));
}

}  // namespace

void KeyStrokeCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    switch_picture_.DrawFrame(g, 0, AtCenter(switch_picture_.frame_size(), kSwitchBox));
    DrawTrack(g);

    const detail::TextStyle text = detail::TextStyle(*this)
                                       .Style(Gdiplus::FontStyleRegular)
                                       .Hint(Gdiplus::TextRenderingHintAntiAlias)
                                       .Centered()
                                       .Color(kActuation);
    text.Draw(g, title_, kTitleRect);
    text.Draw(g, InMillimetres(travel_.actuation), kValueRect);
    if (show_deadzones_) {
      DrawHandles(g, text.Size(10).Align(DT_LEFT, DT_VCENTER));
    }
  });
}

void KeyStrokeCtrl::DrawTrack(Gdiplus::Graphics& g) {
  // The area is stored while painting, so it is current only after a draw. It runs from x 240 to
  // 300 and covers the right half of the live bar and the whole track.
  track_area_ = CRect(CPoint(kLiveTravelX, kTrackTop), kTrackArea);
  const auto draw_track = [&](int top, int height, Gdiplus::Color color) {
    FillRounded(g, RectAt(kTrackLeft, top, kTrackWidth, height), kTrackRadius, color);
  };
  draw_track(kTrackTop, kTrackLength, kTrackColor);
  // The filled part is the travel beyond the actuation point, measured up from the bottom. With
  // max_travel 400, actuation 100 and a scale of 0.5, beyond is 301 and filled is 150. A negative
  // actuation counts as 0, and one past the end gives no fill.
  const double beyond = travel_.max_travel + 1.0 - std::max(travel_.actuation, 0);
  if (const int filled = static_cast<int>(std::max(beyond, 0.0) * travel_.scale()); filled > 1) {
    // The fill stops one pixel short of the bottom, so a row of the track colour stays visible
    // there. That is why filled must exceed 1: a value of 1 would leave a height of 0.
    draw_track(track_area_.bottom - filled, filled - 1, kActuation);
  }

  const auto draw_live = [&](int length, Gdiplus::Color color) {
    // A pen paints to both sides of its line, so a width of 20 at x 240 covers 230 to 250 and
    // leaves 10 pixels before the track at 260.
    const Gdiplus::Pen pen(color, kLiveTravelWidth);
    g.DrawLine(&pen, kLiveTravelX, kTrackTop, kLiveTravelX, kTrackTop + length);
  };
  if (show_live_travel_) {
    draw_live(kTrackLength, kTrackColor);
    if (live_travel_ > 0) {
      draw_live(LiveTravelLength(live_travel_, kTrackLength), kActuation);
    }
  }
}

void KeyStrokeCtrl::DrawHandles(Gdiplus::Graphics& g, const detail::TextStyle& text) {
  // The two handle areas stay at fixed heights while the arrows move with the values. They are
  // stored here, so they are refreshed only by a paint that shows the dead zones.
  const int x = pictures_[0].width() + kHandleIndent;
  top_handle_area_ = CRect(CPoint(x, 30), kHandleArea);
  bottom_handle_area_ = CRect(CPoint(x, 205), kHandleArea);

  const auto draw = [&](int travel, Gdiplus::Color color) {
    // Travel counts from 1 at the top edge of the track, so a value of 0 lands one unit above it.
    const double level = (travel - 1.0) * travel_.scale() + kTrackTop;
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined behaviour.
    if (std::abs(level) > SHRT_MAX) {
      return;
    }
    const int y = static_cast<int>(level);
    // The tip points left at the level and the base stands 10 pixels to its right. The label
    // starts 2 pixels after the base, in a box 10 pixels high centred on the same level.
    const Gdiplus::Point arrow[] = {{x, y}, {x + 10, y - 5}, {x + 10, y + 5}};
    const detail::TextStyle label = text.Color(color);
    g.FillPolygon(&label.brush(), arrow, 3);
    label.Draw(g, InMillimetres(travel),
               Gdiplus::RectF(static_cast<float>(x + 12), static_cast<float>(level - 5), 45, 10));
  };
  draw(travel_.top_deadzone, kTopHandleColor);
  draw(travel_.bottom_limit, kBottomHandleColor);
}

}  // namespace Vok
