#include <vok/basic/area.h>
#include <vok/panel.h>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

// A host may take the one-argument form by its address.
const auto kSetVisible = static_cast<void (VControl::*)(int)>(&VControl::SetVisible);

class ControlBaseTest : public ControlTest {
 protected:
  /// What the window would repaint now, after a paint that left nothing to do.
  CRect Invalidated() {
    CRect rect;
    GetUpdateRect(window.hwnd(), &rect, FALSE);
    return rect;
  }
  void PaintAndForget() {
    window.Paint();
    window.repaints();
  }

  PaintManager& manager = window.manager();
  Probe* probe = window.Add<Probe>(10, {10, 10, 50, 50});
};

TEST_F(ControlBaseTest, SettersAskForARepaintOnlyForAChangeThatCanBeSeen) {
  PaintAndForget();
  probe->SetRect(100, 100, 40, 40);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  EXPECT_EQ(Invalidated(), CRect(10, 10, 140, 140));
  EXPECT_EQ(probe->GetRect(), CRect(100, 100, 140, 140));
  PaintAndForget();

  probe->SetVisible(1);
  EXPECT_THAT(window.repaints(), IsEmpty());
  (probe->*kSetVisible)(0);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  probe->SetEnabled(0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_FALSE(probe->IsEnabled());
  probe->SetVisible(1, 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_TRUE(probe->IsVisible());
  probe->SetEnabled(1);
  probe->SetEnabled(1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
}

TEST_F(ControlBaseTest, TextSettersRepaintAsTheirKindAsks) {
  probe->SetTitle(L"Same");
  window.repaints();
  probe->SetTitle(L"Same");
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  probe->SetAlignment(DT_LEFT);
  probe->SetVAlignment(DT_VCENTER);
  probe->SetAlignment(DT_LEFT, DT_VCENTER);
  probe->SetFont(L"Other", 30, Gdiplus::FontStyleBold);
  probe->SetTextColor(0xFF102030);
  EXPECT_THAT(window.repaints(), IsEmpty());
  probe->SetVAlignment(DT_BOTTOM);
  UINT horizontal = 9, vertical = 9;
  probe->GetAlignment(horizontal, vertical);
  EXPECT_EQ(horizontal, UINT{DT_LEFT});
  EXPECT_EQ(vertical, UINT{DT_BOTTOM});
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
}

TEST_F(ControlBaseTest, MissingImageKeepsThePreviousOne) {
  WriteSkinStrip(L"base_strip.png", {6, 4}, {0xFF102030, 0xFF405060});
  EXPECT_EQ(probe->SetImage(L"base_strip.png", 2), 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  EXPECT_EQ(probe->SetImage(L"no_such_strip.png", 1), 0);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(probe->GetImageSize(), CSize(6, 4));

  Probe orphan(nullptr, 20, {});
  EXPECT_EQ(orphan.SetImage(L"base_strip.png", 2), 0);
  EXPECT_EQ(orphan.GetFontFamily(L"Tahoma"), nullptr);
}

TEST_F(ControlBaseTest, GdiFontAddsBoldToTheStockWeightAndTakesItalicAndUnderline) {
  LOGFONTW stock{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
  struct Expected {
    int style;
    LONG weight;
    BYTE italic;
    BYTE underline;
  };
  const Expected cases[] = {
      {Gdiplus::FontStyleBold, stock.lfWeight + 700, 0, 0},
      {Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline, stock.lfWeight, 1, 1},
      {Gdiplus::FontStyleStrikeout, stock.lfWeight, 0, 0},
  };
  for (const auto& [style, weight, italic, underline] : cases) {
    probe->SetFontStyle(static_cast<Gdiplus::FontStyle>(style));
    probe->ClearGDIFont();
    LOGFONTW font{};
    GetObjectW(probe->GetGDIFont(), sizeof(font), &font);
    EXPECT_EQ(font.lfWeight, weight) << style;
    EXPECT_EQ(font.lfItalic, italic) << style;
    EXPECT_EQ(font.lfUnderline, underline) << style;
    EXPECT_EQ(font.lfStrikeOut, 0) << style;
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET) << style;
  }
}

TEST_F(ControlBaseTest, HiddenOrDeafControlTakesNoEvent) {
  using Dispatch = int (VControl::*)(UINT, CPoint);
  const Dispatch mouse_events[] = {
      &VControl::OnMouseMove,     &VControl::OnLButtonDown, &VControl::OnLButtonUp,
      &VControl::OnLButtonDblClk, &VControl::OnRButtonDown, &VControl::OnRButtonUp,
      &VControl::OnRButtonDblClk,
  };
  for (const bool hidden : {true, false}) {
    probe->SetVisible(!hidden);
    probe->SetRresponse(hidden);
    for (const Dispatch dispatch : mouse_events) {
      EXPECT_EQ((probe->*dispatch)(MK_LBUTTON, {20, 20}), 0);
    }
    EXPECT_EQ(probe->OnScroll(1, 1, {20, 20}), 0);
    EXPECT_EQ(probe->OnKeyDown('A', 1, 0), 0);
    EXPECT_THAT(probe->calls(), IsEmpty());
  }
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
}

TEST_F(ControlBaseTest, KeyDispatchTakesTheHotkeyAndReportsEveryKeyWhenAsked) {
  struct Hotkeyed : VControl {
    Hotkeyed(VObject* parent, UINT id, CRect rect, int visible)
        : VControl(parent, id, rect, visible, 1, 1) {
      hotkey_ = 'S';
      hotkey_modifiers_ = VK_CONTROL;
      notify_keys_ = 1;
    }
    void DrawControl(HDC&, CRect) override {}
  };
  auto* control = window.Add<Hotkeyed>(20, {});
  EXPECT_EQ(control->OnKeyDown('S', 1, VK_CONTROL), 1);
  EXPECT_EQ(control->OnKeyDown('S', 1, 0), 0);
  EXPECT_EQ(control->OnKeyDown('Q', 1, VK_CONTROL), 0);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(20, NOTIFY_KEYDOWN, 'S', VK_CONTROL),
                                                  Notified(20, NOTIFY_KEYDOWN, 'S', 0),
                                                  Notified(20, NOTIFY_KEYDOWN, 'Q', VK_CONTROL)));
  EXPECT_EQ(control->OnKeyUp('S', 1, VK_CONTROL), 0);
}

TEST_F(ControlBaseTest, RemovingTheFocusControlLeavesTheWindowWithoutOne) {
  Probe* nested = Probe::AddTo(*probe, 20, {20, 20, 30, 30});
  window.SetFocusControl(nested);
  nested->calls();
  probe->RemoveControl(nested);
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
  EXPECT_EQ(probe->GetControl(20), nullptr);

  window.SetFocusControl(probe);
  EXPECT_THAT(probe->calls(), ElementsAre("focus"));
  manager.RemoveControl(probe);
  EXPECT_EQ(manager.GetFocusControl(), nullptr);
  EXPECT_EQ(window.GetControl(10), nullptr);
}

TEST_F(ControlBaseTest, ParentsDecideVisibility) {
  auto* panel = window.Add<VPanel>(11, {100, 100, 200, 200});
  Probe* nested = Probe::AddTo(*panel, 20, {110, 110, 120, 120});
  Probe orphan(nullptr, 21, {});
  EXPECT_TRUE(probe->IsParentVisible());
  EXPECT_TRUE(nested->IsParentVisible());
  EXPECT_FALSE(orphan.IsParentVisible());
  panel->SetVisible(0);
  EXPECT_FALSE(nested->IsParentVisible());
  EXPECT_TRUE(panel->IsParentVisible());
}

TEST_F(ControlBaseTest, ClassNamesCompareExactly) {
  EXPECT_STREQ(probe->GetClassNameW(), L"VControl");
  EXPECT_TRUE(probe->IsClass(L"VControl"));
  EXPECT_FALSE(probe->IsClass(L"vcontrol"));
  EXPECT_FALSE(probe->IsClass(nullptr));
  VObject nameless;
  EXPECT_FALSE(nameless.IsClass(L""));
  EXPECT_STREQ(static_cast<VObject&>(window).GetClassNameW(), L"VDialog");
}

TEST_F(ControlBaseTest, FactoryListsAndNames) {
  const CRect rect(0, 0, 10, 10);
  VControl* area = manager.CreateControl(kAreaList, &window, L"CArea", 30, rect, L"", 1, 0);
  VControl* control = manager.CreateControl(kControlList, &window, L"CArea", 31, rect, L"", 1, 0);
  VControl* loose = manager.CreateControl(2, &window, L"CArea", 32, rect, L"", 1, 0);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(window.GetControl(30), area);
  EXPECT_EQ(manager.GetControls()->back(), control);
  EXPECT_EQ(window.GetControl(32), nullptr);
  EXPECT_EQ(loose->GetManager(), &manager);
  EXPECT_TRUE(loose->IsEnabled());
  delete loose;
  for (const LPCWSTR name : {L"carea", L"", static_cast<LPCWSTR>(nullptr)}) {
    EXPECT_EQ(manager.CreateControl(kControlList, &window, name, 33, rect, L"", 1, 1), nullptr);
  }
  EXPECT_EQ(manager.GetControls()->size(), 2u);

  // Controls are searched before areas, and removing looks among the controls only.
  VControl* twin = manager.CreateControl(kControlList, &window, L"CArea", 30, rect, L"", 1, 1);
  EXPECT_EQ(manager.GetControl(30), twin);
  manager.RemoveControl(area);
  manager.RemoveControl(twin);
  EXPECT_EQ(manager.GetControl(30), area);
}

TEST_F(ControlBaseTest, ManagerAnswersSizeLimitsAndReflectsChildMessages) {
  MINMAXINFO limits{};
  limits.ptMaxTrackSize = limits.ptMaxSize = {900, 800};
  manager.SetWindowMixSize(120, 0);
  EXPECT_EQ(manager.OnWindowMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)), 1);
  EXPECT_EQ(limits.ptMinTrackSize.x, 120);
  EXPECT_EQ(limits.ptMinTrackSize.y, 0);
  EXPECT_EQ(limits.ptMaxTrackSize.x, 900);
  EXPECT_EQ(limits.ptMaxSize.y, 800);
  manager.SetWindowMaxSize(0, 300);
  manager.OnWindowMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMaxTrackSize.x, 900);
  EXPECT_EQ(limits.ptMaxTrackSize.y, 300);
  EXPECT_EQ(limits.ptMaxSize.y, 300);

  struct Seen {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  static std::vector<Seen> seen;
  struct Child {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
      if (message >= 0x2000) {
        seen.push_back({message, wparam, lparam});
        return 77;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    }
  };
  WNDCLASSW child_class{};
  child_class.lpfnWndProc = Child::Proc;
  child_class.lpszClassName = L"VokReflectionChild";
  RegisterClassW(&child_class);
  const HWND child = CreateWindowExW(0, L"VokReflectionChild", L"", WS_CHILD, 0, 0, 10, 10,
                                     window.hwnd(), nullptr, nullptr, nullptr);
  const auto lparam = reinterpret_cast<LPARAM>(child);
  EXPECT_EQ(manager.OnWindowMessage(WM_COMMAND, 0x03000005, lparam), 77);
  EXPECT_EQ(manager.OnWindowMessage(WM_CTLCOLOREDIT, 0x1234, lparam), 77);
  EXPECT_EQ(manager.OnWindowMessage(WM_COMMAND, 0x03000005, 0), 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, 0x2111u);
  EXPECT_EQ(seen[0].wparam, WPARAM{0x03000005});
  EXPECT_EQ(seen[0].lparam, lparam);
  EXPECT_EQ(seen[1].message, UINT{WM_CTLCOLOREDIT + 0x2000});
  DestroyWindow(child);
  UnregisterClassW(L"VokReflectionChild", nullptr);
  seen.clear();
}

