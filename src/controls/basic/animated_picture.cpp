#include <vok/basic/animated_picture.h>
#include <vok/render.h>

#include <algorithm>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr int kSlideSteps = 100;
constexpr COLORREF kSlideBack = 0xF2F2F2;
constexpr int kTicksPerFrame = 5;

bool IsKnown(SLIDER_MODE mode) {
  return mode >= SLIDER_MODE_LEFT_TO_RIGHT && mode <= SLIDER_MODE_RIGHT_TO_LEFT;
}

int SlideLength(const CRect& rect, SLIDER_MODE mode) {
  return mode == SLIDER_MODE_TOP_TO_BOTTOM ? rect.Height() : rect.Width();
}

}  // namespace

CSliderPicture::CSliderPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : PictureBase(parent, id, rect, L"", visible, enabled, 1) {
  run_timer_ = 1;
}

int CSliderPicture::SetRun(int run, SLIDER_MODE mode) {
  if (!enabled_) {
    return running_;
  }
  const bool changed = [&] {
    const detail::Guard guard(lock_);
    slide_ = {mode};
    return running_.exchange(run) != run;
  }();
  if (changed) {
    Repaint();
  }
  return run;
}

int CSliderPicture::OnControlTimer() {
  const CRect rect = GetRect();
  {
    const detail::Guard guard(lock_);
    if (!running_ || !visible_) {
      return 0;
    }
    if (IsKnown(slide_.mode)) {
      const int length = SlideLength(rect, slide_.mode);
      slide_.shown += std::max(length / kSlideSteps, 1);
      if (slide_.shown >= length) {
        running_ = 0;
      }
    }
  }
  InvalidateRect(nullptr, FALSE);
  return 1;
}

void CSliderPicture::DrawControl(HDC& dc, CRect) {
  const auto [slide, running] = [&] {
    const detail::Guard guard(lock_);
    return std::pair(slide_, running_.load());
  }();
  if (IsKnown(slide.mode)) {
    DrawSlide(dc, slide);
  }
  if (!running && visible_) {
    SetVisible(0);
  }
}

void CSliderPicture::DrawSlide(HDC dc, Slide slide) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) { DrawPlaced(g, image_, face); });

  const CRect rect = GetRect();
  const int to_come = std::max(SlideLength(rect, slide.mode) - slide.shown, 0);
  const CPoint shift = slide.mode == SLIDER_MODE_TOP_TO_BOTTOM   ? CPoint(0, -to_come)
                       : slide.mode == SLIDER_MODE_LEFT_TO_RIGHT ? CPoint(-to_come, 0)
                                                                 : CPoint(to_come, 0);
  const CRect picture = Moved(rect, shift.x, shift.y);
  const CRect band = picture & rect;
  VRender::FillSolidRect(dc, rect, kSlideBack);
  if (picture_ && !band.IsRectEmpty()) {
    picture_.CopyTo(dc, band, {band.left - picture.left, band.top - picture.top});
  }
}

CGifPicture::CGifPicture(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  image_count_ = 1;
  run_timer_ = 1;
}

int CGifPicture::SetImage(LPCWSTR file, int) {
  constexpr int kCachedFrames = 4;
  if (VControlFont::SetImage(file, kCachedFrames)) {
    frame_count_ = image_.CountAnimationFrames();
    if (frame_count_ == 0) {
      image_ = {};
    } else if (shown_frame_ >= frame_count_) {
      shown_frame_ = 0;
    }
  }
  return 0;
}

int CGifPicture::SetRunState(int run, int frame) {
  if (!IsAnimate()) {
    return 0;
  }
  running_ = run != 0;
  shown_frame_.exchange(frame) == frame ? RepaintCached() : Repaint();
  return 1;
}

void CGifPicture::SelectActiveFrame(int frame) {
  if (IsAnimate() && frame >= 0 && frame < frame_count_) {
    image_.SelectAnimationFrame(frame);
  }
}

void CGifPicture::ActiveNextFrame() {
  if (IsAnimate()) {
    stepped_frame_ = (stepped_frame_ + 1) % frame_count_;
    SelectActiveFrame(stepped_frame_);
  }
}

void CGifPicture::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    SelectActiveFrame(shown_frame_);
    image_.StretchWhole(g, face);
  });
}

int CGifPicture::OnControlTimer() {
  const int count = frame_count_;
  int frame = shown_frame_;
  if (!running_ || !visible_ || count == 0 || ++ticks_ < kTicksPerFrame) {
    return 0;
  }
  ticks_ = 0;
  // The exchange fails when the host has chosen a frame in the meantime.
  if (frame <= count &&
      shown_frame_.compare_exchange_strong(frame, frame + 1 < count ? frame + 1 : 0)) {
    Repaint();
  }
  return 0;
}

int CGifPicture::OnControlMouseMove(UINT, CPoint point) {
  if (plays_on_hover_ && enabled_ && !pressed_) {
    SetRunState(Contains(point), 0);
  }
  return 0;
}

}  // namespace Vok
