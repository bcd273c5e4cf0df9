#pragma once

#include <vok/panel.h>

#include <vector>

namespace Vok {

enum TAB_TYPE : int {
  TAB_TYPE_HORIZONTAL = 0,  ///< A row along the top.
  TAB_TYPE_VERTICAL = 1,    ///< A column along the left.
};

/// One tab of a VTabCtrl, which owns its image and its page.
struct TabItemInfo {
  int visible = 1;
  Gdiplus::Image* image = nullptr;
  int frame_width = 0;
  int frame_height = 0;
  int frame_count = 3;
  CRect rect;  ///< In window coordinates; empty while the tab is hidden.
  CString text;
  UINT id = 0;
  CRect badge_rect;     ///< Relative to the control's corner.
  int badge_state = 0;  ///< 0 normal, 1 under the pointer, 2 pressed.
  int tooltip = 0;      ///< Whether SetTabTooltip shows a text for this tab in any case.
  VControl* page = nullptr;
};

/// A page of a VTabCtrl: a panel without a face that takes the pointer only over its children.
class VOK_API VTabLayout : public VPanel {
 public:
  VTabLayout(VObject* parent, UINT id, CRect rect, int visible);

  int OnCheckMouseResponse(UINT flags, CPoint point) override;
};

/// A strip of tabs, each of which may show a page. All tabs have the same size.
///
/// A horizontal tab shows the first frame of its image and its text. A vertical one shows only its
/// image (normal, hover and selected frames), and has no height until SetTabCtrlHeight is called.
///
/// Sends NOTIFY_PRESS (index, 0) on every change of the selection, also one that the host makes,
/// and NOTIFY_SUB_ITEM (index, 0) for a press on a badge. Passes its pages' notifications on.
class VOK_API VTabCtrl : public VControlFont {
 public:
  VTabCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnControlUpdate(CRect rect, int erase, VControl* control) override;
  int DrawSubControls(HDC& dc, CRect paint) override;
  int OnCheckMouseResponse(UINT flags, CPoint point) override;
  /// Offers the message to the pages that are shown.
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;
  void SetControlVisible(int visible) override;

  /// Makes a page for InsertItem. The only class name it knows is "VTabLayout".
  VControl* CreatePanel(LPCWSTR class_name, UINT id, CRect rect);
  /// Appends a tab and returns 1. `image` is a skin file and `page` may be null. A `frames` of -1
  /// means 3, and a `width` below 1 that of a frame.
  int InsertItem(UINT id, CString text, CString image, VControl* page, int frames = -1,
                 int width = -1);
  /// Deletes the tab with its page. The selection keeps its index if that is still in range, and
  /// nothing is notified.
  void DeleteItem(int index);
  int GetItemCount() const { return static_cast<int>(tabs_.size()); }
  /// Null when out of range. Valid until a tab is inserted or deleted.
  TabItemInfo* GetItemInfo(int index) { return Has(index) ? &tabs_[index].info : nullptr; }
  int GetItemID(int index) const { return Has(index) ? tabs_[index].info.id : 0; }
  /// Does not repaint.
  int SetItemText(int index, CString text);
  /// Hiding the selected tab keeps the selection.
  void SetItemVisible(int index, int visible);
  int GetItemVisible(int index) const { return Has(index) ? tabs_[index].info.visible : 0; }

  /// Returns the previous selection; -1 is none.
  int SetSelectItem(int index);
  int GetSelectItem() const { return selection_; }
  /// Hides all pages, or shows the selected one.
  void SetTabCtrlVisible(int visible);

  /// With a minimum above 0 the tabs share the control's length within these limits; without one
  /// they take the maximum.
  void SetItemWidth(int maximum, int minimum, int refresh = 1);
  void SetItemHeight(int maximum, int minimum, int refresh = 1);
  /// Lays the tabs out, shows the selected page and repaints.
  void RefreshItems();

  /// These only store.
  void SetTabType(TAB_TYPE type) { type_ = type; }
  void SetTabCtrlWidth(int width) { column_width_ = width; }
  int GetCtrlWidth() const { return column_width_; }
  void SetTabCtrlHeight(int height) { strip_height_ = height; }
  int GetCtrlHeight() const { return strip_height_; }
  void SetLeftRightPading(int left, int right);
  void SetTopBottomPading(int top, int bottom);
  /// Makes a change of page a slide. It is seen only within the rectangle of SetUpdataRect.
  void EnableAnimateChangeTab(int enable) { slides_ = enable; }
  void SetUpdataRect(CRect rect) { slide_rect_ = rect; }

  /// Shows `text`, unless `index` was the tab of the last call.
  void SetTabTooltip(int index, CString text);
  /// Does nothing.
  void ClearTabTooltip() {}
  /// Whether the point is on the tab's badge.
  int PtInTabButton(CPoint point, const TabItemInfo& item) const;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;
  virtual int OnControlKeyUp(UINT key, UINT repeat, UINT modifiers);

  // For a derived control, which also draws the separators and badges. Each exists, with its size,
  // once its image is set.

  detail::UniqueImage separator_image_;
  CSize separator_size_;
  std::vector<CRect> separator_rects_;  ///< The one after each tab but the last.
  detail::UniqueImage badge_image_;
  CSize badge_size_;
  int badge_mode_ = 0;  ///< From 2 up, the two rules place a badge instead of the top right corner.
  ZK_POSITION_ITEM badge_x_;
  ZK_POSITION_ITEM badge_y_;
  int default_item_width_ = 0;
  int tooltip_on_hover_ = 1;
  int hover_ = -1;

 private:
  enum BadgeState { kBadgeNormal, kBadgeHover, kBadgePressed };

  struct Tab {
    TabItemInfo info;
    detail::ImageStrip image;
    detail::WeakPtr<VControl> page;
    int width;  // As inserted.
  };
  struct Limits {
    int maximum = 0;
    int minimum = 0;
  };

  bool Has(int index) const { return index >= 0 && index < GetItemCount(); }
  bool IsVertical() const { return type_ == TAB_TYPE_VERTICAL; }
  VControl* PageOf(int index) const;
  int TabAt(CPoint point) const;

  void Fit(int& size, Limits limits, int room, int refresh);
  void FitItems(int refresh);
  void LayOut(bool inserting);
  CRect BadgeRect(CPoint corner, CSize tab) const;
  void ShowPages(VControl* shown);

  CRect StripRect() const;
  void DrawTab(Gdiplus::Graphics& g, const Tab& tab, int look, const CRect& cell) const;
  void StartSlide();
  void EndSlide();
  void ShowHoverTooltip();
  bool TrackBadges(CPoint point);

  TAB_TYPE type_ = TAB_TYPE_HORIZONTAL;
  std::vector<Tab> tabs_;
  int item_width_ = 0;
  Limits width_limits_;
  int strip_height_ = 0;
  int row_height_ = 0;
  Limits height_limits_;
  int column_width_ = 0;
  CRect padding_;
  int selection_ = -1;
  int previous_ = -1;
  int slides_ = 0;
  int slid_ = 0;  // How far the slide has come, in pixels.
  CRect slide_rect_;
  int tooltip_tab_ = -1;
};

}  // namespace Vok
