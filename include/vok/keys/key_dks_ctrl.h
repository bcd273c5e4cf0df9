#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_list.h>

#include <optional>

namespace Vok {

namespace detail {
class Ink;
}

/// The actions of one row, in ten bits that are OR-ed together:
///
///   from stage   ends at 0   1      2      3
///   0            0x001       0x003  0x01F  0x0FF
///   1                        0x008  0x018  0x0F8
///   2                               0x040  0x0C0
///   3                                      0x200
using DKS_MASK = int;

/// A piece of a KeyDKSCtrl's grid.
struct DKS_ITEM {
  enum Kind : int { kKeySlot = 1, kLabel = 2, kCell = 6, kIcon = 11, kSeparator = 12 };

  CString text;
  int kind = 0;
  int value = 0;  ///< Of a key slot: the key's code.
  int code2 = 0;
  int span_end = 0;  ///< Of a cell: the index of the cell where its action ends, or 0.
  detail::ImageStrip image;
  CRect rect;  ///< Relative to the control's corner.
};

/// Edits a dynamic keystroke: four keys, each of which can act at four stages of a key's travel.
/// A click empties a key slot, and marks or clears a cell; a drag to the right makes an action last
/// until a later stage. It needs 400 x 262 pixels and sends no notifications.
///
/// Items 0 to 3 are the key slots, 4 to 7 the stages' labels, and 16 + 4 x row + stage the cells.
/// The pictures are "icon\dks_key_down.png", "..._bottom.png", "..._up.png", "..._top.png" and
/// "..._add.png" in the skin folder.
class VOK_API KeyDKSCtrl : public VControlFont {
 public:
  KeyDKSCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Builds an empty grid, in which the slots have the values 4, 1, 2 and 3. Neither repaints.
  void InitItem();
  void DeleteAllItems();

  /// Leaves the outputs alone when there is no such item.
  void GetItemValue(int index, CString& text, int& value, int& code2) const;
  void SetItemValue(int index, CString text, int value, int code2);
  /// In window coordinates; (0, 0) when there is no such item.
  CPoint GetItemPoint(int index) const;

  /// `index` is the first cell of a row: 16, 20, 24 or 28. Setting does not repaint.
  void GetItemState(int index, DKS_MASK& mask) const;
  void SetItemState(int index, DKS_MASK mask);
  /// Removes the actions that pass through a cell or end in it. Does not repaint.
  void ResetDKSItemState(int index);
  /// Repaints the action that is being dragged out.
  void CalDKSItemSelect(CPoint point);

  /// For WM_CONTROLDRAGOVER, in window coordinates. A slot becomes the current one with the second
  /// call inside it, and stays so when the drag moves on.
  void DragMove(CPoint point);
  /// For WM_CONTROLDROP: writes the current item, if that is a key slot.
  void SetCurValue(CString text, int code, int code2);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  struct SpanDrag {
    int cell;
    CPoint pointer;  // In control coordinates.
    bool moved = false;
  };

  void AddItem(int kind, int value, CRect rect, CString text = {}, detail::ImageStrip image = {});
  bool HasRow(int first_cell) const;
  void StretchSpan(CPoint point);
  void FinishSpan(CPoint point);
  /// Whether the item shows that it is hovered, or, for a key slot, current.
  bool IsLit(const DKS_ITEM& item, int index) const;
  void DrawDKSPoint(detail::Ink& ink, int first_cell) const;

  detail::ItemList<DKS_ITEM> items_;  // The selected one is the current one.
  std::optional<SpanDrag> span_;
};

}  // namespace Vok
