/*
 * Checks dialogs and popups from creation to destruction: modal results, size limits, layout
 * calls, the tooltip, the balloon and the link from a popup to the control that opened it. The
 * dialog tests use the window of ControlTest or make dialogs owned by it; PopupTest adds a popup
 * that records its layouts and position changes. Several tests delete an object inside its own
 * message handling, or destroy a window whose object lives on, so they watch lifetimes and handles
 * separately. Creation itself causes layouts, which is why the recorded sizes are cleared before a
 * step is measured.
 */
#include <vok/dialog.h>
#include <vok/popup_wnd.h>

#include "support/control_test.h"
#include "support/probe.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Not;

constexpr CRect kPlace(100, 100, 300, 200);

using DialogTest = ControlTest;

TEST_F(DialogTest, ModalDialogReturnsItsResultAndFreesItsControls) {
  const std::pair<void (VDialog::*)(), UINT> cases[] = {{&VDialog::DoOK, IDOK},
                                                        {&VDialog::DoCancel, IDCANCEL},
                                                        {&VDialog::DoClose, IDCANCEL},
                                                        {&VDialog::DoYes, IDYES},
                                                        {&VDialog::DoNo, IDNO}};
  // One object goes through all five rounds, so ShowModal must leave it fit for another Create.
  VDialog dialog;
  for (const auto& [close, result] : cases) {
    ASSERT_TRUE(dialog.Create(window.hwnd(), L"", WS_POPUP | WS_CAPTION, 0, kPlace));
    EXPECT_EQ(dialog.GetStyle() & WS_CAPTION, 0u);
    // The button gives the dialog something to free; the list must be empty once ShowModal
    // returns.
    dialog.CreateControl(L"VButton", 10, {0, 0, 50, 20});
    (dialog.*close)();
    // The dialog was already told to close before the loop began, so ShowModal has to return that
    // stored result instead of waiting for input.
    EXPECT_EQ(dialog.ShowModal(), result);
    EXPECT_THAT(*dialog.GetControls(), IsEmpty());
    EXPECT_TRUE(window.IsWindowEnabled());
  }
}

TEST_F(DialogTest, HeapDialogMayDeleteItselfWhenAClickDestroysIt) {
  struct SelfOwned : VDialog {
    // The click destroys the window from inside its own notification, and the destruction reaches
    // PostNcDestroy, which deletes the object while the mouse message is still being handled.
    LRESULT OnMessage(UINT, UINT, WPARAM, LPARAM) override { return DestroyWindow(); }
    int PostNcDestroy() override {
      delete this;
      return 1;
    }
  };
  auto* dialog = new SelfOwned;
  // Must be taken while the object exists, since after the click it is the one way left to ask
  // about it.
  const detail::LifeWatch alive = dialog->Watch();
  Mouse own_mouse(dialog->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, 0, kPlace));
  dialog->CreateControl(L"VButton", 10, {0, 0, 50, 20});
  own_mouse.Click({5, 5});
  EXPECT_FALSE(alive);
}

TEST_F(DialogTest, SizeLimitsAndChildMessagesAreAnswered) {
  window.manager().SetWindowMixSize(300, 0);
  window.manager().SetWindowMaxSize(0, 700);
  // The fields are reserved, maximised size, maximised position, smallest and largest tracking
  // size. A limit of 0 leaves the system's value alone: a minimum of (300, 0) over (3, 4) gives
  // (300, 4), and a maximum of (0, 700) over (5, 6) gives (5, 700).
  MINMAXINFO limits{{}, {1, 2}, {}, {3, 4}, {5, 6}};
  window.SendMessageW(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(CPoint(limits.ptMinTrackSize), CPoint(300, 4));
  EXPECT_EQ(CPoint(limits.ptMaxTrackSize), CPoint(5, 700));
  EXPECT_EQ(CPoint(limits.ptMaxSize), CPoint(1, 700));

  struct Child : Scoped<> {
    LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
      // The parent hands a WM_COMMAND to the child named in lParam as message 0x2111 and returns
      // the child's answer, so 41 comes back as 42.
      return message == 0x2111 ? wparam + 1 : VWindow::OnWindowMessage(message, wparam, lparam);
    }
  } child;
  const HWND handle = child.Create(window.hwnd(), L"", WS_CHILD, 0, {});
  EXPECT_EQ(window.SendMessageW(WM_COMMAND, 41, reinterpret_cast<LPARAM>(handle)), 42);
}

