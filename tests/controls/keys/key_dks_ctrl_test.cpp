/*
 * Checks the DKS editor in two layers: the conversion between a row's bit mask and its actions,
 * then the control that draws and edits such rows. A row is addressed by the index of its first
 * cell, as in 16, 20, 24 and 28, and its mask is what a mouse drag finally changes. Tests that
 * expect no repaint first call repaints() to discard those already recorded.
 */
#include <vok/keys/key_dks_ctrl.h>

#include "controls/keys/dks_mask.h"
#include "controls/keys/slot_value.h"
#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr int kNone = dks::kNoAction;

// Cells 0 to 2 take three bits each and cell 3 takes one. In a cell, 001 ends the action where it
// starts, 011 ends it in the next cell, and 111 joins it to the next cell's action. So 0x01F is
// 111 then 011: cell 0 runs on through cell 1, and both end in cell 2, giving {2, 2}.
TEST(DksMaskTest, MasksAndActionsConvertBothWays) {
  const std::pair<int, dks::Actions> cases[] = {
      {0x000, {kNone, kNone, kNone, kNone}},
      {0x249, {0, 1, 2, 3}},
      {0x043, {1, kNone, 2, kNone}},
      {0x01F, {2, 2, kNone, kNone}},
      {0x0FF, {3, 3, 3, kNone}},
      {0x0F8, {kNone, 3, 3, kNone}},
      {0x2DB, {1, 2, 3, 3}},
  };
  for (const auto& [mask, actions] : cases) {
    EXPECT_EQ(dks::FromMask(mask), actions) << mask;
    EXPECT_EQ(dks::ToMask(actions), mask);
  }
  // A second bit without the first, or a 111 with no action after it to join, makes the mask read
  // as empty.
  for (const int broken : {0x002, 0x007, 0x038, 0x1C0}) {
    EXPECT_EQ(dks::FromMask(broken), dks::FromMask(0)) << broken;
  }
}

TEST(DksMaskTest, NormalisingAnyMaskSettlesAtOnceAndInventsNoBits) {
  const auto normalised = [](int mask) { return dks::ToMask(dks::FromMask(mask)); };
  // 1024 covers each value of the ten bits. A second pass must change nothing, and the result may
  // only lose bits of the input.
  for (int mask = 0; mask < 1024; ++mask) {
    const int once = normalised(mask);
    EXPECT_EQ(normalised(once), once) << mask;
    EXPECT_EQ(once & ~mask, 0) << mask;
  }
}

class KeyDksCtrlTest : public ControlTest {
 protected:
  static constexpr Gdiplus::ARGB kAdd = 0xFF00FF00, kAction = 0xFF3769FA, kDragged = 0xFF19F0EA;

  KeyDksCtrlTest() {
    WriteSkinStrip(L"icon\\dks_key_add.png", {30, 30}, {kAdd});
    editor->InitItem();
  }

  static CPoint At(int x, int y) { return {20 + x, 30 + y}; }
  static CRect Area(const CRect& local) { return local + At(0, 0); }
  CPoint On(int item) const { return editor->GetItemPoint(item) + CPoint(15, 15); }
  int Mask(int first_cell) const {
    // Starting at -1 shows whether GetItemState wrote to the output at all.
    DKS_MASK mask = -1;
    editor->GetItemState(first_cell, mask);
    return mask;
  }

  KeyDKSCtrl* editor = static_cast<KeyDKSCtrl*>(
      window.CreateControl(L"KeyDKSCtrl", 7, {20, 30, 560, 300}, L"", 1, 0));
};

TEST_F(KeyDksCtrlTest, ItemsHaveFixedIndexesAndOthersAreIgnored) {
  EXPECT_EQ(ValueOf(*editor, 0), SlotValue(L"", 4, 0));
  EXPECT_EQ(ValueOf(*editor, 3), SlotValue(L"", 3, 0));
  EXPECT_EQ(ValueOf(*editor, 6), SlotValue(L"3.0mm", 30, 0));
  EXPECT_EQ(ValueOf(*editor, 11), SlotValue(L"", 11, 0));
  EXPECT_EQ(ValueOf(*editor, 31), SlotValue(L"", 35, 0));
  EXPECT_EQ(editor->GetItemPoint(3), At(5, 220));
  EXPECT_EQ(editor->GetItemPoint(15), At(364, 70));
  EXPECT_EQ(editor->GetItemPoint(30), At(260, 225));

  editor->SetItemState(28, 0x249);
  window.repaints();
  for (const int index : {-1, 32, INT_MAX}) {
    editor->SetItemValue(index, L"A", 4, 0);
    editor->SetItemState(index, 0x0FF);
    editor->ResetDKSItemState(index);
    EXPECT_EQ(ValueOf(*editor, index), kUntouched);
    EXPECT_EQ(editor->GetItemPoint(index), CPoint());
  }
  // 30 is the third cell of its row and names no mask: the call changes nothing, and reading it
  // gives 0.
  editor->SetItemState(30, 0x003);
  EXPECT_EQ(Mask(30), 0);
  EXPECT_EQ(Mask(28), 0x249);
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_F(KeyDksCtrlTest, ABarEndsWhereItsLastCellBeginsAndAHoveredCellGrows) {
  // 0x21F is one action from cell 0 to cell 2 and another in cell 3.
  editor->SetItemState(16, 0x21F);
  mouse.Move(On(21));
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.Count(Area({82, 90, 258, 91}), kAction), 176);
  EXPECT_EQ(shot.At(At(262, 90)), kAdd);
  EXPECT_EQ(shot.At(On(19)), kAction);
  // The hovered cell 21 also covers this point just left of its usual place, while the point 2
  // pixels left of cell 22, which is not hovered, stays background.
  EXPECT_EQ(shot.At(At(168, 140)), kAdd);
  EXPECT_EQ(shot.At(At(258, 140)), TestWindow::kBack);
}

