#pragma once

#include <vok/control_font.h>
#include <vok/detail/button_state.h>

namespace Vok {

/// A horizontal slider along the top of its rectangle, with the title and the value along the
/// bottom. It needs no skin. Without a range, or no wider than its thumb, it shows only its track
/// and the mouse does not change it.
///
/// Sends NOTIFY_POS_CHANGING (value, 0) while the mouse moves the thumb, and NOTIFY_CLICK (0, 0) on
/// every release and after a wheel step that changed the value.
class VOK_API VSlider : public VControlFont {
 public:
  VSlider(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Cuts the value to the maximum, but not to the minimum, and returns the progress. A negative
  /// value is ignored.
  int SetProgress(int progress);
  int GetProgress() const { return progress_; }
  /// Takes the value under a window point as a drag does, and returns it.
  int MoveThumbPos(CPoint point);
  void SetSelectColor(Gdiplus::Color color);

  /// These only store.
  void SetMaxProgress(int max) { max_ = max; }
  int GetMaxProgress() const { return max_; }
  void SetMinProgress(int min) { min_ = min; }
  int GetMinProgress() const { return min_; }
  void SetShowText(int show) { show_text_ = show; }
  /// Kept for a derived slider; this one does not use it.
  void SetScale(int scale) { scale_ = scale; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;

  int scale_ = 1;

 private:
  int Travel() const;
  bool CanMove() const { return min_ < max_ && Travel() > 0; }
  int ThumbOffset() const;
  bool OnThumb(CPoint point) const;

  detail::ButtonState thumb_;
  int progress_ = 0;
  int min_ = 0;
  int max_ = 10;
  int show_text_ = 1;
  Gdiplus::Color select_color_;
};

/// A row of segments, lit up to the chosen level. It needs no skin.
///
/// Sends NOTIFY_CLICK (level, 0) when a release on a segment changes the level.
class VOK_API VLevelCtrl : public VControlFont {
 public:
  VLevelCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Cuts the level to the range. It starts as 0, below the default range of 1 to 15.
  void SetLevelValue(int level);
  int GetLevelValue() const { return level_; }
  /// Only stores. With `max` below `min` there are no segments, and the level stays as it is.
  void SetRangeValue(int min, int max);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  int SegmentCount() const;
  int Pitch() const;

  int level_ = 0;
  int min_ = 1;
  int max_ = 15;
};

}  // namespace Vok
