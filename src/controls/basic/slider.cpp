#include <vok/basic/slider.h>
#include <vok/manager.h>

#include "controls/basic/value_caption.h"
#include "core/drawing.h"
#include "core/text_style.h"
#include "platform/arithmetic.h"

namespace Vok {
namespace {

constexpr int kThumbSize = 16;
constexpr int kTrackMargin = 3;
constexpr int kTrackTop = 7;
constexpr int kTrackHeight = 3;
constexpr int kFillUnderThumb = 10;
constexpr int kCaptionHeight = 20;

constexpr int kSegmentHeight = 16;
constexpr int kDrawnGap = 2;
constexpr int kDeadGap = 5;
constexpr Gdiplus::ARGB kSegmentColor = 0xFFE8E8E8;
constexpr Gdiplus::ARGB kLitColor = 0xFF007BE9;

constexpr std::int64_t Span(int min, int max) {
  return std::int64_t{max} - min;
}

}  // namespace

VSlider::VSlider(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1),
      select_color_(Manager::GetSelectColor()) {
  horizontal_alignment_ = DT_CENTER;
}

int VSlider::SetProgress(int progress) {
  progress = std::min(progress, max_);
  if (progress >= 0) {
    SetAndRepaint(progress_, progress);
  }
  return progress_;
}

void VSlider::SetSelectColor(Gdiplus::Color color) {
  select_color_ = color;
  Repaint();
}

int VSlider::Travel() const {
  return GetRect().Width() - kThumbSize;
}

int VSlider::ThumbOffset() const {
  if (!CanMove()) {
    return 0;
  }
  return Saturate(Travel() * Span(min_, std::clamp(progress_, min_, max_)) / Span(min_, max_));
}

bool VSlider::OnThumb(CPoint point) const {
  return Contains(point) &&
         RectAt(ThumbOffset(), 0, kThumbSize, kThumbSize).PtInRect(ToLocal(point));
}

int VSlider::MoveThumbPos(CPoint point) {
  if (!CanMove()) {
    return progress_;
  }
  const int x = std::clamp<int>(ToLocal(point).x, 0, Travel());
  const int value = std::min(Saturate(min_ + x * (Span(min_, max_) + 1) / Travel()), max_);
  if (SetAndRepaint(progress_, value)) {
    Notify(NOTIFY_POS_CHANGING, value);
  }
  return value;
}

int VSlider::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (thumb_.down()) {
    MoveThumbPos(point);
    return 1;
  }
  const bool changed = !pressed_ && thumb_.Move(OnThumb(point));
  if (!changed && GetUpdate()) {
    return 0;
  }
  SetUpdate(0, 0);
  RepaintCached();
  return 1;
}

int VSlider::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool grabbed = OnThumb(point);
  MoveThumbPos(point);
  return ShowState((grabbed || OnThumb(point)) && thumb_.Press());
}

int VSlider::OnControlLButtonUp(UINT, CPoint point) {
  // Also when disabled, or the thumb would follow the pointer once the slider is enabled again.
  const bool changed = thumb_.Release(enabled_ && OnThumb(point));
  if (!enabled_) {
    return 0;
  }
  Notify(NOTIFY_CLICK);
  return ShowState(changed);
}

int VSlider::OnControlScroll(int, UINT down, CPoint) {
  const int stepped = Saturate(std::int64_t{progress_} + (down == 1 ? -1 : 1));
  if (CanMove() && SetAndRepaint(progress_, std::clamp(stepped, min_, max_))) {
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

void VSlider::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    const auto track = [](int width) {
      return RectAt(kTrackMargin, kTrackTop, std::max(width, 0), kTrackHeight);
    };
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Fill(g, track(face.Width() - 2 * kTrackMargin), Manager::GetNormalColor());
    if (CanMove()) {
      const Gdiplus::SolidBrush brush(select_color_);
      g.FillRectangle(&brush, ToRect(track(ThumbOffset() + kFillUnderThumb)));
      g.FillEllipse(&brush, ThumbOffset(), 0, kThumbSize, kThumbSize);
    }
    if (show_text_) {
      face.top = face.bottom - kCaptionHeight;
      detail::TextStyle(*this)
          .Centered()
          .Hint(Gdiplus::TextRenderingHintAntiAlias)
          .Draw(g, ValueCaption(title_, progress_, max_), face);
    }
  });
}

VLevelCtrl::VLevelCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {}

void VLevelCtrl::SetLevelValue(int level) {
  if (min_ <= max_) {
    SetAndRepaint(level_, std::clamp(level, min_, max_));
  }
}

void VLevelCtrl::SetRangeValue(int min, int max) {
  min_ = min;
  max_ = max;
}

int VLevelCtrl::SegmentCount() const {
  return Saturate(Span(min_, max_) + 1);
}

int VLevelCtrl::Pitch() const {
  return Scale(GetRect().Width(), 1, SegmentCount());
}

void VLevelCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect) {
    const int pitch = Pitch();
    for (int i = 0; pitch > kDrawnGap && i < SegmentCount(); ++i) {
      const CRect segment = RectAt(i * pitch, 0, pitch - kDrawnGap, kSegmentHeight);
      Fill(g, segment, kSegmentColor);
      if (const CRect lamp = Inset(segment, 1); min_ + i <= level_ && !lamp.IsRectEmpty()) {
        Fill(g, lamp, kLitColor);
      }
    }
  });
}

int VLevelCtrl::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const CPoint at = ToLocal(point);
  const int pitch = Pitch();
  const bool hit = Contains(point) && at.y < kSegmentHeight && pitch > kDeadGap &&
                   at.x / pitch < SegmentCount() && at.x % pitch < pitch - kDeadGap;
  if (hit && level_ != min_ + at.x / pitch) {
    level_ = min_ + at.x / pitch;
    Notify(NOTIFY_CLICK, level_);
    Repaint();
  }
  return 1;
}

}  // namespace Vok
