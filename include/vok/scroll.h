#pragma once

#include <vok/control_font.h>

namespace Vok {

/// The model of a scroll bar: a position from 0 to the range, a page, a row, and the thumb that
/// shows them. The position is always kept in range.
///
/// Sends NOTIFY_POS_CHANGING (position, 0) when the user moves it; the setters send nothing.
class VOK_API VScroll : public VControlFont {
 public:
  VScroll(VObject* parent, UINT id, CRect rect, int visible);

  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  /// Moves the thumb by `delta` pixels, as far as it goes, and returns how far that was.
  virtual int MoveRange(int delta);
  /// Places the thumb for the position and returns the position.
  virtual int SetRange();
  /// The same for a position that counts the content's pixels beyond the bar's length.
  virtual int SetRangeEx();

  int SetScrollCurrentPos(int position);
  int SetScrollCurrentPosEx(int position);
  int SetScrollBeginPos() { return SetScrollCurrentPos(0); }
  int SetScrollFinalPos() { return SetScrollCurrentPos(range_); }
  /// A page that was worked out from the bar's length is worked out again for the new range.
  int SetScrollMaxRange(int range);
  /// A page of 0 is worked out from the bar's length; a row of 0 keeps the row.
  int SetScrollSize(int page, int row);
  /// A page or a row of 0 stays as it is, also a page that was worked out for the old range.
  int SetScrollInfo(int range, int position, int page, int row);
  /// Returns whether the position changed.
  int ScrollRow(int rows);

  int GetScrollMaxRange() const { return range_; }
  int GetScrollCurrentPos() const { return position_; }
  /// Whether the bar is sending NOTIFY_POS_CHANGING right now.
  int IsChangeing() const { return changing_; }

 protected:
  enum ThumbState { kThumbNormal, kThumbHover, kThumbDragged };

  void DrawControl(HDC& dc, CRect paint) override;

  ThumbState thumb_state_ = kThumbNormal;
  bool pointer_inside_ = false;
  /// There is something to scroll. Otherwise the bar is blank and takes no input.
  bool active_ = false;
  int arrow_size_ = 0;  ///< The room at each end for arrow children.
  int range_ = 1000;
  int position_ = 0;
  int page_ = 0;
  int row_ = 10;
  CRect thumb_;
  bool automatic_page_ = false;
  int changing_ = 0;

 private:
  void SetPageAndRow(int page, int row);
};

namespace detail {

/// What the two bars have in common: everything but their axis and their look.
class VOK_API ScrollBar : public VScroll {
 public:
  void InitControl(PaintManager* manager) override;
  /// A resource comes from the library's own module. Neither form repaints.
  int SetImage(UINT resource_id, CString resource_type, int frames) override;
  int SetImage(LPCWSTR file, int frames) override;
  int MoveRange(int delta) override;
  int SetRange() override;

 protected:
  ScrollBar(VObject* parent, UINT id, CRect rect, int visible, bool vertical);

  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  /// Places the thumb so that it reaches the end of the track at the position `last_position`.
  int PlaceThumb(int last_position);
  /// The thumb in the bar's own coordinates.
  CRect LocalThumb() const;

  int thumb_image_width_ = 0;

 private:
  struct Track;
  Track MeasureTrack() const;
  int Along(CPoint point) const { return vertical_ ? point.y : point.x; }
  void PutThumb(int start, int length);
  int SetThumbState(ThumbState state);

  bool vertical_;
  int drag_anchor_ = -1;
};

}  // namespace detail

/// A flat bar in Manager's normal colour with a thumb in its down colour.
class VOK_API CScrollVertical : public detail::ScrollBar {
 public:
  CScrollVertical(VObject* parent, UINT id, CRect rect, int visible);
  int SetRangeEx() override;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
};

/// A thin line with a thumb from an image of four rows: unused, normal, hover and dragged.
class VOK_API CScrollHorizontal : public detail::ScrollBar {
 public:
  CScrollHorizontal(VObject* parent, UINT id, CRect rect, int visible);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
};

}  // namespace Vok