TEST_F(DialogTest, LaysOutOnlyAClientAreaOfMoreThanAPixelAndTogglesTheMaximisedState) {
  struct Sized : Scoped<VDialog> {
    void UISize(CRect client) override { sizes.push_back(client.Size()); }
    std::vector<CSize> sizes;
  } dialog;
  ASSERT_TRUE(dialog.Create(window.hwnd(), L"", WS_POPUP | WS_VISIBLE, 0, kPlace));
  dialog.sizes.clear();
  for (const CSize size : {CSize(150, 80), CSize(1, 80), CSize(150, 1)}) {
    dialog.MoveWindow(100, 100, size.cx, size.cy);
  }
  // Each alone would also accept an empty list, so the first matcher makes sure that the 150 by 80
  // layout took place. The sizes with a side of 1 must add nothing.
  EXPECT_THAT(dialog.sizes, AllOf(Not(IsEmpty()), Each(CSize(150, 80))));

  dialog.OnMaximize();
  EXPECT_TRUE(IsZoomed(dialog.GetSafeHwnd()));
  dialog.OnMaximize();
  EXPECT_FALSE(IsZoomed(dialog.GetSafeHwnd()));
  dialog.sizes.clear();
  dialog.OnMinimize();
  EXPECT_TRUE(dialog.IsIconic());
  EXPECT_THAT(dialog.sizes, IsEmpty());
}

bool TooltipClassIsRedirected() {
  ACTCTX_SECTION_KEYED_DATA found{};
  found.cbSize = sizeof found;
  // Searches the activation context that is active on the calling thread at this moment, so the
  // answer depends on when it is asked. With flags of 0 no context handle is returned and there is
  // nothing to release.
  return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION,
                                  L"tooltips_class32", &found);
}

// Wine serves both versions from one module, so only the way the class is looked up can be seen.
TEST_F(DialogTest, TheTooltipAsksForVersionSixAlthoughTheHostHasNoManifest) {
  // The hook is a plain callback without captures, so it can reach the result only through a
  // static. The separate assignment below resets it when the test is repeated in one process.
  static bool redirected;
  redirected = false;
  struct Spy {
    static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
      // Runs while a window is being created, which is when the class name is looked up. The
      // result is accumulated, so one redirected creation is enough.
      redirected |= code == HCBT_CREATEWND && TooltipClassIsRedirected();
      return CallNextHookEx(nullptr, code, wparam, lparam);
    }
  };
  const HHOOK hook = SetWindowsHookExW(WH_CBT, Spy::Hook, nullptr, GetCurrentThreadId());
  window.manager().SetTooltip(L"Actuation point", CRect());
  UnhookWindowsHookEx(hook);
  EXPECT_NE(window.manager().GetToolTipWnd(), nullptr);
  EXPECT_TRUE(redirected);
  // The context must be switched off again afterwards, or later windows of the host on this thread
  // would get the redirected class too.
  EXPECT_FALSE(TooltipClassIsRedirected());
}

TEST_F(DialogTest, BalloonHangsUnderAControlAndHidesOnlyForItsKey) {
  PaintManager& manager = window.manager();
  const POINT point = window.GetAirBladderPoint(window.Add<Probe>(10, {100, 10, 200, 50}), 1);
  EXPECT_EQ(CPoint(point), CPoint(190, 90));
  // A point whose x is 0 is refused and no balloon is made, so the show request below has nothing
  // to act on and returns 0 as well.
  EXPECT_EQ(window.SetAirBladderMsg(L"Tip", {0, 90}, AIRBLADDER_TYPE_STICKY), 0);
  EXPECT_EQ(manager.ShowAirBladder(SW_SHOW, 0), 0);

  EXPECT_EQ(window.SetAirBladderMsg(L"Tip", point, AIRBLADDER_TYPE_STICKY), 1);
  const HWND balloon = FindWindowW(L"VWindow", L"AirBladder Window");
  CRect place;
  ASSERT_TRUE(GetWindowRect(balloon, &place));
  // The balloon starts 25 pixels left of its point, 190 - 25 = 165, the same offset that mode 3
  // has in the balloon's own tests.
  EXPECT_EQ(place.TopLeft(), CPoint(165, 90));
  // Showing stores the key 7. A hide request with key 5 is ignored and one with 7 takes effect.
  manager.ShowAirBladder(SW_SHOW, 7);
  manager.ShowAirBladder(SW_HIDE, 5);
  EXPECT_TRUE(IsWindowVisible(balloon));
  manager.ShowAirBladder(SW_HIDE, 7);
  EXPECT_FALSE(IsWindowVisible(balloon));
}

