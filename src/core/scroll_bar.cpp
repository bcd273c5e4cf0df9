/*
 * Turns a scroll position into a thumb on a track, and mouse input on that thumb back into a
 * position. PlaceThumb goes from position to pixels, after a setter or a change of size; MoveRange
 * goes from pixels to position, and notifies the owner. Both rely on MeasureTrack, so the two
 * directions agree on where the track lies. The mouse handlers do nothing while the bar is
 * inactive or disabled. The vertical and horizontal bars share all this and differ mainly in how
 * they paint.
 */
#include <vok/manager.h>
#include <vok/paint_manager.h>
#include <vok/scroll.h>

#include "core/drawing.h"
#include "core/scroll_geometry.h"

namespace Vok {
namespace detail {

/// The bar between its arrows, along its axis.
struct ScrollBar::Track {
  // In the same coordinates as GetRect(), just past the first arrow.
  int start;
  int length;
  int thumb_length;

  // How far the thumb can move: a track of 168 with a thumb of 100 leaves 68.
  int travel() const { return std::max(length - thumb_length, 0); }
};

ScrollBar::ScrollBar(VObject* parent, UINT id, CRect rect, int visible, bool vertical)
    : VScroll(parent, id, rect, visible), vertical_(vertical) {
  PlaceThumb(range_);
}

void ScrollBar::InitControl(PaintManager* manager) {
  if (!manager) {
    return;
  }
  // A resource set in the manager wins over the default picture file.
  if (const UINT resource = vertical_ ? manager->GetScrollVID() : manager->GetScrollHID()) {
    SetImage(resource, L"PNG", 4);
  } else {
    SetImage(vertical_ ? L"img_scroll_v.png" : L"img_scroll_h.png", 1);
  }
}

int ScrollBar::SetImage(UINT resource_id, CString resource_type, int frames) {
  PaintManager* manager = GetManager();
  const ImgResInfo* record = manager && resource_id != 0
                                 ? manager->AddImgResInfo(resource_id, resource_type, frames, 0)
                                 : nullptr;
  if (!record) {
    return 0;
  }
  image_ = record->strip;
  thumb_image_width_ = image_.width();
  return 1;
}

int ScrollBar::SetImage(LPCWSTR file, int frames) {
  if (!TakeImage(file, frames)) {
    return 0;
  }
  // The thumb uses only the leftmost third of a file's picture, but the full width of one from a
  // resource.
  thumb_image_width_ = image_.width() / 3;
  return 1;
}

ScrollBar::Track ScrollBar::MeasureTrack() const {
  const CRect rect = GetRect();
  const int start = Along(rect.TopLeft()) + arrow_size_;
  const int length = Along(rect.BottomRight()) - arrow_size_ - start;
  // A bar 200 long with arrows of 16 has a track of 168. With page 200 and range 1000 the
  // proportional thumb would be 33, which ThumbLength raises to 100.
  return {start, length, ThumbLength(length, page_, range_, arrow_size_)};
}

void ScrollBar::PutThumb(int start, int length) {
  const CRect rect = GetRect();
  thumb_ = vertical_ ? CRect(rect.left, start, rect.right, start + length)
                     : CRect(start, rect.top, start + length, rect.bottom);
}

// thumb_ is kept in the coordinates of GetRect() for hit testing, but painting needs it relative
// to the control.
CRect ScrollBar::LocalThumb() const {
  return CRect(ToLocal(thumb_.TopLeft()), thumb_.Size());
}

int ScrollBar::SetRange() {
  return PlaceThumb(range_);
}

int ScrollBar::PlaceThumb(int last_position) {
  // A page of 0 means automatic: the length of the bar, or a tenth of the range if that is more. A
  // length of 200 gives 500 for a range of 5000.
  if (page_ == 0) {
    const int length = vertical_ ? GetRect().Height() : GetRect().Width();
    page_ = std::int64_t{length} * 10 < range_ ? range_ / 10 : length;
    automatic_page_ = true;
  }
  // When a page covers the whole range there is nothing to scroll, which also turns off painting
  // and the mouse.
  active_ = page_ < range_;
  position_ = std::clamp(position_, 0, std::max(range_, 0));

  const Track track = MeasureTrack();
  // `last_position` is where the thumb reaches the end of its track. The position may go beyond
  // it, up to range_, so the result is capped at the travel.
  const int along =
      std::min(ScaleByFraction(track.travel(), position_, last_position), track.travel());
  PutThumb(track.start + along, track.thumb_length);
  return position_;
}

// `delta` is in pixels along the track, not in units of the range. Returns the pixels really
// moved, which are fewer at either end.
int ScrollBar::MoveRange(int delta) {
  const Track track = MeasureTrack();
  const int along = Along(thumb_.TopLeft()) - track.start;
  delta = std::max(-along, std::min(delta, track.travel() - along));
  if (delta == 0) {
    return 0;
  }
  PutThumb(track.start + along + delta, track.thumb_length);
  // Stored before the owner is notified, so that a handler reads the new position. With range 1000
  // and travel 68, a thumb 34 pixels along means 500.
  position_ = Scale(range_, along + delta, track.travel());
  changing_ = 1;
  Repaint();
  Notify(NOTIFY_POS_CHANGING, position_);
  changing_ = 0;
  return delta;
}

int ScrollBar::OnControlMouseMove(UINT, CPoint point) {
  if (!active_ || !enabled_) {
    return 0;
  }
  if (thumb_state_ == kThumbDragged) {
    const int moved = MoveRange(Along(point) - drag_anchor_);
    // Advances by what the thumb moved, not the pointer. When the pointer overshoots the end, the
    // thumb waits there until the pointer is back at the point where it grabbed it.
    drag_anchor_ += moved;
    return 1;
  }
  const auto before = std::pair(thumb_state_, pointer_inside_);
  // While a button is held, the hover state stays as it was.
  if (!pressed_) {
    pointer_inside_ = Contains(point);
    thumb_state_ = pointer_inside_ && thumb_.PtInRect(point) ? kThumbHover : kThumbNormal;
  }
  if (before == std::pair(thumb_state_, pointer_inside_) && picture_valid_) {
    return 0;
  }
  SetUpdate(0, 0);
  RepaintCached();
  return 1;
}

int ScrollBar::OnControlLButtonDown(UINT, CPoint point) {
  if (!active_ || !enabled_) {
    return 0;
  }
  if (!thumb_.PtInRect(point)) {
    // A click beside the thumb moves it by one page, converted to pixels for MoveRange: a track of
    // 170 with page 200 of 1000 jumps 34.
    const int jump = Scale(MeasureTrack().length, page_, range_);
    return MoveRange(Along(point) < Along(thumb_.TopLeft()) ? -jump : jump);
  }
  drag_anchor_ = Along(point);
  return SetThumbState(kThumbDragged);
}

int ScrollBar::OnControlLButtonUp(UINT, CPoint point) {
  drag_anchor_ = -1;
  if (!active_ || !enabled_) {
    thumb_state_ = kThumbNormal;  // A drag must end even if the content shrank under it.
    return 0;
  }
  return SetThumbState(thumb_.PtInRect(point) ? kThumbHover : kThumbNormal);
}

int ScrollBar::SetThumbState(ThumbState state) {
  // Stores the new state and compares the old one in one step, so an unchanged state costs no
  // repaint.
  if (std::exchange(thumb_state_, state) == state) {
    return 0;
  }
  SetUpdate(0, 0);
  RepaintCached();
  return 1;
}

}  // namespace detail

CScrollVertical::CScrollVertical(VObject* parent, UINT id, CRect rect, int visible)
    : ScrollBar(parent, id, rect, visible, true) {}

int CScrollVertical::SetRangeEx() {
  // The thumb reaches the end once the last view of content shows: at 800 for a range of 1000 and
  // a height of 200.
  return PlaceThumb(Saturate(std::int64_t{range_} - GetRect().Height()));
}

void CScrollVertical::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    if (active_) {
      Fill(g, face, Manager::GetNormalColor());
      Fill(g, LocalThumb(), Manager::GetDownColor());
    }
  });
}

