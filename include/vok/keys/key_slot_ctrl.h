#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_list.h>

#include <span>

namespace Vok {

struct KEY_SLOT_ITEM {
  CString name;
  int code = 0;
  int code2 = 0;  ///< The modifier or extra value that came with the key.
  CRect rect;     ///< Relative to the control's corner; empty until the slot is drawn.
};

namespace detail {

struct SlotLook;

/// A row of slots, 60 x 60 pixels each, into which the user drops keys. A slot can be hit once it
/// has been drawn, and none is drawn before SetCtrlType has named a type that the class knows.
///
/// A release on the hovered slot sends NOTIFY_ROW_ICON (0, 0), and one beside it NOTIFY_CLICK
/// (0, 0). That slot is the current one by then.
class VOK_API SlotEditor : public VControlFont {
 public:
  /// These two do not repaint.
  void SetCtrlType(int type) { type_ = type; }
  void AddItem(CString name, int code);
  void DeleteAllItems();

  /// Makes a slot the current one. An index that names no slot is as good as none.
  void SetSelectItem(int index);
  /// Leaves the outputs alone when there is no such slot.
  void GetItemValue(int index, CString& name, int& code, int& code2) const;
  void SetItemValue(int index, CString name, int code, int code2);

  /// For WM_CONTROLDRAGOVER, in window coordinates. A slot is the current one from when the drag
  /// enters it until it leaves.
  void DragMove(CPoint point);
  /// For WM_CONTROLDROP: writes the current slot, if there is one. The slot stays current and
  /// would also take a later drop that touches no slot; SetSelectItem(-1) prevents that.
  void SetCurValue(CString name, int code, int code2);

 protected:
  SlotEditor(VObject* parent, UINT id, CRect rect, int visible, int enabled,
             std::span<const SlotLook> looks);

  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  const SlotLook* looks_;
  const SlotLook* looks_end_;
  ItemList<KEY_SLOT_ITEM> slots_;  // The selected one is the current one.
  int type_ = 0;
};

}  // namespace detail

/// The keys of a mod-tap binding. Type 2 draws slots 80 pixels apart and marks the hovered and the
/// current one. Type 4 is for a single slot, which every rendering makes the current one.
class VOK_API KeyMTCtrl : public detail::SlotEditor {
 public:
  KeyMTCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);
};

/// The keys of an SOCD binding. Types 6, 8 and 10 draw slots 75 pixels apart and mark none.
class VOK_API KeySOCDCtrl : public detail::SlotEditor {
 public:
  KeySOCDCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);
};

}  // namespace Vok
