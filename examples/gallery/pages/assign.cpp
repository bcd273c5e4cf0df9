// Assigning keys by drag and drop. The drag carries only a picture: the host tells the targets
// where it is, and on the drop reads the source and writes the target itself.
#include <windowsx.h>

#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CString;

constexpr Vok::CSize kDksSlot(40, 40);
// The usages of the number block's 1 to 9 follow one another, so the pad adds an index to this.
constexpr int kFirstPadKey = 0x59;

// Each drag-over message updates drag_point_, and the drop acts on the last such point, not on its
// own parameters. The window stores a page only after Build, so the handlers can count on the
// control pointers.
class AssignPage : public Page {
 public:
  bool OnWindowMessage(UINT message, WPARAM, LPARAM lparam) override {
    if (message == Vok::WM_CONTROLDRAGOVER) {
      // The message carries screen coordinates, which are negative on a monitor to the left of the
      // primary one. These macros keep the sign, where LOWORD would turn -10 into 65526.
      drag_point_ = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ScreenToClient(window().GetSafeHwnd(), &drag_point_);
      dks_->DragMove(drag_point_);
      for (Vok::detail::SlotEditor* editor : slot_editors_) {
        editor->DragMove(drag_point_);
      }
      pad_->DragMove(drag_point_);
    } else if (message == Vok::WM_CONTROLDROP) {
      Drop();
    }
    // Both messages still go on to the window's own handling.
    return false;
  }