CScrollHorizontal::CScrollHorizontal(VObject* parent, UINT id, CRect rect, int visible)
    : ScrollBar(parent, id, rect, visible, false) {}

void CScrollHorizontal::DrawControl(HDC& dc, CRect) {
  constexpr Gdiplus::ARGB kTrackColor = 0xC8141414;
  constexpr int kCap = 6;
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    if (!active_) {
      return;
    }
    const Gdiplus::Pen track(kTrackColor);
    g.DrawLine(&track, 0, face.Height() / 2, face.Width(), face.Height() / 2);

    const CRect to = LocalThumb();
    const int row_height = image_.height() / 4;
    // The picture stacks four rows of equal height, and the thumb's state picks one.
    const CRect from = RectAt(0, (thumb_state_ + 1) * row_height, thumb_image_width_, row_height);
    const auto draw = [&](int from_left, int from_right, int to_left, int to_right) {
      image_.StretchPart(g, {from_left, from.top, from_right, from.bottom},
                         {to_left, to.top, to_right, to.bottom});
    };
    // The two ends keep their width of 6 and only the middle is stretched lengthwise, so rounded
    // ends don't smear: a thumb of 100 is drawn as 6, 88 and 6.
    draw(0, kCap, to.left, to.left + kCap);
    draw(kCap, from.right - kCap, to.left + kCap, to.right - kCap);
    draw(from.right - kCap, from.right, to.right - kCap, to.right);
  });
}

}  // namespace Vok
