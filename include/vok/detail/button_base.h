#pragma once

#include <vok/control_font.h>
#include <vok/detail/button_state.h>

namespace Vok::detail {

/// The behaviour of a push button, for a derived class to give a look. Every look is rendered once,
/// as a column of the cached picture, and a change of state only picks another column. A button
/// created disabled shows its disabled look from the start.
///
/// Sends NOTIFY_PRESS (0, 0) on a press inside, and NOTIFY_CLICK (0, 0) on the release inside that
/// follows it.
class VOK_API ButtonBase : public VControlFont {
 public:
  void SetControlEnabled(int enabled) override;

 protected:
  ButtonBase(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  /// Draws the look `column` into `cell`, which already holds the backdrop.
  virtual void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) = 0;
  /// By default there is a column for each Look.
  virtual int ColumnCount() const { return kLookCount; }
  virtual int ShownColumn() const { return state_.look(); }

  /// Centres `text` in `layout`: grey in the disabled column, a pixel down and right in the down
  /// one.
  void DrawCaption(Gdiplus::Graphics& g, int column, const CString& text,
                   const CRect& layout) const;

  ButtonState state_;
  bool hand_cursor_ = true;
};

/// A push button whose title, and perhaps an icon, lie on a stretched strip of four frames.
class VOK_API StripButton : public ButtonBase {
 public:
  /// The size of the strip's corners, which are not stretched. Does not repaint.
  void SetFrameSize(int corner) { corner_ = corner; }
  /// Where the title goes, relative to the button; empty for all of it. Does not repaint.
  void SetTextRect(CRect rect) { text_rect_ = rect; }
  /// Loads an icon from the skin folder, for the buttons that draw one. Does not repaint.
  int SetIconImage(LPCWSTR file, int frames);

 protected:
  using ButtonBase::ButtonBase;

  CRect TitleRect(const CRect& cell) const;

  int corner_ = 8;
  ImageStrip icon_;
  CRect text_rect_;
};

}  // namespace Vok::detail