  /// A click empties a slot, as it does by itself in the DKS editor.
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    for (Vok::detail::SlotEditor* editor : slot_editors_) {
      if (id == editor->GetControlID() && code == Vok::NOTIFY_ROW_ICON) {
        editor->SetCurValue(L"", 0, 0);
      }
    }
  }

  // Acts out the drags and checks what arrived. They aim at places that Build leaves empty, such
  // as slot 2 of the DKS editor and the second slot of the first two slot editors, so a name found
  // there comes from the drop.
  void Pose(Camera& camera) override {
    const auto drag = [&](CPoint cell, CPoint target) {
      camera.Drag(picker_->GetRect().TopLeft() + cell, target);
    };
    const auto second_slot = [](Vok::VControl* editor) { return Within(editor, 118, 35); };
    drag({156, 133}, dks_->GetItemPoint(2) + CPoint(20, 20));
    drag({17, 17}, second_slot(slot_editors_[0]));
    drag({156, 133}, second_slot(slot_editors_[1]));
    drag({265, 17}, Middle(pad_));
    camera.Drag(dks_->GetItemPoint(26) + CPoint(15, 15), dks_->GetItemPoint(27) + CPoint(15, 15));

    Require(NameIn(*dks_, 2) == L"D", "dropping a key on the DKS editor");
    Require(NameIn(*slot_editors_[0], 1) == L"Esc", "dropping a key on the mod-tap editor");
    Require(NameIn(*slot_editors_[1], 1) == L"D", "dropping a key on the SOCD editor");
    // Index 4 is the middle key of the 3 by 3 pad, where Middle(pad_) aims. Build named it Num 5.
    Require(pad_->GetKeyItems()[4]->name == L"F5", "dropping a key on the keyboard");
  }

 private:
  enum : UINT { kPickerId = kFirstId, kDksId, kModTapId, kSocdId, kSingleId, kPadId };

  template <class Editor>
  static CString NameIn(const Editor& editor, int slot) {
    CString name;
    int code = 0, code2 = 0;
    editor.GetItemValue(slot, name, code, code2);
    return name;
  }

  void Build() override {
    constexpr int kTopHeight = 324;
    AddDks(AddCard(At(0, 0, 440, kTopHeight), L"KeyDKSCtrl"));

    const CRect slots = AddCard(At(456, 0, 344, kTopHeight), L"KeyMTCtrl and KeySOCDCtrl");
    slot_editors_ = {AddSlots(L"KeyMTCtrl", kModTapId, 2, slots, 0, L"Mod-tap\nHold, tap"),
                     AddSlots(L"KeySOCDCtrl", kSocdId, 8, slots, 1, L"SOCD\nThe later key wins"),
                     AddSlots(L"KeyMTCtrl", kSingleId, 4, slots, 2, L"Toggle\nA single key")};
    slot_editors_[0]->AddItem(L"Ctrl_L", 0xE0);
    // An empty item still takes up a slot, the one at index 1 that a drop can fill.
    slot_editors_[0]->AddItem(L"", 0);
    slot_editors_[1]->AddItem(L"A", 0x04);
    slot_editors_[1]->AddItem(L"", 0);
    slot_editors_[2]->AddItem(L"Shift_L", 0xE1);

    AddPad(AddCard(At(816, 0, 224, kTopHeight), L"KeyboardCtrl"));

    // The keyboard needs the card's whole height, so it stands beside the heading.
    const CRect card = Columns(0, 12, kTopHeight + kGap);
    const CRect side = AddCard(card, L"KeyFuncControl2");
    picker_ =
        Create<Vok::KeyFuncControl2>(L"KeyFuncControl2", kPickerId, At(card, 176, 14, 850, 277));
    picker_->SetTextColor(kInk);
    picker_->SetFontWidth(10);
    picker_->InitItemInfo();
    AddCaption(At(side, 0, 0, 136, kCaptionHeight), L"Last key dropped");
    status_ = AddLabel(At(side, 0, 22, 136, 40), L"None yet");
  }

  void AddDks(const CRect& area) {
    const CRect rect = At(area, 4, 0, area.Width() - 4, area.Height());
    AddPaper(area);
    dks_ = Create<Vok::KeyDKSCtrl>(L"KeyDKSCtrl", kDksId, rect);
    dks_->SetTextColor(kInk);
    dks_->SetFontWidth(kCaptionFont);
    dks_->InitItem();
    // Slots 0 and 1 start out filled; 2 and 3 stay free for drops.
    dks_->SetItemValue(0, L"W", 0x1A, 0);
    dks_->SetItemState(16, 0x0FF);
    dks_->SetItemValue(1, L"Shift", 0xE1, 0);
    dks_->SetItemState(20, 0x208);
  }

  Vok::detail::SlotEditor* AddSlots(const wchar_t* class_name, UINT id, int type, const CRect& area,
                                    int row, const wchar_t* caption) {
    const CRect rect = At(area, 0, row * 97, 162, 70);
    AddPaper(rect);
    AddCaption(At(rect, 178, 16, 134, 38), caption);
    auto* editor = Create<Vok::detail::SlotEditor>(class_name, id, rect);
    editor->SetTextColor(kInk);
    editor->SetCtrlType(type);
    return editor;
  }

  void AddPad(const CRect& area) {
    constexpr int kKey = 58, kPitch = 64;
    pad_ = Create<Vok::KeyboardCtrl>(L"KeyboardCtrl", kPadId, At(area, 0, 20, 192, 192));
    pad_->SetKeyboardCtrlMode(Vok::KB_MODE_CUSTOM);
    pad_->SetWidthAndHeight(2 * kPitch + kKey, 2 * kPitch + kKey);
    for (int i = 0; i < 9; ++i) {
      const CString name = CString::Formatted(L"Num %d", i + 1);
      // Rows count up from the bottom, as on a number block: index 0 lands at (0, 128) and index 8
      // at (128, 0).
      const CRect rect(CPoint(i % 3 * kPitch, (2 - i / 3) * kPitch), Vok::CSize(kKey, kKey));
      pad_->AddKeyItem(name, name, kFirstPadKey + i, rect, L"", 0);
    }
    AddCaptionBelow(pad_->GetRect(), L"A drop remaps a key");
  }

  // Writes the picker's current key to whatever lies under the last drag point. Without a current
  // key nothing changes, the status label included.
  void Drop() {
    int unused = 0, code = 0, modifier = 0, extra = 0;
    CString name;
    if (!picker_->GetCurItemData(unused, code, modifier, extra, name)) {
      return;
    }
    // An editor's current slot outlasts the drag, so a drop beside the slots must not reach it.
    for (int slot = 0; slot < 4; ++slot) {
      // The loop only finds out whether the point is on a slot. SetCurValue is not told which one,
      // and writes to the editor's current slot.
      if (CRect(dks_->GetItemPoint(slot), kDksSlot).PtInRect(drag_point_)) {
        dks_->SetCurValue(name, code, modifier);
      }
    }
    for (Vok::detail::SlotEditor* editor : slot_editors_) {
      if (editor->PtInRect(drag_point_)) {
        editor->SetCurValue(name, code, modifier);
      }
      // Done for each editor, hit or not, and after the write, which goes by the current slot.
      editor->SetSelectItem(-1);
    }
    // A code of 0 counts as no key under the point and leaves the pad alone.
    if (const int key = pad_->GetKeyCodeByPoint(drag_point_)) {
      pad_->SetKeyDesc(key, name);
    }
    // Names the key even if the drop hit no target. A code of 7 shows as 0x07.
    status_->SetTitle(name + CString::Formatted(L"\nusage 0x%02X", code));
  }

  Vok::KeyFuncControl2* picker_ = nullptr;
  Vok::KeyDKSCtrl* dks_ = nullptr;
  std::vector<Vok::detail::SlotEditor*> slot_editors_;
  Vok::KeyboardCtrl* pad_ = nullptr;
  Label* status_ = nullptr;
  CPoint drag_point_;
};

// Constructing this object at startup is what puts the page in the list, where the order places it
// within its section.
const ListedPage<AssignPage> kPage({
    .section = kKeysSection,
    .order = 5,
    .name = L"assign",
    .title = L"Key editors",
    .description = L"Drag a key from the picker into a slot or onto the pad. In the DKS grid, "
                   L"click a stage or drag across several.",
    .glyph = glyph::kBolt,
});

}  // namespace
}  // namespace gallery
