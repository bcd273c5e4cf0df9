#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/scrolling_panel.h>

#include <atomic>
#include <vector>

namespace Vok {

namespace detail {
class Ink;
}

struct ListBoxExItem {
  CString text;
  int data = 0;
  detail::ImageStrip icon;  ///< Kept, not drawn.
};

/// A grid of equal rounded cells, filled from left to right. It does not measure itself: nothing
/// shows until SetAllItemHeight has said how high the grid is, and cells below that are cut off.
///
/// Sends NOTIFY_CLICK (0, selected cell) for a release over a cell, and passes on what its scroll
/// bar sends.
class VOK_API VListBoxEx : public detail::ScrollingPanel {
 public:
  VListBoxEx(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// These four do not repaint. `icon` is a file of the skin folder, which need not exist.
  void AddItem(LPCWSTR text, int data, LPCWSTR icon = L"");
  int SetItemText(int index, LPCWSTR text);
  void SetWitdhAndHeight(int width, int height) { cell_ = {width, height}; }
  void SetItemSplit(int gap_x, int gap_y) { gap_ = {gap_x, gap_y}; }

  void SetAllItemHeight(int height);
  void ClearList();

  /// The number of cells.
  int GetLightCount() const { return items_.size(); }
  CString GetItemText(int index) const { return items_.Get(index, &ListBoxExItem::text); }
  int GetItemData(int index) const { return items_.Get(index, &ListBoxExItem::data); }

  /// The index is not checked.
  void SetSelectItem(int index);
  int GetSelectItem() const { return items_.selected(); }
  /// Selects the first cell with this value; without one the selection stays.
  void SetCurData(int data);
  int GetCurData() const { return GetItemData(GetSelectItem()); }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  /// Takes the wheel also when the grid fits.
  int OnControlScroll(int bar, UINT down, CPoint point) override;

 private:
  struct Grid;

  int ContentHeight() const override { return content_height_; }
  Grid Layout(int count) const;
  bool TrackHover(CPoint point);
  /// Draws a cell, or measures where drawing it reaches, with the items locked.
  void DrawCell(detail::Ink& ink, const detail::TextStyle& text, const detail::TextStyle& lit_text,
                int index, const CRect& cell) const;

  detail::ItemList<ListBoxExItem> items_;
  std::atomic<int> painted_count_ = 0;  // A cell can be hit once it has been through a paint.
  CSize cell_{120, 30};
  CSize gap_{10, 5};
  int content_height_ = 0;
};

}  // namespace Vok
