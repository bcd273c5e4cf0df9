#include <vok/basic/status_button.h>

#include <algorithm>

#include "core/cursor.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr DWORD kSecondMs = 1000;
constexpr DWORD kCountdownMs = 10 * kSecondMs;

}  // namespace

UpgradeButton::UpgradeButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                             int enabled)
    : ButtonBase(parent, id, rect, title, visible, enabled) {
  horizontal_alignment_ = DT_CENTER;
  hand_cursor_ = false;
}

void UpgradeButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kCorner = 8;
  constexpr int kBadgeSize = 16;
  constexpr int kBadgeFont = 8;
  constexpr Gdiplus::ARGB kBadgeColor = 0xFFFF0000;
  if (image_.frame_size() == cell.Size()) {
    image_.DrawFrame(g, column, cell.TopLeft());
  } else {
    image_.DrawNineSlice(g, column, cell, kCorner);
  }
  DrawCaption(g, column, title_, cell);

  if (status_) {
    const CRect badge = RectAt(cell.right - kBadgeSize, 0, kBadgeSize, kBadgeSize);
    const Gdiplus::SolidBrush brush(kBadgeColor);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.FillEllipse(&brush, ToRect(badge));
    detail::TextStyle(*this).Size(kBadgeFont).Centered().Draw(g, L"1", Moved(badge, 1, 1));
  }
}

DownloadButton::DownloadButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                               int enabled)
    : StripButton(parent, id, rect, title, visible, enabled) {
  hand_cursor_ = false;
}

void DownloadButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  image_.DrawNineSlice(g, column, cell, corner_);
  CString caption = title_;
  if (percent_ > 0) {
    const CRect done(0, 0, cell.Width() * std::min(percent_, 100) / 100, cell.Height());
    image_.DrawNineSlice(g, detail::kHover, done, corner_);
    caption.Format(L"%d%%", percent_);
  }
  DrawCaption(g, column, caption, cell);
}

CIconButton::CIconButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                         int enabled)
    : StripButton(parent, id, rect, title, visible, enabled) {
  corner_ = 4;
}

int CIconButton::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  inside ? ShowHandPointer() : ShowArrowPointer();
  return ShowState(state_.Release(inside));
}

int CIconButton::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_ || !Contains(point)) {
    return ShowState(state_.Rest());
  }
  Notify(NOTIFY_CLICK);
  return ShowState(state_.Press());
}

void CIconButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kCorner = 10;
  constexpr int kIconIndent = 10;
  image_.DrawNineSlice(g, column, cell, kCorner);
  if (title_.IsEmpty()) {
    return;
  }
  icon_.DrawFrame(g, 0, AtLeftMiddle(icon_.frame_size(), Moved(cell, kIconIndent, 0)));
  const int sink = column == detail::kDown && !text_rect_.IsRectEmpty() ? 1 : 0;
  detail::TextStyle(*this).Centered().Draw(g, title_, Moved(TitleRect(cell), sink, sink));
}

CTimerButton::CTimerButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                           int enabled)
    : ButtonBase(parent, id, rect, title, visible, enabled) {
  hand_cursor_ = false;
  run_timer_ = 1;
}

int CTimerButton::SetRun(int run) {
  if (!enabled_) {
    return running_;
  }
  {
    const detail::Guard guard(lock_);
    start_time_ = GetTickCount();
    running_ = run;
  }
  Repaint();
  return run;
}

int CTimerButton::SetControlFocus(int focus) {
  if (enabled_) {
    SetAndRepaint(focused_, focus);
    return 1;
  }
  focused_ = focused_ && focus;  // A focused control gets all the keys of its container.
  return 0;
}

int CTimerButton::OnControlTimer() {
  if (!running_ || !visible_) {
    return 0;
  }
  const bool expired = [&] {
    const detail::Guard guard(lock_);
    return Elapsed() > kCountdownMs && running_.exchange(0);
  }();
  Repaint();
  if (expired) {
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

int CTimerButton::OnControlLButtonUp(UINT flags, CPoint point) {
  // Before the click, which may keep the host busy for longer than the countdown has left.
  if (state_.down() && Contains(point) && running_.exchange(0)) {
    Repaint();
  }
  return ButtonBase::OnControlLButtonUp(flags, point);
}

DWORD CTimerButton::Elapsed() const {
  const DWORD start = start_time_;  // Read first, so that it is never the later of the two.
  return GetTickCount() - start;
}

CString CTimerButton::Caption() const {
  if (!running_ || title_.IsEmpty()) {
    return title_;
  }
  const auto left = kCountdownMs / kSecondMs - std::min(Elapsed(), kCountdownMs) / kSecondMs;
  CString seconds;
  seconds.Format(L"(%ds)", static_cast<int>(left));
  return title_ + seconds;
}

void CTimerButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr Gdiplus::ARGB kFocusColor = 0xFE4CFF29;
  constexpr SIZE kFocusMargin = {6, 2};
  image_.DrawNineSlice(g, column, cell, corner_);
  if (focused_) {
    CRect frame = cell;
    frame.DeflateRect(kFocusMargin.cx, kFocusMargin.cy);
    Gdiplus::Pen pen(kFocusColor);
    pen.SetDashStyle(Gdiplus::DashStyleDot);
    g.DrawRectangle(&pen, ToRect(frame));
  }
  DrawCaption(g, column, Caption(), cell);
}

}  // namespace Vok
