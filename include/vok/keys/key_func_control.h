#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/key_picker.h>

#include <vector>

namespace Vok {

namespace detail {
class Ink;
}

/// A cell of a full-keyboard picker.
struct KEYFUNC_ITEM {
  CString legend;
  int code = 0;
  int modifier = 0;  ///< 0, or the usage of Left Shift for a shifted symbol.
  int extra = 0;
  detail::ImageStrip keycap;
  CRect rect;  ///< In the unscrolled content.
};

namespace detail {

struct PickerGeometry;

/// A picker laid out as a full keyboard, with a row of shifted symbols below it. It is a drag
/// source; on WM_CONTROLDROP the host reads the key with GetCurItemData.
///
/// A release inside sends NOTIFY_CLICK (index of the cell or -1, 0).
///
/// A key shows "character\key_0x29.png", after its code, from the skin folder: a strip of two
/// frames, normal and hot. Keys without one, and all shifted symbols, show their legends.
class VOK_API KeyboardPicker : public KeyPicker {
 public:
  /// Fills the picker with its 131 keys. Neither of these repaints it.
  void InitItemInfo();
  void ClearItems();

  /// The key that was last pressed or clicked. Returns false, and writes nothing, if there is none.
  /// The first argument is never written.
  bool GetCurItemData(int&, int& code, int& modifier, int& extra, CString& legend) const;
  /// Marks that key, or none if the code is 0 or unknown.
  void SetItemCheckByItemData(int code, int modifier, int extra);

 protected:
  KeyboardPicker(VObject* parent, UINT id, CRect rect, int visible, const PickerGeometry& geometry);

  void DrawControl(HDC& dc, CRect paint) override;
  HBITMAP GetControlDropBitmap() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  bool IsHot(int index) const { return index == checked_ || index == cells_.hover(); }
  /// Draws the cell, or, with an ink that measures, finds where drawing it reaches.
  void DrawCell(detail::Ink& ink, const KEYFUNC_ITEM& cell, int offset, bool hot,
                const detail::TextStyle& legend) const;

  const PickerGeometry& geometry_;
  ItemList<KEYFUNC_ITEM> cells_;  // The selected one is the one that was last pressed.
  int checked_ = kNoItem;
};

}  // namespace detail

/// The keyboard in 50-pixel cells: 1190 x 392 in all.
class VOK_API KeyFuncControl : public detail::KeyboardPicker {
 public:
  KeyFuncControl(VObject* parent, UINT id, CRect rect, int visible);
};

/// The keyboard in 35-pixel cells: 845 x 277 in all. A press inside also sends NOTIFY_PRESS (index
/// of the cell or -1, 0).
class VOK_API KeyFuncControl2 : public detail::KeyboardPicker {
 public:
  KeyFuncControl2(VObject* parent, UINT id, CRect rect, int visible);
};

}  // namespace Vok
