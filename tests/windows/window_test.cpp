#include <vok/window.h>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/leak_checked_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr UINT kPing = WM_APP + 1;
constexpr CRect kPlace(200, 150, 600, 450);

// A host may take the form without a menu by its address.
const auto kCreateWithoutMenu =
    static_cast<HWND (VWindow::*)(HWND, LPCWSTR, DWORD, DWORD, CRect)>(&VWindow::Create);

/// Records what reaches it, and closes on request as the library's windows do.
class Probe : public VWindow {
 public:
  using VWindow::MakeToolWindow;

  LPCWSTR GetWindowClassName() const override { return super ? L"ProbeEdit" : L"VWindow"; }
  LPCWSTR GetSuperClassName() const override { return super; }
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    messages.push_back(message);
    if (message == WM_USERCLOSEWINDOW) {
      return PostMessageW(WM_CLOSE, wparam, lparam);
    }
    const auto alive = Watch();
    if (message == hooked_message) {
      const auto action = hook;  // It may replace itself or delete the probe.
      action();
    }
    return alive ? VWindow::OnWindowMessage(message, wparam, lparam) : 1;
  }
  int PreTranslateMessage(MSG* message) override { return message->message == consumed_message; }
  int OnInitDialog() override { return ++inits; }
  void OnDestroyMessage(HWND window) override { destroyed = GetSafeHwnd() ? nullptr : window; }

  HWND Open(HWND owner = nullptr, CRect rect = kPlace, DWORD style = WS_POPUP) {
    return (this->*kCreateWithoutMenu)(owner, L"Probe", style, 0, rect);
  }
  void On(UINT message, std::function<void()> action) {
    hooked_message = message;
    hook = std::move(action);
  }

  LPCWSTR super = nullptr;
  UINT consumed_message = ~0u;
  UINT hooked_message = ~0u;
  std::function<void()> hook;
  std::vector<UINT> messages;
  int inits = 0;
  HWND destroyed = nullptr;
};

class WindowTest : public LeakCheckedTest {
 protected:
  WindowTest() { owner.Open(nullptr, kPlace, WS_POPUP | WS_VISIBLE); }

  Scoped<Probe> owner;
  Scoped<Probe> window;
};

TEST_F(WindowTest, IsBoundFromNcCreateToNcDestroyAndCanBeCreatedAgain) {
  const HWND handle = window.Create(owner.GetSafeHwnd());
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(window.messages.front(), UINT{WM_NCCREATE});
  EXPECT_EQ(ScreenRectOf(window), CRect(0, 0, 800, 600));
  CString name;
  window.GetWindowTextW(name);
  EXPECT_EQ(name, L"ZKClient");

  EXPECT_EQ(window.Create(nullptr), handle);
  EXPECT_EQ(window.inits, 1);
  EXPECT_EQ(window.GetParentHwnd(), owner.GetSafeHwnd());

  window.DestroyWindow();
  EXPECT_EQ(window.destroyed, handle);
  EXPECT_THAT(window.messages, Contains(WM_DESTROY));
  EXPECT_THAT(window.messages, Not(Contains(WM_NCDESTROY)));

  EXPECT_NE(window.Open(), nullptr);
  EXPECT_EQ(window.inits, 2);
}

TEST_F(WindowTest, OnlyARefusedWindowStillGetsOnInitDialog) {
  window.super = L"No such class";
  EXPECT_EQ(window.Open(), nullptr);
  EXPECT_EQ(window.inits, 0);

  window.super = nullptr;
  EXPECT_EQ(window.Open(nullptr, kPlace, WS_CHILD), nullptr);
  EXPECT_EQ(window.inits, 1);
}

TEST_F(WindowTest, ASuperclassOfALibraryClassIsRefused) {
  window.super = L"Edit";
  ASSERT_NE(window.Open(), nullptr);  // ProbeEdit now runs on the library's procedure.
  window.DestroyWindow();
  // Their messages would come back to the library's procedure for ever.
  for (const LPCWSTR super : {L"VWindow", L"ProbeEdit"}) {
    SCOPED_TRACE(testing::Message() << super);
    Scoped<Probe> probe;
    probe.super = super;
    EXPECT_EQ(probe.Open(), nullptr);
    EXPECT_EQ(probe.inits, 0);
  }
}

