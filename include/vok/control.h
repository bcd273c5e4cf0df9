#pragma once

#include <vok/detail/control_list.h>
#include <vok/detail/item_picture.h>
#include <vok/detail/lifetime.h>
#include <vok/detail/parent_link.h>
#include <vok/detail/surface.h>
#include <vok/object.h>
#include <vok/string.h>

#include <atomic>
#include <functional>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace Vok {

class PaintManager;

namespace detail {
class ControlTree;
}

/// The ids that every child list keeps for its container's scroll bars.
constexpr UINT kVerticalScrollId = 1;
constexpr UINT kHorizontalScrollId = 2;

/// The `list` argument of the factories. With any other value the caller owns the new control.
constexpr UINT kAreaList = 0;
constexpr UINT kControlList = 1;

/// A position along a span, for the parts that a control lays out itself.
struct ZK_POSITION_ITEM {
  int mode = 0;           ///< 0 offset from an edge, 1 offset from the centre, 2 percentage.
  BOOL from_far = FALSE;  ///< Mode 0: from the far edge. Mode 1: subtract the offset.
  float value = 0;
};

/// The base of every control: a rectangle in its window's client coordinates that is drawn, gets
/// input and reports to its parent. It has no window of its own.
///
/// A control belongs to the list it is in and owns its children. It may be removed at any time,
/// also from inside its own notification: it then leaves its window at once (no parent, hover,
/// focus or timers) and is destroyed on a later turn of the message loop.
///
/// Children are drawn where they lie, also past the control's edges. What a control and its visible
/// children draw is its extent: moving, hiding, showing or removing it repaints the parts of that
/// which lie outside its own request too, with the erase flag that the request is invalidated with
/// (none at the window's level), and a control drawn over any of it is rendered again. A derived
/// class that stores `visible_` itself calls SetControlVisible, or hides through SetVisible.
///
/// Everything runs on the window's thread, except that the multimedia tick calls OnControlTimer on
/// the timer thread. The flags, the rectangle and the repaint requests are safe to use from there.
class VOK_API VControl : public VObject {
 public:
  VControl(VObject* parent, UINT id, CRect rect, int visible, int enabled, int response);
  ~VControl() override;
  VControl(const VControl&) = delete;
  VControl& operator=(const VControl&) = delete;

  /// Runs before any destructor, so that nothing ever enters a half-destroyed control.
  static void operator delete(VControl* control, std::destroying_delete_t);
  /// The ordinary pair. This delete is used only when a constructor throws.
  static void* operator new(std::size_t size);
  static void operator delete(void* storage);

  LPCWSTR GetClassNameW() const override;

  // The order of the virtuals below is part of the binary interface.

  /// Called once the control has its manager: the place to load images and make children.
  virtual void InitControl(PaintManager* manager);
  virtual int IsDragDrop();
  /// Whether the control is visible and contains the point.
  virtual int PtInRect(CPoint point);

 protected:
  /// Draws the control into the window's picture, in window coordinates. See PaintCached.
  virtual void DrawControl(HDC& dc, CRect paint) = 0;