TEST_F(ControlBaseTest, PaintNeedsSomethingToUpdateAndAWindowThatIsNotMinimised) {
  window.Paint();
  const int renders = probe->renders;
  EXPECT_EQ(manager.OnPaint(), 0);
  window.ShowWindow(SW_MINIMIZE);
  probe->UpdateControl(1, 1);
  EXPECT_EQ(manager.OnPaint(), 1);
  EXPECT_EQ(probe->renders, renders);
  window.ShowWindow(SW_RESTORE);
  window.Paint();
  EXPECT_EQ(probe->renders, renders + 1);
}

TEST_F(ControlBaseTest, BalloonIsHiddenOnlyWithTheKeyThatShowedIt) {
  EXPECT_EQ(manager.ShowAirBladder(SW_SHOW, 7), 0);
  manager.SetAirBladderMsg(L"Saved", {200, 200}, AIRBLADDER_TYPE_STICKY, AIRBLADDER_MODE_BELOW);
  const HWND balloon = FindWindowW(nullptr, L"AirBladder Window");
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(GetWindow(balloon, GW_OWNER), window.hwnd());
  manager.ShowAirBladder(SW_SHOWNOACTIVATE, 7);
  EXPECT_TRUE(IsWindowVisible(balloon));
  EXPECT_EQ(manager.ShowAirBladder(SW_HIDE, 5), 0);
  EXPECT_TRUE(IsWindowVisible(balloon));
  manager.ShowAirBladder(SW_HIDE, 7);
  EXPECT_FALSE(IsWindowVisible(balloon));
  manager.ShowAirBladder(SW_SHOWNOACTIVATE, 0);
  manager.ShowAirBladder(SW_HIDE, 0);
  EXPECT_FALSE(IsWindowVisible(balloon));
}

}  // namespace
}  // namespace Vok::test