TEST_F(WindowTest, CallsWithoutAWindowDoNothing) {
  CRect rect(1, 2, 3, 4);
  CString text = L"kept";
  window.GetWindowTextW(text);
  EXPECT_EQ(text, L"kept");
  EXPECT_EQ(window.GetWindowTextLengthW(), -1);
  EXPECT_EQ(window.ClientToScreen(&rect), 0);
  EXPECT_EQ(rect, CRect(1, 2, 3, 4));
  EXPECT_EQ(window.ShowModal(SW_SHOW), ~0u);
  // With a null handle the system would act on the thread instead.
  EXPECT_EQ(window.PostMessageW(kPing), 0);
  EXPECT_EQ(window.SetTimer(1, 10), 0u);
  owner.SetFocus();
  EXPECT_EQ(window.SetFocus(), nullptr);
  EXPECT_EQ(GetFocus(), owner.GetSafeHwnd());
}

TEST_F(WindowTest, ConvertsRectanglesAndModifiesStyles) {
  CRect rect(1, 2, 30, 40);
  EXPECT_NE(owner.ClientToScreen(&rect), 0);
  EXPECT_EQ(rect, CRect(201, 152, 230, 190));
  EXPECT_NE(owner.ScreenToClient(&rect), 0);
  EXPECT_EQ(rect, CRect(1, 2, 30, 40));

  EXPECT_EQ(owner.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED), 1);
  EXPECT_EQ(owner.ModifyStyle(WS_BORDER, WS_BORDER, SWP_FRAMECHANGED), 0);
  owner.GetClientRect(&rect);
  EXPECT_EQ(rect.Width(), kPlace.Width() - 2);
}

TEST_F(WindowTest, DroppingTheFrameGivesItsRoomToTheClientAreaWithoutAResize) {
  window.On(WM_CREATE, [&] { window.MakeToolWindow(); });
  window.Create(nullptr, L"", WS_OVERLAPPEDWINDOW, WS_EX_ACCEPTFILES, kPlace);
  EXPECT_EQ(window.GetStyle() & (WS_CAPTION | WS_THICKFRAME | 0x06000008), 0x06000008u);
  EXPECT_EQ(window.GetExStyle(), DWORD{WS_EX_TOOLWINDOW});
  CRect client;
  window.GetClientRect(&client);
  EXPECT_EQ(client.Size(), kPlace.Size());
  EXPECT_THAT(window.messages, Not(Contains(WM_SIZE)));
}

TEST_F(WindowTest, AWindowOutlivesItsObjectWithItsOwnProcedure) {
  for (const LPCWSTR super : {LPCWSTR{}, L"Edit"}) {
    auto probe = std::make_unique<Probe>();
    probe->super = super;
    const HWND handle = probe->Open();
    EXPECT_EQ(super ? GetPropW(handle, L"Control")
                    : reinterpret_cast<void*>(GetWindowLongPtrW(handle, GWLP_USERDATA)),
              static_cast<VWindow*>(probe.get()));
    probe.reset();

    EXPECT_EQ(GetWindowLongPtrW(handle, GWLP_USERDATA), 0);
    EXPECT_EQ(GetPropW(handle, L"Control"), nullptr);
    EXPECT_EQ(SendMessageW(handle, EM_GETLINECOUNT, 0, 0), super ? 1 : 0);
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(handle));
  }
}

TEST_F(WindowTest, MayBeDeletedWhileItIsCreated) {
  auto* probe = new Probe;
  HWND handle = nullptr;
  probe->On(WM_CREATE, [&] {
    handle = probe->GetSafeHwnd();
    delete probe;
  });
  EXPECT_EQ(probe->Open(), nullptr);
  EXPECT_TRUE(DestroyWindow(handle));
}

