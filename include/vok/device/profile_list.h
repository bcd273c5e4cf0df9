#pragma once

#include <vok/detail/row_list.h>

namespace Vok {

struct ProfileItem {
  CString name;
  int data = 0;
  detail::ImageStrip icon;
};

/// A device's profiles, each with an icon, a name and a value of the host's. The hovered and the
/// selected row show an edit icon, which SetImage gives as two frames: normal and hovered. The host
/// starts a rename with ShowEdit, usually for NOTIFY_SUB_ITEM. GetTextRect is the place of the row
/// being edited, also once another row is selected.
///
/// Sends NOTIFY_CLICK (0, row), or NOTIFY_SUB_ITEM (0, row) for a click on the edit icon,
/// NOTIFY_EDIT_CHANGED (0, 0) and NOTIFY_EDIT_END (0, row), and passes on what its scroll bar
/// sends.
class VOK_API ProfileList : public detail::RowList<ProfileItem> {
 public:
  ProfileList(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  int SetControlFocus(int focus) override;

  /// Appends a row with an icon from the skin folder, scrolls to it and returns its index.
  int AddItem(CString name, int data, CString icon_file);
  /// Leaves nothing selected.
  void DeleteItem(int index) { DeleteRow(index); }
  void ClearList() { ClearRows(); }
  int GetItemCount() const { return items_.size(); }

  /// Does not repaint. Returns 0 for an index out of range.
  int SetItemText(int index, CString name) { return items_.Set(index, &ProfileItem::name, name); }
  CString GetItemText(int index) const { return items_.Get(index, &ProfileItem::name); }
  int GetItemData(int index) const { return items_.Get(index, &ProfileItem::data); }

  /// Stores any index; one that names no row selects nothing.
  void SetSelectItem(int index);
  int GetSelectItem() const { return items_.selected(); }
  /// Selects the first row with this value; without one the selection stays.
  void SetCurData(int data);
  int GetCurData() const { return GetItemData(GetSelectItem()); }
  /// Writes nothing while no row is selected.
  void GetCurValue(int& data, CString& name) const;

  /// Scrolls to the top, whatever the position.
  void SetScrollPos(int);

 protected:
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  void DrawRow(detail::Ink& ink, const detail::TextStyle& text, const ProfileItem& item, int row,
               const CRect& rect) const override;
  detail::Digest RowLook(const ProfileItem& item, int row) const override;
  void DescribeRows(detail::Digest& settings) const override;
  CRect EditRect(const CRect& row) const override;
  void SetUpEditor(CEditWindow& editor) const override;
  CString EditText(const ProfileItem& item) const override { return item.name; }
  bool CommitEdit(ProfileItem& item, const CString& text) const override;

  bool over_icon_ = false;  // The pointer is on the edit icon of the hover row.
};

}  // namespace Vok
