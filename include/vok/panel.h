#pragma once

#include <vok/control_font.h>
#include <vok/scroll.h>

namespace Vok {

/// A container that makes children by class name, passes their notifications up and shows scroll
/// bars (ids 1 and 2) for content larger than itself.
///
/// Children keep their rectangles when the panel moves or scrolls; it shifts the mouse point
/// instead. A plain panel draws its children only while they fit or scrolling is off: drawing
/// scrolled content is up to a derived class. It draws them where they lie, also past its own
/// edges, and what they draw there is repainted like the rest: when a child asks, and when the
/// panel moves, hides, shows or goes, with the erase flag of the request that the act makes.
class VOK_API VPanel : public VControlFont {
 public:
  VPanel(VObject* parent, UINT id, CRect rect, int visible);

  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  /// Marks stale what is drawn after the child and meets `rect` at every level up to the window,
  /// and invalidates the panel in its window with the erase flag; where `rect` reaches outside the
  /// panel, the rectangle around both. The request itself goes no further up.
  LRESULT OnControlUpdate(CRect rect, int erase, VControl* control) override;
  void InitControl(PaintManager* manager) override;
  /// Whether the child under the pointer is a drag source.
  int IsDragDrop() override;
  int DrawSubControls(HDC& dc, CRect paint) override;
  int OnMousePointChange(CPoint& point) override;
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  /// A child's notification. This version hands it to the parent unchanged.
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  /// Also measures the children and sets up the bars for them.
  void SetControlRect(CRect rect) override;
  void SetControlVisible(int visible) override;
  void SetControlEnabled(int enabled) override;

  /// As PaintManager::CreateControl, with the names that panels know. The two short forms go
  /// through the long one.
  virtual VControl* CreateArea(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title, int visible,
                               int enabled);
  virtual VControl* CreateControl(UINT list, VObject* parent, LPCWSTR class_name, UINT id,
                                  CRect rect, LPCWSTR title, int visible, int enabled);
  virtual VControl* CreateControl(LPCWSTR class_name, UINT id, CRect rect, LPCWSTR title,
                                  int visible, int enabled);

  /// Null once the bar has been removed, as RemoveAllControl does.
  CScrollVertical* GetScrollVertical() const { return vertical_bar_.get(); }
  CScrollHorizontal* GetScrollHorizontal() const { return horizontal_bar_.get(); }
  /// These only store; the next SetControlRect measures the children again. Whether the panel
  /// scrolls decides at once whether it draws its children.
  void SetVirtualHeight(int height);
  void SetVirtualWidth(int width);
  void SetEnableScroll(int enable);
  int GetEnableScroll() const { return scrolling_; }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  /// A panel takes no key itself, not even a hotkey: only its children do.
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  virtual int OnControlKeyUp(UINT key, UINT repeat, UINT modifiers);

  /// Stores the rectangle and puts the bars along its edges.
  void PlaceScrollBars(const CRect& rect);
  /// Gives the vertical bar this range and shows it exactly when the content does not fit.
  void FitScrollBar(int content_height);
  /// How far content of this height is scrolled up; 0 when it fits.
  int VerticalOffset(int content_height) const;
  /// Moves the vertical bar by `rows` of its rows, and repaints if that moved it.
  void ScrollByWheel(UINT down, int rows);
  /// The panel without the vertical bar's strip, while that bar is shown.
  CRect ViewRect() const;

  int virtual_height_ = 0;
  int virtual_width_ = 0;
  int bar_thickness_ = 5;
  int scrolling_ = 1;

 private:
  friend class detail::ControlTree;
  bool IsScrolled() const;

  detail::WeakPtr<CScrollVertical> vertical_bar_;
  detail::WeakPtr<CScrollHorizontal> horizontal_bar_;
};

}  // namespace Vok
