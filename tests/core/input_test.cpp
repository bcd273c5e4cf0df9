/*
 * Sends mouse, keyboard and activation messages to a test window and checks which control hears of
 * them, and in what order. Most tests work with two overlapping probes that record their calls.
 * Reading that record also empties it, so each expectation covers what happened since the last
 * one. The hover, focus and capture kept by the manager carry over from one message to the next,
 * which is why the order of the steps within a test matters.
 */
#include <vok/basic/button.h>

#include <commctrl.h>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

class InputTest : public ControlTest {
 protected:
  bool Tab() {
    // The message is handed straight to the step before dispatch, where Tab is dealt with. A true
    // result means it was consumed.
    MSG message{window.hwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    return window.PreTranslateMessage(&message);
  }

  PaintManager& manager = window.manager();
  // The later control lies on top. The two share the square from 60 to 110, so a point such as
  // 80,80 hits both, while 20,20 hits just this one.
  Probe* below = window.Add<Probe>(10, {10, 10, 110, 110});
  Probe* above = window.Add<Probe>(11, {60, 60, 160, 160});
};

TEST_F(InputTest, TopmostControlTakesThePressAndKeepsTheMouseUntilTheRelease) {
  mouse.Press({80, 80});
  EXPECT_EQ(GetCapture(), window.hwnd());
  EXPECT_TRUE(above->IsFocusControl());
  // The pointer is now over the other control, but the pressed one keeps receiving the mouse.
  mouse.Move({20, 20});
  EXPECT_EQ(above->last_point, CPoint(20, 20));
  mouse.Release({20, 20});

  EXPECT_THAT(above->calls(), ElementsAre("down", "up"));
  EXPECT_THAT(below->calls(), IsEmpty());
  // The release ends the hover without passing it to the control beneath the pointer; that takes
  // another move.
  EXPECT_EQ(manager.GetHoverControl(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, HiddenAndUnresponsiveControlsAreNeverHit) {
  above->SetVisible(0);
  mouse.Click({80, 80});
  EXPECT_THAT(below->calls(), ElementsAre("down", "up"));
  // With the upper control hidden and this one unresponsive, the same click finds nobody.
  below->SetRresponse(0);
  mouse.Click({80, 80});
  EXPECT_THAT(below->calls(), IsEmpty());
  EXPECT_THAT(above->calls(), IsEmpty());
}

TEST_F(InputTest, OnlyALeftPressOnNothingMovesTheWindow) {
  mouse.Click({80, 80});
  // The right button on empty ground takes the focus away, hence the blur, but does not move the
  // window.
  mouse.RightClick({300, 300});
  EXPECT_THAT(above->calls(), ElementsAre("down", "up", "blur"));
  EXPECT_EQ(window.window_moves(), 0);
  mouse.Click({300, 300});
  EXPECT_EQ(window.window_moves(), 1);
  window.EnableWndDrag(0);
  mouse.Click({300, 300});
  EXPECT_EQ(window.window_moves(), 1);
}

TEST_F(InputTest, NestedControlIsToldOfTheFocusBeforeThePress) {
  Probe* first = Probe::AddTo(*below, 20, {10, 10, 40, 40});
  Probe* second = Probe::AddTo(*below, 21, {20, 20, 50, 50});
  // The point lies in both nested controls, and the one added later wins.
  mouse.Click({30, 30});
  EXPECT_THAT(second->calls(), ElementsAre("blur", "focus", "down", "up"));
  EXPECT_THAT(first->calls(), ElementsAre("blur"));
  // The blur also goes to the sibling and to the parent, neither of which had the focus before.
  EXPECT_THAT(below->calls(), ElementsAre("blur"));
  EXPECT_EQ(manager.GetFocusControl(), second);
  EXPECT_EQ(window.GetControl(21), second);
}

TEST_F(InputTest, DoubleClickIsASecondPressUnlessTheControlAsksForIt) {
  mouse.DoubleClick({150, 150});
  EXPECT_THAT(above->calls(), ElementsAre("down", "up", "down", "up"));

  // One switch makes the control take the double click as such, the other makes it notify the
  // host.
  above->double_click_ = above->notify_double_click_ = 1;
  CPoint reported;
  window.on_notification = [&](const Notified& n) {
    // The last value is a pointer that cannot be known in advance, so it is compared with itself
    // and its target is copied out while the notification runs.
    EXPECT_EQ(n, Notified(11, NOTIFY_DBLCLK, MK_LBUTTON, n.lparam));
    reported = *reinterpret_cast<CPoint*>(n.lparam);
  };
  mouse.DoubleClick({150, 150});
  EXPECT_THAT(above->calls(), ElementsAre("down", "up", "double", "up"));
  EXPECT_EQ(reported, CPoint(150, 150));
}

TEST_F(InputTest, WheelGoesNotchByNotchToTheHoverControlAndThenToTheRest) {
  mouse.Wheel({80, 80}, 2);
  EXPECT_THAT(above->calls(), ElementsAre("wheel down", "wheel down"));
  // A full notch is 120, so a step of 60 is not enough to scroll.
  EXPECT_EQ(manager.OnMouseWheel(0, 60, {120, 120}), 0);

  // An answer of zero means that the control did not use the wheel, which sends the notch on to
  // the one below.
  above->answer = 0;
  mouse.Wheel({80, 80}, -1);
  EXPECT_THAT(below->calls(), ElementsAre("wheel up"));
}

TEST_F(InputTest, KeysGoToTheHoverControlFirstAndDownTheFocusedChain) {
  // Nothing is under the pointer yet, so the key goes to the controls in the order of the list and
  // stops at the first that takes it.
  PressKey(window.hwnd(), 'A');
  EXPECT_THAT(below->calls(), ElementsAre("key"));

  mouse.Move({150, 150});
  Probe* editor = Probe::AddTo(*above, 20, {60, 60, 70, 70});
  // The key passes through the hovered control to its child that claims the focus, and the child
  // alone records it.
  editor->focused_ = editor->notify_keys_ = 1;
  const HeldKey control(VK_CONTROL), alt(VK_MENU);
  PressKey(window.hwnd(), 'B');
  EXPECT_THAT(editor->calls(), ElementsAre("key"));
  EXPECT_THAT(above->calls(), IsEmpty());
  EXPECT_THAT(below->calls(), IsEmpty());
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(20, NOTIFY_KEYDOWN, 'B', 19)));
}

TEST_F(InputTest, TabWrapsOverTheUsableTabStops) {
  Probe* disabled = window.Add<Probe>(12, {}, 1, 0);
  // This one is never made a tab stop, and the one before it is made one but is disabled. Both
  // must be skipped.
  window.Add<Probe>(13, {});
  for (Probe* stop : {below, above, disabled}) {
    stop->SetTabStop(1);
  }
  for (Probe* expected : {below, above, below}) {
    EXPECT_TRUE(Tab());
    EXPECT_EQ(manager.GetFocusControl(), expected);
  }
  {
    const HeldKey shift(VK_SHIFT);
    // The focus is on the first stop, so going backwards wraps to the last usable one.
    EXPECT_TRUE(Tab());
    EXPECT_EQ(manager.GetFocusControl(), above);
    const HeldKey control(VK_CONTROL);
    // With Ctrl held as well, the key is left for others to handle.
    EXPECT_FALSE(Tab());
  }
  window.SetFocusControl(Probe::AddTo(*below, 20, {}));
  EXPECT_TRUE(Tab());
  // From a nested control that is no tab stop, Tab is still consumed but ends with no focus at
  // all.
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
}

TEST_F(InputTest, LeavingAndDeactivationEndHoverAndPress) {
  mouse.Move({150, 150});
  mouse.Leave();
  // The point -1,-1 lies outside any control and tells the probe that the pointer has left.
  EXPECT_EQ(above->last_point, CPoint(-1, -1));
  EXPECT_EQ(manager.GetHoverControl(), nullptr);

  mouse.Press({150, 150});
  window.SendMessageW(WM_NCACTIVATE, FALSE);
  // Losing the activation completes the press with a release, so the control is not left in its
  // pressed state.
  EXPECT_THAT(above->calls(), ElementsAre("down", "up"));
  EXPECT_EQ(above->last_point, CPoint(-1, -1));
  EXPECT_FALSE(manager.IsCaptured());
}

TEST_F(InputTest, CaptureEndsWithTheActivationAndIsNotTakenFromAnotherWindow) {
  mouse.Press({80, 80});
  window.SendMessageW(WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // This release arrives after the capture has already ended.
  mouse.Release({80, 80});

  const TestWindow other;
  mouse.Press({20, 20});
  SetCapture(other.hwnd());
  mouse.Release({20, 20});
  // Another window has taken the capture during the press, and the release must not take it away.
  EXPECT_EQ(GetCapture(), other.hwnd());
}

TEST_F(InputTest, ControlCanKeepAMessageFromTheManager) {
  struct Greedy : Probe {
    using Probe::Probe;
    LRESULT OnWindowMessage(UINT message, WPARAM, LPARAM) override {
      return message == WM_LBUTTONDOWN;
    }
  };
  // The control is empty and so cannot be hit, yet it sees the message before the manager acts on
  // it.
  window.Add<Greedy>(12, {});
  mouse.Move({150, 150});
  EXPECT_EQ(manager.OnWindowMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(150, 150)), 0);
  EXPECT_THAT(above->calls(), IsEmpty());
}

TEST_F(InputTest, LaterButtonsDoNotUndoTheCursorOfTheControlUnderThePointer) {
  window.Add<VButton>(12, {200, 200, 300, 240});
  below->SetCursorEx(L"cross");
  // The second name does not replace the first: the cross is still the cursor expected below.
  below->SetCursorEx(L"pointer");
  mouse.Move({20, 20});
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
  mouse.Move({400, 400});
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(InputTest, TooltipCarriesTheTextOfTheControlUnderThePointer) {
  const auto text = [&] {
    // The question mark tells a query that nobody answered from a tooltip whose text is really
    // empty.
    wchar_t buffer[80] = L"?";
    TOOLINFOW tool{TTTOOLINFOW_V2_SIZE, 0, window.hwnd(), 0x521, {}, nullptr, buffer, 0, nullptr};
    SendMessageW(manager.GetToolTipWnd(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return CString(buffer);
  };
  below->SetTooltip(L"Actuation point");
  // The tooltip window is not made until a control first needs it.
  EXPECT_EQ(manager.GetToolTipWnd(), nullptr);
  mouse.Move({20, 20});
  EXPECT_EQ(text(), L"Actuation point");
  EXPECT_EQ(manager.GetTooltipCtrlID(), 10);
  const HWND tooltip = manager.GetToolTipWnd();
  wchar_t class_name[32] = L"";
  GetClassNameW(tooltip, class_name, 32);
  EXPECT_STREQ(class_name, L"tooltips_class32");
  EXPECT_EQ(GetWindow(tooltip, GW_OWNER), window.hwnd());
  EXPECT_TRUE(GetWindowLongW(tooltip, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindowLongW(tooltip, GWL_STYLE) & (TTS_ALWAYSTIP | TTS_NOPREFIX),
            TTS_ALWAYSTIP | TTS_NOPREFIX);
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 256);
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTIPBKCOLOR, 0, 0), 0xF5F5F5);
  mouse.Move({400, 400});
  // On empty ground the tooltip window stays, but its text and the control's ID are cleared.
  EXPECT_EQ(text(), L"");
  EXPECT_EQ(manager.GetTooltipCtrlID(), 0);
}

TEST_F(InputTest, PositionRules) {
  // The range is 10 to 111. Mode 0 counts from the start, dropping the fraction (10 + 7 = 17), or
  // from the end (111 - 7 = 104). Mode 1 counts from the middle, 60, up to 63 or down to 57. Mode
  // 2 takes percent: 50 gives 10 + 50.5, cut to 60, and 150 stops at the end. Mode 3 gives 0.
  const std::pair<ZK_POSITION_ITEM, int> cases[] = {
      {{0, FALSE, 7.9f}, 17}, {{0, TRUE, 7}, 104},    {{1, FALSE, 3}, 63}, {{1, TRUE, 3}, 57},
      {{2, FALSE, 50}, 60},   {{2, FALSE, 150}, 111}, {{3, FALSE, 5}, 0},
  };
  for (const auto& [rule, expected] : cases) {
    EXPECT_EQ(below->PositionItem2Value(rule, 10, 111), expected) << rule.mode;
  }
}

}  // namespace
}  // namespace Vok::test
