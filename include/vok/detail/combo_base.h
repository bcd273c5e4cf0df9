#pragma once

#include <vok/detail/button_base.h>
#include <vok/text/combo_list.h>

#include <memory>

namespace Vok {
class CComboBoxWnd;
}

namespace Vok::detail {

/// What the two combo boxes share: the items, and the drop-down that a click opens below the face.
/// The title is the text on the face. An index of -1 stands for no item.
///
/// Sends NOTIFY_CLICK (row, 0) when the user has picked a row, and nothing for a press.
class VOK_API ComboBase : public ButtonBase {
 public:
  ~ComboBase() override;

  /// Receives the combo box's own click (id 9) and what the drop-down reports (id 0).
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

  int AddItem(LPCWSTR text, LONG_PTR data = 0, LPCWSTR icon = L"",
              Gdiplus::Color color = ComboItem::kDefaultColor) {
    return InsertItem(kNoItem, text, data, icon, color);
  }
  /// Inserts before an item, or appends for -1. Returns the index of the last item, not of the new
  /// one, or -1 for any other `index`.
  int InsertItem(int index, LPCWSTR text, LONG_PTR data = 0, LPCWSTR icon = L"",
                 Gdiplus::Color color = ComboItem::kDefaultColor);
  /// The title and the selected index stay as they are, so that may name another item afterwards,
  /// or none. -1 succeeds and deletes nothing.
  int DeleteItem(int index);
  int DelAllItems();

  int SetItemText(int index, LPCWSTR text);
  int SetItemData(int index, LONG_PTR data) { return items_.Set(index, &ComboItem::data, data); }
  LONG_PTR GetItemData(int index) const { return items_.Get(index, &ComboItem::data); }
  int FindData(LONG_PTR data) const { return items_.Find(&ComboItem::data, data); }

  /// Returns 0 unless `index` is an item or -1. Sends nothing.
  int SetCurSel(int index);
  int GetCurSel() const { return items_.selected(); }
  /// Returns whether there is an item with this value.
  int SelectData(LONG_PTR data);
  LONG_PTR GetCurData() const { return GetItemData(GetCurSel()); }

  /// The drop-down's background, stretched with a border of 6 pixels. A file of the skin folder
  /// holds over a resource of the host's. Both return 1.
  int SetBackImage(LPCWSTR file);
  int SetBackImage(UINT resource_id, CString resource_type);
  /// Has no visible effect: a new window always starts with the library's own scroll-bar images.
  void SetScrollResID(UINT vertical, UINT horizontal);

 protected:
  ComboBase(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

  virtual int DropDownHeight(int items) const = 0;
  /// Whether the current click is only to close the drop-down.
  virtual bool ClickOnlyCloses() { return false; }

  bool IsDroppedDown() const;
  /// The control's style, grey in the disabled column.
  detail::TextStyle FaceStyle(int column) const;

  ItemList<ComboItem> items_;
  CRect text_rect_;

 private:
  void OpenDropDown();
  void FillDropDown(CComboBoxList& list) const;

  CString back_file_;
  UINT back_resource_ = 0;
  CString back_resource_type_ = L"PNG";
  UINT vertical_scroll_image_ = 0;
  UINT horizontal_scroll_image_ = 0;
  std::unique_ptr<CComboBoxWnd> drop_down_;
};

}  // namespace Vok::detail
