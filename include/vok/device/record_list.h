#pragma once

#include <vok/detail/row_list.h>

#include <vector>

namespace Vok {

class VImageList;

/// One event of a macro.
struct RecordItem {
  CString text;    ///< The name of the key or button.
  int action = 0;  ///< 2 key down, 3 key up, 4 mouse button down, 5 mouse button up.
  int value = 0;   ///< The host's own.
  int delay = 0;   ///< In milliseconds.
  RECT rect{};     ///< Where it was last drawn, measured from the first row that was in view.
};

/// A macro as a table of events: name, action and delay, in columns that take 420 pixels. A press
/// on a delay edits it in place, up to five digits; an emptied delay becomes 10.
///
/// Sends NOTIFY_PRESS (row or -1, 0), NOTIFY_RCLICK (row, 0), NOTIFY_EDIT_CHANGED (0, 0) and
/// NOTIFY_EDIT_END (0, row), and passes on what its scroll bar sends.
class VOK_API CRecordList : public detail::RowList<RecordItem> {
 public:
  CRecordList(VObject* parent, UINT id, CRect rect, int visible);

  int AddString(CString text, int action, int value, int delay) {
    return InsertString(-1, text, action, value, delay);
  }
  /// Inserts before a row, or appends for -1 or an empty list, and scrolls to the end. Returns the
  /// index of the last row, not of the new one, or -1 for any other `index`.
  int InsertString(int index, CString text, int action, int value, int delay);
  /// Sets the delay of the last event, if there is one.
  bool UpdateDelayTime(int delay);
  /// Leaves nothing selected.
  int DeleteItem(int index) { return DeleteRow(index); }
  int DeleteAllItems();
  /// Does not repaint.
  void SwapItem(int a, int b) { SwapRows(a, b); }

  /// The records belong to the list, and each lasts until its row is deleted.
  std::vector<RecordItem*> GetRecordItems() const;
  int GetItemCount() const { return items_.size(); }
  /// Returns 0 unless `index` is a row or -1. Sends nothing.
  int SetCurSel(int index) { return SelectRow(index); }
  int GetCurSel() const { return items_.selected(); }

  void SetItemHeight(int height) { SetRowHeight(height); }
  /// The list draws no images. Returns 1.
  int SetImageList(VImageList*) { return 1; }
  /// Edits the selected row's delay, but only while the pointer is over a row.
  void ShowEdit();

 protected:
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlRButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;

 private:
  void DrawRow(detail::Ink& ink, const detail::TextStyle& text, const RecordItem& item, int row,
               const CRect& rect) const override;
  detail::Digest RowLook(const RecordItem& item, int row) const override;
  void DescribeRows(detail::Digest& settings) const override;
  CRect EditRect(const CRect& row) const override;
  void SetUpEditor(CEditWindow& editor) const override;
  CString EditText(const RecordItem& item) const override;
  bool CommitEdit(RecordItem& item, const CString& text) const override;

  // The highlights are light, so their text stays dark whatever colour the host sets.
  const Gdiplus::Color highlight_text_ = text_color_;
};

}  // namespace Vok
