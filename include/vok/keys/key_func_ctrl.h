#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/key_picker.h>

namespace Vok {

namespace detail {
class Ink;
}

/// A key of the grouped picker.
struct KEYFUNC_CELL {
  CString legend;
  int code = 0;
  detail::ImageStrip icon;
  CRect rect;  ///< Where it was last drawn, in control coordinates.
  int group = 0;
};

/// A picker of keys in three groups that a click on their headers folds and unfolds: characters,
/// extended keys and special functions. After SetDragDrop(1) it is a drag source; on WM_CONTROLDROP
/// the host reads the key with GetCurValue.
///
/// A click on a key sends NOTIFY_CLICK (0, its code).
///
/// SetImage gives the headers their arrow: frame 0 for an open group, frame 2 for a folded one. The
/// special functions show 20 x 20 icons from the skin's "icon" folder, with their legends as
/// tooltips.
class VOK_API KeyFuncCtrl : public detail::KeyPicker {
 public:
  struct ITEM_INFO {
    CString title;
    bool expanded = false;
    int cell_count = 0;
    CRect header;  ///< Where it was last drawn, in control coordinates.
  };

  KeyFuncCtrl(VObject* parent, UINT id, CRect rect, int visible);

  void SetControlRect(CRect rect) override;

  /// Fills the picker and opens the first group. The titles are placeholders for SetItemText. No
  /// scroll bar appears until the next SetRect, ResetKeyState or click on a header.
  void InitItemInfo();
  void ClearItems();
  /// Folds all groups.
  void ResetKeyState();
  /// Titles a group. Returns whether there is such a group.
  int SetItemText(int index, CString text);
  /// Renames a special function.
  void SetItemDesc(int code, CString text);
  /// The key under the pointer, not the selected one; 0 and "" if there is none.
  void GetCurValue(int& code, CString& name) const;

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  HBITMAP GetControlDropBitmap() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  bool IsHot(const KEYFUNC_CELL& cell) const;
  // These draw at the place given, or, with an ink that measures, find where drawing there
  // reaches.
  void DrawHeader(detail::Ink& ink, const ITEM_INFO& group, const CRect& header,
                  const detail::TextStyle& text) const;
  void DrawCell(detail::Ink& ink, const KEYFUNC_CELL& cell, const CRect& rect,
                const detail::TextStyle& text) const;
  /// Whether the cell lies under a point of the window, in a group that is open.
  bool IsShownAt(const KEYFUNC_CELL& cell, CPoint point) const;
  int CellAt(CPoint point) const;
  /// Measures the groups, and sets the bar so that the content stays scrolled by `offset`.
  void FitContent(int offset);

  detail::ItemList<ITEM_INFO> groups_;
  detail::ItemList<KEYFUNC_CELL> cells_;  // Of all groups, one after the other.
  int selected_code_ = 0;
  // The places of the headers and cells in the order of drawing, as the last DrawControl laid them
  // out. Kept only to spare an allocation at each rendering.
  std::vector<CRect> places_;
};

}  // namespace Vok