class PopupTest : public ControlTest {
 protected:
  // Records what the popup is told, then lets the base class do its work, so counting does not
  // change the behaviour.
  struct Popup : Scoped<VPopupWnd> {
    void UISize(CRect client) override { sizes.push_back(client.Size()); }
    int OnWindowPosChanged(WINDOWPOS* position) override {
      ++position_changes;
      return VPopupWnd::OnWindowPosChanged(position);
    }
    std::vector<CSize> sizes;
    int position_changes = 0;
  };

  PopupTest() { popup.Create(window.hwnd(), L"", WS_POPUP | WS_VISIBLE, WS_EX_LAYERED, kPlace); }

  Popup popup;
};

TEST_F(PopupTest, ResizeIsAnnouncedOnceAndTheEchoEndsThere) {
  popup.sizes.clear();
  popup.position_changes = 0;
  popup.MoveWindow(100, 100, 150, 80);
  // The hook sends WM_SIZE and calls OnSize; the default procedure sends WM_SIZE once more.
  EXPECT_EQ(popup.sizes, std::vector(3, CSize(150, 80)));
  // The hook may cause one further change of its own. If each change led to another, the count
  // would pass 2.
  EXPECT_LE(popup.position_changes, 2);
}

TEST_F(PopupTest, ClosesWhenAnotherWindowIsActivatedAndKeepsItsControlsUntilItIsDeleted) {
  // The fixture asked for WS_EX_LAYERED, so creation replaces the extended style instead of adding
  // to it.
  EXPECT_EQ(popup.GetExStyle(), DWORD{WS_EX_TOOLWINDOW});
  VControl* button = popup.CreateControl(L"VButton", 10, {0, 0, 50, 20});
  EXPECT_TRUE(button->IsParentVisible());
  // Delivers what creation has queued, to show that the popup stays open until another window
  // becomes active.
  PumpMessages();
  ASSERT_NE(popup.GetSafeHwnd(), nullptr);
  SetActiveWindow(window.hwnd());
  PumpMessages();
  EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
  // The controls belong to the object, not to the window, so the pointer stays valid and can still
  // be laid out without a handle.
  EXPECT_EQ(popup.GetControl(10), button);
  button->SetRect(0, 0, 10, 10);
}

TEST_F(PopupTest, ReportsToTheControlThatOpenedIt) {
  struct Opener : Probe {
    using Probe::Probe;
    LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM) override {
      return id + code + wparam;
    }
  };
  EXPECT_EQ(popup.SendMessageToParent(22, 100, 0), 0);
  popup.SetParent(window.Add<Opener>(10, {}));
  // The opener adds up what it receives: 22 + 100 + 0 = 122.
  EXPECT_EQ(popup.SendMessageToParent(22, 100, 0), 122);

  // Deletes the opener while the popup still refers to it. The popup must notice and answer 0
  // instead of calling a dead control.
  window.manager().ClearControls();
  ASSERT_EQ(popup.GetParent(), nullptr);
  EXPECT_EQ(popup.SendMessageToParent(22, 100, 0), 0);
}

TEST_F(PopupTest, TranslucencyCutsOutTheColourKey) {
  popup.SetupBackTranslucent();
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(popup.GetSafeHwnd(), &key, nullptr, &flags));
  EXPECT_EQ(key, 0xF1F1F1u);
  EXPECT_EQ(flags, DWORD{LWA_COLORKEY});
}

}  // namespace
}  // namespace Vok::test
