// Assigning keys the way a host does it, with the real pointer and a real OLE drag.
#include <vok/vok.h>

#include <windowsx.h>

#include "controls/keys/slot_value.h"
#include "support/real_drag.h"

namespace Vok::test {
namespace {

// Key codes are USB HID keyboard usages, as are the literals below: 0x04 is A, 0x29 is Esc and
// 0x3A is F1.
constexpr int kCapsLock = 0x39, kLeftShift = 0xE1;

// Plays the host. The window receives the drag messages, passes each position on to the four
// targets, and on a drop reads the dragged key from the picker and writes it to the target under
// the pointer.
class KeyAssignmentTest : public ControlTest {
 protected:
  KeyAssignmentTest() : ControlTest(kPlain, {900, 600}) {
    picker->InitItemInfo();
    dks->InitItem();
    mod_tap->SetCtrlType(2);
    socd->SetCtrlType(8);
    // The slots have to exist before a key can be dropped on them; both controls start with two
    // empty ones.
    for (int slot = 0; slot < 2; ++slot) {
      mod_tap->AddItem(L"", 0);
      socd->AddItem(L"", 0);
    }
    keyboard->SetKeyboardCtrlMode(KB_MODE_CUSTOM);
    keyboard->AddKeyItem(L"Tab", L"", 0x2B, {0, 0, 50, 50}, L"", 0);
    keyboard->AddKeyItem(L"Caps", L"", kCapsLock, {60, 0, 110, 50}, L"", 0);
    window.Paint();

    window.on_message = [this](UINT message, WPARAM, LPARAM lparam) {
      if (message == WM_CONTROLDRAGOVER) {
        DragOver({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      } else if (message == WM_CONTROLDROP) {
        // The drop is handled without a position of its own, so it uses the one stored by the last
        // drag-over.
        Drop();
      }
    };
  }

  void DragOver(CPoint screen_point) {
    at_ = screen_point;
    ScreenToClient(window.hwnd(), &at_);
    // SetCurValue takes no point, so a control can learn which slot is meant only from these
    // moves.
    dks->DragMove(at_);
    mod_tap->DragMove(at_);
    socd->DragMove(at_);
    keyboard->DragMove(at_);
  }

  void Drop() {
    int unused = 0, code = 0, modifier = 0, extra = 0;
    CString name;
    ASSERT_TRUE(picker->GetCurItemData(unused, code, modifier, extra, name));
    if (dks->PtInRect(at_)) {
      dks->SetCurValue(name, code, modifier);
    } else if (mod_tap->PtInRect(at_)) {
      mod_tap->SetCurValue(name, code, modifier);
    } else if (socd->PtInRect(at_)) {
      socd->SetCurValue(name, code, modifier);
    } else if (const int key = keyboard->GetKeyCodeByPoint(at_)) {
      keyboard->SetKeyDesc(key, name);
    }
    // No selected slot may carry over to the next drop; otherwise a key dropped beside the slots
    // could end up in the one filled before.
    mod_tap->SetSelectItem(-1);
    socd->SetSelectItem(-1);
  }

  /// Rests on the target for one more drag-over, which the DKS editor needs.
  void Assign(CPoint from, CPoint to) {
    // Moving the real pointer by one pixel brings another drag-over while it stays on the same
    // slot.
    const auto rest = [&] {
      CPoint nudged = to + CPoint(1, 0);
      ClientToScreen(window.hwnd(), &nudged);
      SetCursorPos(nudged.x, nudged.y);
    };
    EXPECT_TRUE(RealDrag(window, from, to, rest));
  }

  template <class Control>
  Control* Create(LPCWSTR class_name, UINT id, CRect rect) {
    // The cast is unchecked, so the class name must match the template argument.
    return static_cast<Control*>(window.CreateControl(class_name, id, rect, L"", 1, 1));
  }

  // These initialisers run after the base class has made the window and before the constructor
  // body, which already uses the controls.
  KeyDKSCtrl* dks = Create<KeyDKSCtrl>(L"KeyDKSCtrl", 10, {10, 10, 420, 280});
  KeyMTCtrl* mod_tap = Create<KeyMTCtrl>(L"KeyMTCtrl", 11, {450, 10, 650, 80});
  KeySOCDCtrl* socd = Create<KeySOCDCtrl>(L"KeySOCDCtrl", 12, {450, 100, 650, 170});
  KeyboardCtrl* keyboard = Create<KeyboardCtrl>(L"KeyboardCtrl", 13, {450, 190, 650, 280});
  KeyFuncControl2* picker = Create<KeyFuncControl2>(L"KeyFuncControl2", 14, {10, 300, 870, 590});

 private:
  CPoint at_;
};

TEST_F(KeyAssignmentTest, AKeyDraggedFromThePickerLandsInEachKindOfTarget) {
  constexpr CPoint kEsc(27, 317), kF1(103, 317), kA(90, 433), kExclamationMark(103, 549);
  Assign(kA, dks->GetItemPoint(2) + CPoint(20, 20));
  Assign(kExclamationMark, {570, 45});
  Assign(kF1, {490, 135});
  Assign(kEsc, {540, 220});
  // The point is inside the SOCD control, so Drop does call SetCurValue on it, but no slot is
  // there: slot 0 must keep F1 and slot 1 must stay empty.
  Assign(kA, {630, 135});  // Beside the slots.
  // Dropping on a filled slot is no click, which would empty it.
  Assign(kF1, dks->GetItemPoint(0) + CPoint(20, 20));
  Assign(kEsc, dks->GetItemPoint(0) + CPoint(20, 20));

  EXPECT_EQ(ValueOf(*dks, 0), SlotValue(L"Esc", 0x29, 0));
  // DKS slot 1 was no target and keeps the value that InitItem gave it.
  EXPECT_EQ(ValueOf(*dks, 1), SlotValue(L"", 1, 0));
  EXPECT_EQ(ValueOf(*dks, 2), SlotValue(L"A", 0x04, 0));
  EXPECT_EQ(ValueOf(*mod_tap, 0), SlotValue(L"", 0, 0));
  EXPECT_EQ(ValueOf(*mod_tap, 1), SlotValue(L"!", 0x1E, kLeftShift));
  EXPECT_EQ(ValueOf(*socd, 0), SlotValue(L"F1", 0x3A, 0));
  EXPECT_EQ(ValueOf(*socd, 1), SlotValue(L"", 0, 0));
  EXPECT_EQ(keyboard->GetKeyItems()[0]->name, L"Tab");
  EXPECT_EQ(keyboard->GetKeyItems()[1]->name, L"Esc");
  // Only the picker notifies, for the presses that start the drags. A target that took a drop for
  // a click would show up here with its own id.
  EXPECT_THAT(window.notifications(),
              testing::Each(testing::AllOf(testing::Field(&Notified::id, 14u),
                                           testing::Field(&Notified::code, NOTIFY_PRESS))));
}

}  // namespace
}  // namespace Vok::test
