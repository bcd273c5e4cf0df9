/*
 * Shows a row of key slots that can be hovered, selected and given new values; two controls share
 * it and differ only in the table of looks they pass in. Painting picks the look that matches
 * type_ and also stores the rectangle of each slot, which is empty until then. Pointer handlers
 * convert to local coordinates, the same ones those rectangles use, and update the hover or the
 * selection in slots_. Releasing the button reports to the host through Notify.
 */
#include <vok/keys/key_slot_ctrl.h>

#include <algorithm>

#include "controls/keys/editor_parts.h"
#include "controls/keys/key_colors.h"

namespace Vok {
namespace detail {

struct SlotLook {
  int type;
  // Distance from the left edge of one slot to that of the next.
  int pitch;  ///< 0 for a single slot.
  editor::Box normal;
  editor::Box hot;
};

namespace {

using editor::Hover;

constexpr CRect kFirstSlot = RectAt(10, 5, 60, 60);
constexpr editor::Box kSocdSlot{key_color::kFace, 0xFFA3ACB9};

// The single slot of type 4 uses the hot box for both states, so it looks the same whether hot or
// not.
constexpr SlotLook kModTapLooks[] = {{2, 80, editor::kSlot, editor::kHotSlot},
                                     {4, 0, editor::kHotSlot, editor::kHotSlot}};
constexpr SlotLook kSocdLooks[] = {
    {6, 75, kSocdSlot, kSocdSlot}, {8, 75, kSocdSlot, kSocdSlot}, {10, 75, kSocdSlot, kSocdSlot}};

}  // namespace

// Only pointers into the table are kept, so it must outlive the control; the constexpr tables
// above do.
SlotEditor::SlotEditor(VObject* parent, UINT id, CRect rect, int visible, int enabled,
                       std::span<const SlotLook> looks)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1),
      looks_(looks.data()),
      looks_end_(looks_ + looks.size()) {}

void SlotEditor::AddItem(CString name, int code) {
  slots_.Append({name, code, 0, {}});
}

void SlotEditor::DeleteAllItems() {
  slots_.Clear();
  slots_.Select(editor::kCleared);
  Repaint();
}

void SlotEditor::SetSelectItem(int index) {
  if (slots_.Select(index)) {
    Repaint();
  }
}

// Copies the three values under one lock so that they belong together. If the index has no slot
// the outputs stay untouched, so callers should initialise them.
void SlotEditor::GetItemValue(int index, CString& name, int& code, int& code2) const {
  const Guard guard(slots_.lock());
  if (const KEY_SLOT_ITEM* slot = slots_.At(index)) {
    name = slot->name;
    code = slot->code;
    code2 = slot->code2;
  }
}

void SlotEditor::SetItemValue(int index, CString name, int code, int code2) {
  // The first Set also tells whether the slot exists; a bad index changes nothing and causes no
  // repaint.
  if (slots_.Set(index, &KEY_SLOT_ITEM::name, name)) {
    slots_.Set(index, &KEY_SLOT_ITEM::code, code);
    slots_.Set(index, &KEY_SLOT_ITEM::code2, code2);
    Repaint();
  }
}

void SlotEditor::SetCurValue(CString name, int code, int code2) {
  SetItemValue(slots_.selected(), name, code, code2);
}

void SlotEditor::DragMove(CPoint point) {
  if (enabled_ && editor::FollowPointer(slots_, Contains(point), slots_.HitTest(ToLocal(point))) ==
                      Hover::kChanged) {
    // During a drag the selection follows the pointer, while a plain move changes only the hover.
    slots_.Select(slots_.hover());
    Repaint();
  }
}

int SlotEditor::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const Hover hover =
      editor::FollowPointer(slots_, Contains(point), slots_.HitTest(ToLocal(point)));
  if (hover == Hover::kChanged) {
    Repaint();
  }
  return hover == Hover::kStayed;
}

int SlotEditor::OnControlLButtonDown(UINT, CPoint) {
  if (enabled_ && slots_.SelectHovered()) {
    Repaint();
  }
  return 0;
}

int SlotEditor::OnControlLButtonUp(UINT, CPoint point) {
  if (enabled_ && slots_.SelectHovered()) {
    const CRect slot = slots_.Get(slots_.selected(), &KEY_SLOT_ITEM::rect);
    // Release inside the rectangle of the selected slot and release elsewhere are reported with
    // different codes.
    Notify(slot.PtInRect(ToLocal(point)) ? NOTIFY_ROW_ICON : NOTIFY_CLICK);
    Repaint();
  }
  return 0;
}

void SlotEditor::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect) {
    const SlotLook* look = std::ranges::find(looks_, looks_end_, type_, &SlotLook::type);
    // A type without an entry in the table paints nothing and leaves the slot rectangles as they
    // were.
    if (look == looks_end_) {
      return;
    }
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const detail::TextStyle text = editor::BoxText(*this);
    slots_.ForEach([&](KEY_SLOT_ITEM& slot, int index) {
      if (look->pitch == 0) {
        // A single slot is kept selected by the painting itself, before IsHot is asked below.
        slots_.Select(0);
      }
      // With a pitch of 80 the slot at index 2 spans 170 to 230 horizontally. Pointer handling
      // depends on this stored rectangle, not just the drawing.
      slot.rect = Moved(kFirstSlot, index * look->pitch, 0);
      (slots_.IsHot(index) ? look->hot : look->normal).Draw(g, slot.rect, text, slot.name);
    });
  });
}

}  // namespace detail

KeyMTCtrl::KeyMTCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : SlotEditor(parent, id, rect, visible, enabled, detail::kModTapLooks) {}

KeySOCDCtrl::KeySOCDCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : SlotEditor(parent, id, rect, visible, enabled, detail::kSocdLooks) {}

}  // namespace Vok
