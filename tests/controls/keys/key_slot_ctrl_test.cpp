/*
 * Drives the slot editors created as KeyMTCtrl and KeySOCDCtrl by drag, click and setter, then
 * checks pixels, repaint requests, notifications and stored values. Make draws the editor once and
 * empties the repaint list, so what a test reads later comes from its own actions. The tests turn
 * on which slot is current: pointer input or SetSelectItem chooses it, and SetCurValue writes to
 * it.
 */
#include <vok/keys/key_slot_ctrl.h>

#include "controls/keys/slot_value.h"
#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CPoint kFirst(60, 65), kSecond(140, 65), kBeside(280, 65);

class KeySlotTest : public ControlTest {
 protected:
  detail::SlotEditor* Make(LPCWSTR class_name, int type, int slots) {
    auto* editor = static_cast<detail::SlotEditor*>(
        window.CreateControl(class_name, kId, {20, 30, 320, 100}, L"", 1, 0));
    editor->SetCtrlType(type);
    for (int i = 0; i < slots; ++i) {
      // Slots start with the different values 4, 5, 6 and so on, so a write that lands in the
      // wrong slot shows up.
      editor->AddItem(L"", 4 + i);
    }
    window.CaptureFresh();
    window.repaints();
    return editor;
  }
};

TEST_F(KeySlotTest, ClassAndTypeDecideWhereSlotsAreDrawn) {
  constexpr Gdiplus::ARGB kLight = 0xFFF7F7F7, kGrey = 0xFFE8E8E8;
  const struct {
    LPCWSTR class_name;
    int type;
    int last_left;
    Gdiplus::ARGB fill;
  } cases[] = {{L"KeyMTCtrl", 2, 190, kLight},
               {L"KeyMTCtrl", 4, 30, kLight},
               {L"KeySOCDCtrl", 6, 180, kGrey},
               {L"KeySOCDCtrl", 8, 180, kGrey},
               {L"KeySOCDCtrl", 10, 180, kGrey},
               {L"KeyMTCtrl", 8, 30, TestWindow::kBack},
               {L"KeySOCDCtrl", 2, 30, TestWindow::kBack}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    VControl* editor = Make(c.class_name, c.type, 3);
    const Screenshot shot = window.Capture();
    // Samples one row of 56 pixels inside the last slot drawn. For a left edge of 190 that is x
    // 192 to 247, with bare background required from 252 on. Three slots are added each time, so
    // an edge of 30 means that one slot is drawn, or none where the fill is the background.
    EXPECT_EQ(shot.Count({c.last_left + 2, 65, c.last_left + 58, 66}, c.fill), 56);
    EXPECT_EQ(shot.CountOtherThan({c.last_left + 62, 30, 320, 100}, TestWindow::kBack), 0);
    window.manager().RemoveControl(editor);
  }
}

TEST_F(KeySlotTest, TheSlotUnderADragTakesTheDrop) {
  auto* editor = Make(L"KeyMTCtrl", 2, 2);
  for (const CPoint point : {kFirst, kSecond, kSecond, kBeside}) {
    editor->DragMove(point);
  }
  editor->SetCurValue(L"X", 27, 0);
  // Five calls give three requests: entering the first slot, changing to the second and leaving
  // it. The repeated point and the value set with no current slot add none.
  EXPECT_EQ(window.repaints(), std::vector(3, Repainted{kId, 1}));

  editor->DragMove(kSecond);
  editor->SetCurValue(L"!", 0x1E, 0xE1);
  EXPECT_EQ(ValueOf(*editor, 0), SlotValue(L"", 4, 0));
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"!", 0x1E, 0xE1));
  EXPECT_EQ(window.Pixel({110, 65}), 0xFF3F4440);
  EXPECT_NE(window.Pixel({30, 65}), 0xFF3F4440);
}

TEST_F(KeySlotTest, ASingleSlotIsCurrentOnceDrawn) {
  auto* editor = Make(L"KeyMTCtrl", 4, 1);
  editor->SetCurValue(L"X", 27, 0);
  EXPECT_EQ(ValueOf(*editor, 0), SlotValue(L"X", 27, 0));
}

TEST_F(KeySlotTest, SlotsThatAreNotDrawnOrNotThereAreNotHit) {
  auto* editor = Make(L"KeySOCDCtrl", 0, 2);
  editor->DragMove(kFirst);
  mouse.Click(kFirst);
  editor->SetCurValue(L"X", 27, 0);
  editor->SetItemValue(5, L"X", 27, 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_THAT(window.notifications(), IsEmpty());

  editor->SetSelectItem(5);
  editor->SetCurValue(L"X", 27, 0);
  EXPECT_EQ(ValueOf(*editor, 5), kUntouched);
  editor->SetSelectItem(1);
  editor->SetCurValue(L"X", 27, 0);
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"X", 27, 0));
}

TEST_F(KeySlotTest, AReleaseNotifiesWithItsSlotCurrent) {
  auto* editor = Make(L"KeySOCDCtrl", 8, 2);
  window.on_notification = [&](const Notified&) { editor->SetCurValue(L"", 0, 0); };
  mouse.Click(kBeside);
  mouse.Click(kSecond);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_ROW_ICON)));
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"", 0, 0));

  // The handler empties the control while the release is still being handled, so the release must
  // not rely on its slot once it has notified.
  window.on_notification = [&](const Notified&) { editor->DeleteAllItems(); };
  mouse.Press(kFirst);
  window.manager().OnLButtonUp(0, kBeside);  // Without a move on the way there.
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK)));
  EXPECT_EQ(window.Pixel(kFirst), TestWindow::kBack);
}

}  // namespace
}  // namespace Vok::test