 public:
  virtual int DrawSubControls(HDC& dc, CRect paint);
  virtual int IsDraw(CPoint point);
  /// Marks the cached picture, and those of the children over it, as current (1) or stale (0).
  virtual void SetUpdate(int valid, DWORD param);
  virtual int SetControlFocus(int focus);
  virtual void InitUI(CRect rect);
  /// Lets a scrolling container move the point into its content.
  virtual int OnMousePointChange(CPoint& point);
  /// Lets a control refuse the pointer at a point.
  virtual int OnCheckMouseResponse(UINT flags, CPoint point);
  /// Sees every message of the window first. Non-zero keeps it from the PaintManager.
  virtual LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam);
  virtual LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam);
  /// The SetControl* operations store without repainting; SetRect and its kin go through them.
  virtual void SetControlRect(CRect rect);
  virtual void SetControlVisible(int visible);
  virtual void SetControlWndVisible(int visible);
  virtual void SetControlEnabled(int enabled);

 protected:
  virtual int OnControlTimer();
  /// The picture that a drag carries; the caller owns it.
  virtual HBITMAP GetControlDropBitmap();
  virtual int OnControlMouseMove(UINT flags, CPoint point);
  virtual int OnControlSetCursor(UINT flags, CPoint point);
  virtual int OnControlLButtonDown(UINT flags, CPoint point);
  virtual int OnControlLButtonUp(UINT flags, CPoint point);
  virtual int OnControlLButtonDblClk(UINT flags, CPoint point);
  virtual int OnControlScroll(int bar, UINT down, CPoint point);
  virtual int OnControlRButtonDown(UINT flags, CPoint point);
  virtual int OnControlRButtonUp(UINT flags, CPoint point);
  virtual int OnControlRButtonDblClk(UINT flags, CPoint point);
  /// By default, whether the key is the control's hotkey.
  virtual int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers);

 public:
  virtual void OnPositionChange();
  /// Invalidates the control's whole rectangle in its window, whatever `rect` is; a layered window
  /// is invalidated whole.
  virtual void InvalidateRect(const RECT* rect, int erase);

  // Dispatch: each gives the event to a child or to the control's own hook, and returns non-zero
  // when it was consumed.

  int OnMouseMove(UINT flags, CPoint point);
  int OnLButtonDown(UINT flags, CPoint point);
  int OnLButtonUp(UINT flags, CPoint point);
  int OnLButtonDblClk(UINT flags, CPoint point);
  int OnRButtonDown(UINT flags, CPoint point);
  int OnRButtonUp(UINT flags, CPoint point);
  int OnRButtonDblClk(UINT flags, CPoint point);
  int OnScroll(int bar, UINT down, CPoint point);
  /// `modifiers` is VK_SHIFT, VK_CONTROL and VK_MENU or-ed together, for those that are held.
  int OnKeyDown(UINT key, UINT repeat, UINT modifiers);
  int OnKeyUp(UINT key, UINT repeat, UINT modifiers);
  int OnTimer();

  // Drawing.

  /// Draws the areas, the control itself and then its child controls: nothing unless its extent
  /// meets `paint`, and its own picture only where its rectangle does.
  void Draw(HDC& dc, CRect paint);
  /// Marks the cached picture current and gives it this size, keeping it if it has that already.
  void UpdateMemDC(HDC& dc, int width, int height);
  /// Marks the animation surface current and makes it anew.
  void UpdateAnimateDC(HDC& dc, int width, int height);
  int GetUpdate() const { return picture_valid_; }
  /// Asks the parent for a repaint when visible or forced. Mind the order: the two forms take
  /// `erase` and `force` the other way round.
  void UpdateControl(int erase, int force);
  void UpdateControl(CRect rect, int force, int erase);
  /// Asks for a repaint that keeps the cached picture. With `stale`, the animation surface counts
  /// as out of date.
  void UpdateAControl(int stale, int force);

  // Place in the tree.

  UINT GetControlID() const { return id_; }
  /// Null once the control has been removed or its parent has gone.
  VObject* GetParantObject() const;
  void SetParent(VObject* parent);
  /// Null before SetManager and after the manager has gone.
  PaintManager* GetManager() const { return manager_.get(); }
  /// Stores the manager and calls InitControl.
  void SetManager(PaintManager* manager);
  /// The child controls. A control appended here belongs to this one. While the tick runs, change
  /// the vector only by one push_back for each call of this.
  std::vector<VControl*>* GetControls() { return &children_.controls.vector(); }
  /// Searches depth first, controls before areas.
  VControl* GetControl(UINT id) const { return children_.Find(id); }
  /// Deletes a child control (areas are not searched). Always returns 0.
  int RemoveControl(VControl* child);
  void RemoveAllControl();
  /// Notifies the parent with this control's id and returns its answer.
  LRESULT SendMessageW(UINT code, WPARAM wparam, LPARAM lparam);
  detail::LifeWatch Watch() const { return lifetime_.Watch(); }

  // State. SetRect, SetVisible and SetEnabled repaint; the other setters only store.

  CRect GetRect() const;
  void SetRect(CRect rect);
  void SetRect(int x, int y, int width, int height);
  int IsVisible() const { return visible_; }
  void SetVisible(int visible) { SetVisible(visible, 1); }
  /// Without `update`, the parent is not asked to repaint.
  void SetVisible(int visible, int update);
  int IsParentVisible() const;
  int IsEnabled() const { return enabled_; }
  void SetEnabled(int enabled);
  int GetRresponse() const { return responds_; }
  void SetRresponse(int response) { responds_ = response; }
  int IsTabStop() const { return tab_stop_; }
  void SetTabStop(int tab_stop) { tab_stop_ = tab_stop; }
  /// After a press, the drag starts with the first move that lies within 2 pixels of the previous
  /// one along at least one axis: there is no dead zone, and a diagonal jump does not start it.
  void SetDragDrop(int drag_source) { drag_source_ = drag_source; }
  int GetDblClk() const { return double_click_; }
  /// The drag picture of the child under the pointer, or else the control's own.
  HBITMAP GetDropBitmap();

  // Focus.

  int OnFocus(int focus) { return SetControlFocus(focus); }
  /// Whether this is the window's focus control.
  int IsFocusControl() const;
  /// Whether the control holds the keyboard, as it does while it shows an editor.
  int IsFocused() const { return focused_; }
  /// The Tab order is the PaintManager's; a control answers null.
  VControl* GetFocusControl(VControl*) { return nullptr; }
  VControl* GetNextFocusableControl(VControl*) { return nullptr; }
  VControl* GetPrevFocusableControl(VControl*) { return nullptr; }

  // Tooltip and cursor.

  /// The text to show while the pointer is over the control.
  void SetTooltip(LPCWSTR text) { tooltip_ = text; }
  CString GetTooltip() const { return tooltip_; }
  /// Shows `text` in the window's tooltip now.
  void SetTooltip(CString text, CRect rect);
  void ClearTooltip();
  /// The tooltip's owner is kept by the PaintManager; these two do nothing.
  void SetTooltipCtrlID(int) {}
  int GetTooltipCtrlID() const { return 0; }
  /// Takes "arrow", "wait", "cross", "sizewe", "sizens", "hand" or "help". Always returns 0.
  LONG SetCursorEx(LPCWSTR name);

  // Timers.

  /// Without this flag the tick, and a parent's OnTimer, pass the control by.
  void SetRunTimer(int run) { run_timer_ = run; }
  int IsRunTimer() const { return run_timer_; }
  /// Joins the window's multimedia tick.
  void AddVTimer();

 protected:
  using RenderFace = std::function<void(Gdiplus::Graphics& g, CRect face)>;
  using RenderColumn = std::function<void(Gdiplus::Graphics& g, int column, CRect cell)>;

  /// The whole of most DrawControl overrides. If the cached picture is stale, fills it with what
  /// lies under the control and has `render` draw over that, in control coordinates; then copies
  /// it to the window. GDI drawing goes to picture_.dc().
  void PaintCached(HDC dc, const RenderFace& render) { PaintCached(dc, GetRect(), render); }
  /// The same for a part of the control, given in window coordinates.
  void PaintCached(HDC dc, const CRect& area, const RenderFace& render);
  /// Caches `columns` looks side by side and copies column `shown`, so that a change of state
  /// renders nothing.
  void PaintColumns(HDC dc, int columns, int shown, const RenderColumn& render);
  void PaintColumns(HDC dc, const CRect& area, int columns, int shown, const RenderColumn& render);
  using RenderItems =
      std::function<void(Gdiplus::Graphics& g, CRect face, const detail::ItemRedraw& redraw)>;
  /// PaintCached for a picture of many items. `looks` lists the items in the order in which
  /// `render` draws them, and `settings` digests all else that the picture shows. When only some
  /// looks changed since the last rendering, `render` runs clipped to where those items lie, and
  /// needs to draw only the items that `redraw` names; whatever else it draws is clipped too. An
  /// item that goes back to the look it showed before its last change may be copied back instead.
  void PaintItems(HDC dc, const detail::Digest& settings, std::span<const detail::ItemLook> looks,
                  const RenderItems& render) {
    PaintItems(dc, GetRect(), settings, looks, render);
  }
  /// The same for a part of the control, given in window coordinates.
  void PaintItems(HDC dc, const CRect& area, const detail::Digest& settings,
                  std::span<const detail::ItemLook> looks, const RenderItems& render);
  /// Has the next PaintItems render the whole picture, for a change that no digest shows.
  void ForgetItems() { item_picture_.Forget(); }
  /// An empty list to fill with the looks for the next PaintItems. It stays valid through it.
  std::vector<detail::ItemLook>& NewItemLooks() { return item_picture_.NextLooks(); }

  /// When visible, has the control rendered again.
  void Repaint() { UpdateControl(1, 0); }
  /// When visible, has the cached picture copied again: enough to show another column.
  void RepaintCached() { UpdateControl(0, 0); }
  /// RepaintCached if the control's look has `changed`. Returns that.
  int ShowState(bool changed);
  /// Stores a changed value and repaints. Returns whether it changed.
  template <class T>
  bool SetAndRepaint(T& field, const std::type_identity_t<T>& value) {
    if (field == value) {
      return false;
    }
    field = value;
    Repaint();
    return true;
  }
  /// The host may remove the control or destroy the window in here. The control's own fields stay
  /// valid afterwards, but its parent, its manager and its items may be gone.
  LRESULT Notify(UINT code, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendMessageW(code, wparam, lparam);
  }
  /// Hands a child's notification to this control's parent unchanged.
  LRESULT ForwardToParent(UINT id, UINT code, WPARAM wparam, LPARAM lparam);

  /// Whether the point is in the rectangle, visible or not.
  bool Contains(CPoint point) const { return GetRect().PtInRect(point); }
  /// A window point relative to the control's top-left corner.
  CPoint ToLocal(CPoint point) const;
  /// The control list that this control's parent, a control or a window, keeps.
  detail::ControlWalk Siblings() const;
  VControl* HoverChild() const { return hover_child_.get(); }

  int IsKeyDown() const { return key_down_; }
  int UseImageECM() const { return image_ecm_; }
  int PositionItem2Value(const ZK_POSITION_ITEM& item, int lo, int hi) const;

  std::atomic<int> visible_;
  std::atomic<int> enabled_;
  int drag_source_ = 0;
  int responds_;
  int tab_stop_ = 0;
  int double_click_ = 0;  ///< Without it a double click counts as a second press.
  int pressed_ = 0;
  int key_down_ = 0;
  int focused_ = 0;
  UINT hotkey_ = 0;
  UINT hotkey_modifiers_ = 0;
  std::atomic<int> picture_valid_ = 0;
  std::atomic<int> animation_valid_ = 0;
  std::atomic<int> run_timer_ = 0;
  std::atomic<int> running_ = 0;  ///< Set by a derived control while its animation runs.
  int image_ecm_ = 0;
  detail::Children children_;
  detail::Surface picture_;
  detail::Surface animation_;
  CString tooltip_;
  HCURSOR cursor_ = nullptr;
  int notify_double_click_ = 0;  ///< Send NOTIFY_DBLCLK (key flags, CPoint*).
  int notify_keys_ = 0;          ///< Send NOTIFY_KEYDOWN (virtual key, modifiers).

 private:
  /// Draw's part for the control's own picture, where its rectangle meets the paint.
  void DrawOwnPicture(HDC& dc, const CRect& paint, const CRect& rect);
  /// Draws each item alone for ItemPicture's audit of reaches.
  void AuditReaches(CSize size, std::span<const detail::ItemLook> looks,
                    const RenderItems& render) const;
  friend class detail::ControlTree;
  using MouseHandler = int (VControl::*)(UINT, CPoint);
  class MouseEvent;

  int Press(UINT flags, CPoint point, MouseHandler dispatch, MouseHandler hook);
  int Release(UINT flags, CPoint point, MouseHandler dispatch, MouseHandler hook);
  void OfferTooltip(UINT flags, CPoint point);

  detail::ParentLink parent_;  // Under the tree's lock, like the rectangle.
  detail::WeakPtr<PaintManager> manager_;
  UINT id_;
  CRect rect_;
  detail::WeakPtr<VControl> hover_child_;
  unsigned renders_ = 0;
  detail::ItemPicture item_picture_;
  unsigned items_rendering_ = 0;  // The rendering that item_picture_ describes.
  bool draws_directly_ = false;   // Its last paint showed that it keeps no cached picture.
  // What ControlTree::Extent last found, under the tree's lock.
  mutable CRect extent_;
  mutable bool extent_known_ = false;
  mutable int extent_visible_ = 0;  // The visibility that the extent was found for.
  CRect drawn_extent_;             // What a change of settings kept of the extent for the next act.
  mutable bool contained_ = true;  // Nothing below it reaches past the edges of its parent.
  detail::Lifetime lifetime_;
  int pins_ = 0;
  bool deleted_ = false;
};

}  // namespace Vok
