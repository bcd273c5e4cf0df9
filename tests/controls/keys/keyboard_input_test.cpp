/*
 * Drives the keyboard with simulated mouse and modifier input and checks the selection, the
 * checked keys, the packed key value, the notifications to the host and the repaints. The tests
 * start from the four-key control of the fixture and switch mode or frame select where they need
 * to. Marks are read back from captured pixels, and comparing a capture with a fresh one finds
 * pixels that a partial repaint left stale.
 */
#include <vok/manager.h>

#include "controls/keys/keyboard_fixture.h"

namespace Vok::test {
namespace {

constexpr WPARAM kNone = static_cast<WPARAM>(-1);
constexpr Gdiplus::ARGB kMarked = 0xFFDC4F2E;

class KeyboardInputTest : public KeyboardFixture {
 protected:
  bool IsMarked(int code) { return window.Capture().Count(RectOf(code), kMarked) > 0; }
  void StartPicking(int type) {
    keyboard->SetKeyboardCtrlMode(KB_MODE_ADVKEY);
    keyboard->SetAdvkeyType(type);
  }
  /// Clicks a key and returns the index that its press reported.
  WPARAM Pick(int code) {
    mouse.Click(On(code));
    // Reading the log has to empty it, or index 0 would still hold the press of an earlier pick.
    const Notified press = window.notifications().at(0);
    EXPECT_EQ(press.lparam, code);
    return press.wparam;
  }
};

TEST_F(KeyboardInputTest, AClickSelectsAndClearsTheChecksUnlessCtrlIsHeld) {
  keyboard->SetKeyCheck(kA, 1);
  {
    const KeyboardKey ctrl(VK_CONTROL);
    mouse.Click(On(kB));
  }
  EXPECT_THAT(Checked(), ElementsAre(kA));
  mouse.Click(On(kC));
  EXPECT_THAT(Checked(), IsEmpty());
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), kC);
  // A hovered key carries the mark as well, so the pointer leaves C before its mark can prove the
  // selection.
  mouse.Move(kNoKey);
  EXPECT_TRUE(IsMarked(kC));
  mouse.Click(kNoKey);
  EXPECT_FALSE(IsMarked(kC));
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), -1);
  // The number after the notification is the key's index in the list, 1 for B and 2 for C, and a
  // press on empty space reports kNone.
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 1, kB), Notified(kId, NOTIFY_CLICK, 1),
                          Notified(kId, NOTIFY_PRESS, 2, kC), Notified(kId, NOTIFY_CLICK, 2),
                          Notified(kId, NOTIFY_PRESS, kNone), Notified(kId, NOTIFY_CLICK, kNone)));
}

TEST_F(KeyboardInputTest, CtrlInTheMouseFlagsAloneDoesNotKeepTheChecks) {
  keyboard->SetKeyCheck(kA, 1);
  {
    const HeldKey ctrl(VK_CONTROL);
    mouse.Click(On(kB));
  }
  EXPECT_THAT(Checked(), IsEmpty());
}

TEST_F(KeyboardInputTest, ARightClickSelectsAndIsRemembered) {
  mouse.RightClick(On(kD));
  EXPECT_EQ(keyboard->GetSelectKey(), kD);
  mouse.Leave();
  EXPECT_TRUE(IsMarked(kD));
  keyboard->SetCurrentKeyValue(-1);
  EXPECT_FALSE(IsMarked(kD));
  keyboard->SetEnabled(0);
  mouse.RightClick(On(kA));
  mouse.Click(On(kA));
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_RCLICK, 3, kD)));
}

TEST_F(KeyboardInputTest, FrameSelectTogglesTheCheckAndTheLight) {
  keyboard->EnableFrameSelect(1);
  keyboard->SetAllSelectColor(0x112233);
  mouse.Click(On(kA));
  mouse.Click(On(kB));
  mouse.Click(On(kA));
  EXPECT_THAT(Checked(), ElementsAre(kB));
  EXPECT_EQ(Key(kA).light_color, 0u);
  EXPECT_EQ(Key(kB).light_color, 0x112233u);
}

