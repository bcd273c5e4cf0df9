#pragma once

#include <vok/detail/row_list.h>

namespace Vok {

class VImageList;

struct ListBoxItem {
  CString text;
  int image = 0;  ///< Kept for the host, not drawn.
  LONG_PTR data = 0;
};

/// A list of text rows, each with a value of the host's. A row can be renamed in place after
/// EnableShowEdit, and dragged away after SetDragDrop. An index of -1 stands for no row. ShowEdit
/// first scrolls the row into view.
///
/// Sends NOTIFY_PRESS, NOTIFY_CLICK and NOTIFY_DBLCLK (row, 0), NOTIFY_RCLICK (row or -1, 0),
/// NOTIFY_EDIT_CHANGED (0, 0) and NOTIFY_EDIT_END (0, row), and passes on what its scroll bar
/// sends.
class VOK_API VListBox : public detail::RowList<ListBoxItem> {
 public:
  VListBox(VObject* parent, UINT id, CRect rect, int visible);

  /// The strip at the right edge counts only while the scroll bar is in it.
  int PtInRect(CPoint point) override;
  int IsDragDrop() override;
  /// The icon of every row, from the skin folder: frame 0, and frame 1 for the selected row. A file
  /// that does not load leaves the rows without an icon.
  int SetImage(LPCWSTR file, int frames) override;
  using VPanel::SetImage;
  /// The frame around the editor: the second of four frames, whatever `frames` says.
  int SetEditImage(LPCWSTR file, int frames);
  /// Nothing is drawn from the list; having one moves the editor to the right. Returns 1.
  int SetImageList(VImageList* list);
  /// Turning it off leaves an open edit open; a press on another row still ends it.
  void EnableShowEdit(int enable) { edit_enabled_ = enable; }
  void SetItemHeight(int height) { SetRowHeight(height); }

  int AddString(LPCWSTR text, int image = -1) { return InsertString(-1, text, image, 0); }
  int AddString(LPCWSTR text, LONG_PTR data, int image) {
    return InsertString(-1, text, image, data);
  }
  /// Inserts before a row, or appends for -1. Returns the index of the last row, not of the new
  /// one, or -1 for any other `index`. The selection keeps its index.
  int InsertString(int index, LPCWSTR text, int image, LONG_PTR data);
  /// Leaves nothing selected.
  int DeleteItem(int index) { return DeleteRow(index); }
  int DeleteAllItems();

  /// These three do not repaint.
  void SwapItem(int a, int b) { SwapRows(a, b); }
  int ModifyItemString(int index, LPCWSTR text);
  int SetItemData(int index, LONG_PTR data);

  int GetItemCount() const { return items_.size(); }
  CString GetItemText(int index) const { return items_.Get(index, &ListBoxItem::text); }
  LONG_PTR GetItemData(int index) const { return items_.Get(index, &ListBoxItem::data); }
  /// Always empty.
  CRect GetItemRect(int /*index*/) const { return {}; }
  /// The first row with exactly this text.
  int FindString(LPCWSTR text) const;
  int FindItemData(LONG_PTR data) const { return items_.Find(&ListBoxItem::data, data); }

  /// Returns 0 unless `index` is a row or -1. Sends nothing.
  int SetCurSel(int index) { return SelectRow(index); }
  int GetCurSel() const { return items_.selected(); }
  /// Selects the first row with this value and returns it; without one the selection stays.
  int SetCurData(LONG_PTR data);
  LONG_PTR GetCurData() const { return GetItemData(GetCurSel()); }

 protected:
  HBITMAP GetControlDropBitmap() override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlLButtonDblClk(UINT flags, CPoint point) override;
  int OnControlRButtonUp(UINT flags, CPoint point) override;

 private:
  void DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ListBoxItem& item, int row,
               const CRect& rect) const override;
  detail::Digest RowLook(const ListBoxItem& item, int row) const override;
  void DescribeRows(detail::Digest& settings) const override;
  CRect EditRect(const CRect& row) const override;
  void SetUpEditor(CEditWindow& editor) const override;
  CString EditText(const ListBoxItem& item) const override { return item.text; }
  bool CommitEdit(ListBoxItem& item, const CString& text) const override;
  bool LoadStrip(detail::ImageStrip& strip, LPCWSTR file, int frames);

  VImageList* image_list_ = nullptr;
  detail::ImageStrip edit_image_;
};

}  // namespace Vok