TEST_F(KeyDksCtrlTest, TheMouseMarksAndClearsActions) {
  const struct {
    int before, pressed, release_x, after;
  } cases[] = {
      {0x000, 24, 95, 0x001},                            // A click.
      {0x000, 24, 170, 0x001},                           // Not yet into the next cell.
      {0x000, 24, 171, 0x003}, {0x000, 25, 600, 0x0F8},  // Beyond the control.
      {0x040, 24, 70, 0x040},                            // Leftwards.
      {0x248, 24, 365, 0x2FF},                           // Over other actions.
      {0x21F, 25, 185, 0x200},                           // The middle of an action takes all of it.
      {0x0FF, 24, 95, 0x000},  {0x249, 26, 275, 0x209},
  };
  for (const auto& c : cases) {
    // The rows above and below get masks of their own, to show that a drag changes none but the
    // row it began in.
    editor->SetItemState(20, 0x2C0);
    editor->SetItemState(24, c.before);
    editor->SetItemState(28, 0x001);
    mouse.Drag(On(c.pressed), At(c.release_x, 190));
    EXPECT_THAT((std::array{Mask(20), Mask(24), Mask(28)}), ElementsAre(0x2C0, c.after, 0x001))
        << c.before << " from " << c.pressed << " to " << c.release_x;
  }
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(KeyDksCtrlTest, TheDraggedBarFollowsThePointerWithinLimits) {
  mouse.Press(On(16));
  // A press alone draws no bar; that takes a move.
  EXPECT_EQ(window.Pixel(On(16)), kAdd);
  mouse.Move(At(440, 90));
  EXPECT_EQ(window.Pixel(At(436, 90)), kDragged);
  EXPECT_EQ(window.Pixel(At(444, 90)), TestWindow::kBack);

  window.repaints();
  // A move of 2 pixels, one beyond the right limit and one back within the first cell each leave
  // the bar as it is.
  for (const CPoint ignored : {At(442, 92), At(470, 90), At(90, 90)}) {
    mouse.Move(ignored);
  }
  editor->DragMove(On(0));
  EXPECT_THAT(window.repaints(), IsEmpty());

  // x 200 is past the start of the second cell at 171, so the action ends there and is redrawn in
  // the normal colour.
  mouse.Release(At(200, 90));
  EXPECT_EQ(window.Pixel(At(140, 90)), kAction);
  EXPECT_EQ(window.Capture().Count(editor->GetRect(), kDragged), 0);
}

TEST_F(KeyDksCtrlTest, ClearingTheGridEndsASpanDrag) {
  // Rebuilding has to come first, because after DeleteAllItems there is no cell left to press.
  for (const bool rebuild : {true, false}) {
    mouse.Press(On(16));
    mouse.Move(At(200, 90));
    rebuild ? editor->InitItem() : editor->DeleteAllItems();
    mouse.Move(At(230, 90));
    EXPECT_EQ(window.CaptureFresh().Count(editor->GetRect(), kDragged), 0);
    mouse.Release(At(230, 90));
    EXPECT_EQ(Mask(16), 0);
  }
}

TEST_F(KeyDksCtrlTest, AReleaseWhileDisabledAbandonsASpanDrag) {
  mouse.Press(On(16));
  mouse.Move(At(200, 90));
  editor->SetEnabled(0);
  mouse.Release(At(200, 90));
  editor->SetEnabled(1);
  mouse.Move(At(230, 90));
  EXPECT_EQ(window.Capture().Count(editor->GetRect(), kDragged), 0);
  // A click elsewhere must not complete the abandoned drag either.
  mouse.Click(At(440, 20));
  EXPECT_EQ(Mask(16), 0);
}

TEST_F(KeyDksCtrlTest, ASlotTakesADropAfterTwoMovesAndAClickEmptiesIt) {
  editor->DragMove(On(1));
  editor->SetCurValue(L"A", 4, 0);
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"", 1, 0));

  // Two moves in a row on item 1 make it the target. Item 20 is a cell, not a slot, and item 2
  // gets a single move, so neither replaces it.
  for (const int item : {1, 1, 20, 20, 2}) {
    editor->DragMove(On(item));
  }
  editor->SetCurValue(L"!", 0x1E, 0xE1);
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"!", 0x1E, 0xE1));

  editor->SetEnabled(0);
  mouse.Click(On(1));
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"!", 0x1E, 0xE1));
  editor->SetEnabled(1);
  mouse.Click(On(1));
  // The emptied slot holds code 0, not the 1 it had after InitItem.
  EXPECT_EQ(ValueOf(*editor, 1), SlotValue(L"", 0, 0));

  mouse.Click(On(4));
  editor->SetCurValue(L"A", 4, 0);
  EXPECT_EQ(ValueOf(*editor, 4), SlotValue(L"1.0mm", 10, 0));
}

}  // namespace
}  // namespace Vok::test