TEST_F(KeyboardInputTest, TheRubberBandReplacesTheChecksAndLeavesNoTrace) {
  keyboard->SetKeyboardCtrlMode(KB_MODE_LIGHT);
  keyboard->EnableFrameSelect(1);
  keyboard->SetKeyCheck(kD, 1);
  const auto band_pixels = [&] {
    // The area starts below the keys, which end at y 100, yet holds the band's left edge at x 100
    // and its lower edge at y 200.
    return window.Capture().Count({90, 110, 220, 230}, Manager::GetDownColor().GetValue());
  };
  mouse.Press(kNoKey);
  // A live band from (100, 200) to (120, 180) would touch no key and so clear D; the surviving
  // check shows that this move is still too short.
  mouse.Move(kNoKey + CPoint(20, -20));
  EXPECT_THAT(Checked(), ElementsAre(kD));
  // Now the band spans x 100 to 200. It meets B at 110 to 160 and C at 180 to 230, but not A,
  // which ends at 90, or D, which starts at 250.
  mouse.Move({200, 30});
  EXPECT_THAT(Checked(), ElementsAre(kB, kC));
  EXPECT_GT(band_pixels(), 0);
  mouse.Release({200, 30});
  EXPECT_EQ(band_pixels(), 0);
  EXPECT_EQ(window.Capture().Difference(window.CaptureFresh()), CRect());

  mouse.Drag({130, 200}, {135, 50});  // Across B, but too thin.
  EXPECT_THAT(Checked(), IsEmpty());
  mouse.Drag({130, 200}, {136, 50});
  EXPECT_THAT(Checked(), ElementsAre(kB));
}

TEST_F(KeyboardInputTest, APressRightAfterABandHitsTheKeyUnderThePointer) {
  keyboard->EnableFrameSelect(1);
  mouse.Drag(On(kA), On(kC) + CPoint(0, 10));
  // The drag has checked A, B and C, and this click toggles C off again, which works only if the
  // press finds C under the pointer.
  mouse.Click(On(kC) + CPoint(0, 10));
  EXPECT_THAT(Checked(), ElementsAre(kA, kB));
}

TEST_F(KeyboardInputTest, ARightButtonBandEndsWithCancelInsteadOfARightClick) {
  keyboard->EnableFrameSelect(1);
  mouse.RightPress(kNoKey);
  // No move comes before the release, which still has to apply the band from (100, 200) to B's
  // centre at (135, 70).
  mouse.RightRelease(On(kB));
  EXPECT_THAT(Checked(), ElementsAre(kB));
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_SELECT_CANCEL)));
}

// While frame select holds the right button's moves for a band, the hover stays on the key that the
// drag left. The release finds the key under the pointer again, and shows it even when that key was
// selected already. The keyboard reaches past the top of the window, and the pointer goes there too
// while the window has the capture.
TEST_F(KeyboardInputTest, AReleaseThatMovesTheHoverShowsIt) {
  keyboard->SetRect({20, -30, 420, 170});  // Keys at y -20 to 40.
  keyboard->EnableFrameSelect(1);
  for (const int y : {-2, 20}) {
    SCOPED_TRACE(y);
    const CPoint in_b(112, y), in_a(88, y);
    mouse.Click(in_b);
    mouse.Move(in_a);
    window.CaptureFresh();
    // Within a band's step of where the click left the band, so no band starts.
    mouse.RightPress(in_a);
    mouse.Move(in_b);
    mouse.RightRelease(in_b);
    EXPECT_EQ(keyboard->GetSelectKey(), kB);
    EXPECT_EQ(window.Capture().Difference(window.CaptureFresh()), CRect());
  }
}

// The band runs from where the right button went down, so a right press shows it from there.
TEST_F(KeyboardInputTest, ARightPressDuringALeftBandShowsItFromTheNewStart) {
  keyboard->SetKeyboardCtrlMode(KB_MODE_LIGHT);
  keyboard->EnableFrameSelect(1);
  mouse.Press(kNoKey);
  mouse.Move({200, 60});
  window.CaptureFresh();
  mouse.RightPress({190, 70});
  EXPECT_EQ(window.Capture().Difference(window.CaptureFresh()), CRect());
  mouse.RightRelease({190, 70});
  mouse.Release({190, 70});
  EXPECT_EQ(window.Capture().Difference(window.CaptureFresh()), CRect());
}

TEST_F(KeyboardInputTest, AOneKeyFunctionKeepsOnlyTheLastPick) {
  StartPicking(15);
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), 0);
  // With this function a press reports kNone even though it picks, so the result is read from the
  // checks and the key value.
  EXPECT_EQ(Pick(kA), kNone);
  EXPECT_EQ(Pick(kB), kNone);
  EXPECT_THAT(Checked(), ElementsAre(kB));
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), kB);
  EXPECT_TRUE(IsMarked(kB));
}

