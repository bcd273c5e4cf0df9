/*
 * Shows, animates and fades a box, driven by three timers of the manager's window. A message stays
 * opaque while the hold timer runs, and then the fade timer lowers its alpha to 0. Progress either
 * jumps to its new value or is moved there by the progress timer, and reaching 100 starts the same
 * fade. These steps change the state and invalidate the box; Draw only reads it.
 */
#include "core/toast.h"

#include <algorithm>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok::detail {
namespace {

constexpr UINT kHoldMs = 2000;
constexpr UINT kFadeMs = 50;
constexpr UINT kProgressMs = 10;
constexpr int kFadeStep = 10;
constexpr int kFaintestAlpha = 20;
constexpr int kProgressStep = 2;
constexpr int kNewRunBelow = 5;
constexpr int kSmallestAnimatedGain = 6;

constexpr int kFontSize = 16;
constexpr DWORD kBorderRgb = 0xB4B4B4;
constexpr DWORD kFillRgb = 0xD2D2D2;
constexpr DWORD kTextRgb = 0x050505;
constexpr Gdiplus::ARGB kTrackColor = 0xC8C8C8C8;
constexpr Gdiplus::ARGB kBarColor = 0xFEFFE100;

}  // namespace

void Toast::ShowMessage(const CString& text, const CRect& rect) {
  StopTimer(TIMER_MESSAGE_HOLD);
  // A fade left over from an earlier box would go on dimming the new one.
  StopTimer(TIMER_MESSAGE_FADE);
  Show(text, rect);
  ShowPercent(0);
  StartTimer(TIMER_MESSAGE_HOLD, kHoldMs);
}

void Toast::ShowProgress(int percent, const CString& text, CRect rect) {
  if (percent == target_percent_) {
    return;
  }
  // A low value counts as a new run, which the fade of a finished one must not dim.
  if (percent < kNewRunBelow) {
    StopTimer(TIMER_MESSAGE_FADE);
  }
  if (rect.IsRectEmpty()) {
    manager_.GetClientRect(rect);
    // The default is a strip 58 pixels high across the client area: with a height of 400 it runs
    // from 340 to 398.
    rect = CRect(rect.left, rect.bottom - 60, rect.right, rect.bottom - 2);
  }
  // Must precede ShowPercent, which invalidates the rectangle stored here.
  Show(text, rect);
  target_percent_ = percent;
  // Small gains and all losses show at once. From 40, a step to 45 jumps, while 46 is animated.
  if (percent < shown_percent_ + kSmallestAnimatedGain) {
    ShowPercent(percent);
  } else {
    StartTimer(TIMER_PROGRESS, kProgressMs);
  }
}

bool Toast::OnTimer(UINT id) {
  switch (id) {
    case TIMER_MESSAGE_HOLD:
      StopTimer(TIMER_MESSAGE_HOLD);
      StartTimer(TIMER_MESSAGE_FADE, kFadeMs);
      return true;
    case TIMER_MESSAGE_FADE:
      alpha_ -= kFadeStep;
      // From 255 the alpha falls to 25 in 23 ticks; the next would give 15, so the box vanishes
      // after about 1.2 seconds.
      if (alpha_ < kFaintestAlpha) {
        alpha_ = 0;
        shown_percent_ = 0;
        StopTimer(TIMER_MESSAGE_FADE);
      }
      manager_.InvalidateRect(rect_, FALSE);
      return true;
    case TIMER_PROGRESS:
      ShowPercent(shown_percent_ + kProgressStep);
      // The last step may overshoot: from 40 to a target of 47 the bar goes 42, 44, 46, 48 and
      // stops.
      if (shown_percent_ >= target_percent_) {
        StopTimer(TIMER_PROGRESS);
      }
      return true;
    default:
      return false;
  }
}

void Toast::Draw(HDC dc, const CRect& paint) const {
  if (alpha_ == 0 || text_.IsEmpty() || !Meet(rect_, paint)) {
    return;
  }
  const auto faded = [&](DWORD rgb) { return WithAlpha(rgb, alpha_); };
  const bool has_progress = shown_percent_ > 0;

  Gdiplus::Graphics g(dc);
  Fill(g, rect_, faded(kBorderRgb));
  // What the inset leaves uncovered of the first fill is the border, 2 pixels wide.
  Fill(g, Inset(rect_, 2), faded(kFillRgb));
  detail::TextStyle(manager_.FindTempFont(nullptr), kFontSize, faded(kTextRgb))
      .Centered()
      .Flags(0)
      .Draw(g, text_,
            RectAt(rect_.left + 5, rect_.top + 5, rect_.Width() - 10, has_progress ? 30 : 50));
  if (has_progress) {
    const Gdiplus::Pen track(kTrackColor);
    const int y = rect_.bottom - 15;
    g.DrawLine(&track, static_cast<int>(rect_.left) + 10, y, static_cast<int>(rect_.right) - 10, y);
    // A box 220 wide has a track of 200, so 50 percent gives 100 pixels. The limit keeps an
    // overshoot past 100 inside the track.
    const int length = std::min(shown_percent_, 100) * (rect_.Width() - 20) / 100;
    Fill(g, RectAt(rect_.left + 10, y - 1, length, 3), kBarColor);
  }
}

void Toast::Show(const CString& text, const CRect& rect) {
  if (alpha_ > 0 && rect != rect_) {
    // Later calls invalidate only the new rectangle, so the old place has to be repainted from
    // here.
    manager_.InvalidateRect(rect_, FALSE);
  }
  alpha_ = 255;
  text_ = text;
  rect_ = rect;
}

void Toast::ShowPercent(int percent) {
  shown_percent_ = percent;
  manager_.InvalidateRect(rect_, FALSE);
  if (percent >= 100) {
    StartTimer(TIMER_MESSAGE_FADE, kFadeMs);
  }
}

void Toast::StartTimer(UINT id, UINT period_ms) const {
  if (const HWND window = manager_.GetPaintWnd()) {
    SetTimer(window, id, period_ms, nullptr);
  }
}

void Toast::StopTimer(UINT id) const {
  if (const HWND window = manager_.GetPaintWnd()) {
    KillTimer(window, id);
  }
}

}  // namespace Vok::detail
