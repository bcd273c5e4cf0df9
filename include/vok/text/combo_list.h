#pragma once

#include <vok/detail/row_list.h>

namespace Vok {

/// An item of a combo box. The icon's name and the colour are kept for the host, not drawn.
struct ComboItem {
  static constexpr Gdiplus::ARGB kDefaultColor = 0xFF000000;

  CString text;
  CString icon;
  Gdiplus::Color color = kDefaultColor;
  LONG_PTR data = 0;
};

/// The list in a combo box's drop-down. Its rows are always dark grey, whatever the text colour,
/// so a background image has to be light.
///
/// Sends NOTIFY_CLICK (row, NOTIFY_LIST_PICK) for a release anywhere after a press on a row. What
/// its scroll bar sends goes no further.
class VOK_API CComboBoxList : public detail::RowList<ComboItem> {
 public:
  enum : int { kRowHeight = 40 };

  /// The list starts enabled, whatever `enabled` says.
  CComboBoxList(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

  /// Returns the new row.
  int AddItem(LPCWSTR text, LONG_PTR data = 0, LPCWSTR icon = L"",
              Gdiplus::Color color = ComboItem::kDefaultColor);
  /// Always returns 0.
  int DelAllItems();
  int GetItemCount() const { return items_.size(); }
  int GetListHeight() const { return ContentHeight(); }

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;

 private:
  void DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ComboItem& item, int row,
               const CRect& rect) const override;
  detail::Digest RowLook(const ComboItem& item, int row) const override;
  void DescribeRows(detail::Digest& settings) const override;
  detail::TextStyle TextOf(const detail::TextStyle& text) const;
  CRect TextLayout(const CRect& row) const;
  void HoverAt(CPoint point);
};

}  // namespace Vok