TEST_F(KeyboardInputTest, ATwoKeyFunctionRefillsTheSlotThatWasSetFree) {
  StartPicking(17);
  EXPECT_EQ(Pick(kA), 0u);
  EXPECT_EQ(Pick(kB), 1u);
  EXPECT_EQ(Pick(kC), kNone);
  // The low word is the first slot and the high word the second, so 5 << 16 | 4 is 0x00050004. C
  // found both taken. Once A is unpicked, D fills the low word, and B stays where it is.
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), kB << 16 | kA);

  mouse.Move(On(kA));
  EXPECT_TRUE(IsMarked(kA));
  EXPECT_EQ(Pick(kA), kNone);
  EXPECT_FALSE(IsMarked(kA)) << "unpicking repaints even though the selection stayed empty";
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), kB << 16);
  Pick(kD);
  EXPECT_EQ(keyboard->GetCurrentKeyValue(), kB << 16 | kD);
  EXPECT_THAT(Checked(), ElementsAre(kB, kD));

  // An unknown code gives -1 while keys are picked, but 0 once the reset below has left none.
  EXPECT_EQ(keyboard->DeleteSelectItem(kMissing), -1);
  EXPECT_EQ(keyboard->DeleteSelectItem(kB), 1);
  EXPECT_EQ(keyboard->GetSelectKeyCount(), 1);
  keyboard->ResetAllItemCheck(0);
  EXPECT_EQ(keyboard->DeleteSelectItem(kMissing), 0);
}

TEST_F(KeyboardInputTest, WhichPressesPick) {
  // The type being edited, the type that B already carries, and the select flag together decide. A
  // key that carries 18 can be picked while -1 is edited, but not while 16 is.
  const struct {
    int edited, carried, allowed;
    bool picks;
  } cases[] = {{16, 18, 1, false}, {-1, 18, 1, true}, {-1, 0, 1, false},
               {20, 0, 1, false},  {19, 13, 1, true}, {19, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    keyboard->ResetAllItemCheck(0);
    StartPicking(c.edited);
    keyboard->SetKeyItemInfo(kB, L"B", c.carried, L"");
    keyboard->SetAdvKeySelectFlag(c.allowed);
    EXPECT_EQ(Pick(kB), c.picks ? 1 : kNone);
    EXPECT_EQ(keyboard->GetCurrentKeyValue(), c.picks ? kB : 0);
    EXPECT_EQ(Key(kB).checked, c.picks);
  }
}

TEST_F(KeyboardInputTest, HoveringRepaintsOnlyUntilTheFirstTick) {
  mouse.Move(On(kA));
  mouse.Move(On(kA) + CPoint(1, 1));
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{kId, 1}));
  // From this tick on, a change of hover asks for no repaint of its own.
  EXPECT_EQ(keyboard->OnTimer(), 1);
  mouse.Move(On(kB));
  EXPECT_THAT(window.repaints(), IsEmpty());
  keyboard->SetVisible(0);
  EXPECT_EQ(keyboard->OnTimer(), 0);
}

TEST_F(KeyboardInputTest, ShowsAndNamesTheTargetOfADrag) {
  keyboard->DragMove(On(kB));
  keyboard->DragMove(On(kB) + CPoint(1, 1));
  EXPECT_TRUE(IsMarked(kB));
  keyboard->DragMove({600, 400});
  EXPECT_FALSE(IsMarked(kB));
  EXPECT_EQ(window.repaints().size(), 2u);
  EXPECT_EQ(keyboard->GetKeyCodeByPoint(RectOf(kC).TopLeft()), kC);
  // The left edge belongs to the key, and one pixel further left is the gap to B, which gives 0.
  EXPECT_EQ(keyboard->GetKeyCodeByPoint(RectOf(kC).TopLeft() - CPoint(1, 0)), 0);
}

TEST_F(KeyboardInputTest, TheHostMayClearTheKeysOrRemoveTheControlInAPress) {
  keyboard->EnableFrameSelect(1);
  // The keys are gone when the press returns, so the click that follows must not use the index
  // found before; it reports kNone.
  window.on_notification = [&](const Notified&) { keyboard->ClearItem(); };
  mouse.Click(On(kD));
  EXPECT_EQ(window.notifications().back(), Notified(kId, NOTIFY_CLICK, kNone));
  // Removing the control during the press ends the sequence, so no click notification follows, and
  // the keyboard pointer must not be used after this.
  window.on_notification = [&](const Notified&) { window.manager().RemoveControl(keyboard); };
  mouse.Click(On(kD));
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_PRESS, kNone)));
}

}  // namespace
}  // namespace Vok::test