TEST_F(WindowTest, ModalLoopsReturnThePostedResultAndGiveTheOwnerBack) {
  for (const bool disables_owner : {true, false}) {
    window.Open(owner.GetSafeHwnd());
    window.On(kPing, [&] {
      EXPECT_TRUE(window.IsWindowVisible());
      EXPECT_EQ(!owner.IsWindowEnabled(), disables_owner);
      window.On(WM_DESTROY, [&] { EXPECT_TRUE(owner.IsWindowEnabled()); });
      window.PostMessageW(WM_USERCLOSEWINDOW, IDYES);
    });
    window.consumed_message = kPing + 1;
    window.PostMessageW(kPing + 1);
    window.PostMessageW(kPing);

    EXPECT_EQ(disables_owner ? window.ShowModal(SW_SHOW) : window.ShowModal2(SW_SHOW), 6u);
    EXPECT_EQ(GetFocus(), owner.GetSafeHwnd());
    EXPECT_THAT(window.messages, Not(Contains(kPing + 1)));
  }
}

TEST_F(WindowTest, ASentCloseEndsTheModalLoopWithZero) {
  window.Open(owner.GetSafeHwnd());
  window.On(kPing, [&] { window.SendMessageW(WM_CLOSE, IDYES); });
  window.PostMessageW(kPing);
  EXPECT_EQ(window.ShowModal(SW_SHOW), 0u);
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(WindowTest, QuitEndsTheModalLoopAndIsPostedAgain) {
  window.Open(owner.GetSafeHwnd());
  PostQuitMessage(3);
  EXPECT_EQ(window.ShowModal(SW_SHOW), 0u);
  EXPECT_TRUE(owner.IsWindowEnabled());
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    DispatchMessageW(&message);
  }
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 3u);
}

TEST_F(WindowTest, MayBeDeletedInsideItsModalLoop) {
  auto* probe = new Probe;
  const HWND handle = probe->Open(owner.GetSafeHwnd());
  probe->On(WM_CLOSE, [probe] { delete probe; });
  probe->PostMessageW(WM_USERCLOSEWINDOW, IDNO);
  EXPECT_EQ(probe->ShowModal(SW_SHOW), 7u);
  EXPECT_TRUE(owner.IsWindowEnabled());
  DestroyWindow(handle);
}

TEST_F(WindowTest, CentresOnItsOwnerAndStaysInTheWorkArea) {
  CRect work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const auto centred = [&](int width, int height) {
    window.MoveWindow(0, 0, width, height);
    window.CenterWindow(nullptr);
    return ScreenRectOf(window).TopLeft();
  };
  window.Open(owner.GetSafeHwnd());

  EXPECT_EQ(centred(101, 50), CPoint(350, 275));
  EXPECT_EQ(centred(work.Width() + 2, 50), CPoint(work.left, 275));
  owner.MoveWindow(work.right - 40, work.bottom - 40, 40, 40);
  EXPECT_EQ(centred(200, 100), work.BottomRight() - CPoint(200, 100));
  owner.ShowWindow(SW_HIDE);
  EXPECT_EQ(centred(200, 100), work.CenterPoint() - CPoint(100, 50));
}

TEST_F(WindowTest, AChildCentresOnItsParentOrOnASibling) {
  Scoped<Probe> sibling;
  sibling.Open(owner.GetSafeHwnd(), {20, 20, 120, 80}, WS_CHILD);
  window.Open(owner.GetSafeHwnd(), {0, 0, 40, 20}, WS_CHILD);
  window.CenterWindow(nullptr);
  EXPECT_EQ(ScreenRectOf(window).CenterPoint(), kPlace.CenterPoint());
  window.CenterWindow(&sibling);
  EXPECT_EQ(ScreenRectOf(window).CenterPoint(), ScreenRectOf(sibling).CenterPoint());
}

TEST_F(WindowTest, BringToTopRestoresAndActivates) {
  window.Open();
  window.ShowWindow(SW_MINIMIZE);
  window.BringToTop();
  EXPECT_FALSE(window.IsIconic());
  EXPECT_EQ(GetForegroundWindow(), window.GetSafeHwnd());
}

}  // namespace
}  // namespace Vok::test
