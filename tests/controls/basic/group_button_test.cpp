/*
 * Grouped buttons are created in a panel, a dialog, a popup and a menu, and the tests check that
 * checking one clears the others of its group, by click, by call or by the Space key.
 * ExpectExclusive does the work for one class in one parent, and ExpectExclusiveIn repeats it for
 * three classes in a host window. SetControlCheck sets a mark without touching the group, which
 * lets a test start from several checked buttons; SetCheck and a click reset the group. The last
 * tests look at notifications and drawn colours.
 */
#include <vok/basic/check_button.h>
#include <vok/basic/group_button.h>
#include <vok/manager.h>
#include <vok/menu.h>
#include <vok/panel.h>
#include <vok/popup_wnd.h>

#include "core/drawing.h"
#include "support/control_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

using detail::GroupButton;

// Squares of 30 pixels with gaps of 10: slot 0 spans 10 to 40 and slot 4 spans 170 to 200, so five
// fit into the parents 300 wide.
constexpr CRect Slot(int index) {
  return RectAt(10 + 40 * index, 10, 30, 30);
}

class GroupButtonTest : public ControlTest {
 protected:
  /// Clicks through a group that has a button of another group and one of another class beside it.
  template <class Parent>
  void ExpectExclusive(Parent& parent, HWND hwnd, LPCWSTR class_name) {
    SCOPED_TRACE(testing::PrintToString(CString(class_name)));
    // Picks a class that differs from the tested one, for the fifth button.
    const LPCWSTR other =
        CString(class_name) == L"CRadioButton" ? L"CSelectButton" : L"CRadioButton";
    std::vector<GroupButton*> buttons;
    for (int i = 0; i < 5; ++i) {
      buttons.push_back(dynamic_cast<GroupButton*>(
          parent.CreateControl(i == 4 ? other : class_name, 10 + i, Slot(i), L"", 1, 1)));
      ASSERT_NE(buttons.back(), nullptr);
      // The fourth button differs in case alone, so the test also fixes that group names are
      // case-sensitive.
      buttons.back()->SetGroupName(i == 3 ? L"MODE" : L"mode");
      buttons.back()->SetControlCheck(1);
    }
    // One character for each button in order of creation, so a failure shows the whole group at
    // once.
    const auto checks = [&] {
      std::string text;
      for (const GroupButton* button : buttons) {
        text += button->GetCheck() ? 'x' : '-';
      }
      return text;
    };

    EXPECT_EQ(checks(), "xxxxx");
    Mouse(hwnd).Click(Slot(1).CenterPoint());
    // Buttons 0 and 2 lose their marks; button 3 has another group name and button 4 another
    // class, so both keep theirs throughout.
    EXPECT_EQ(checks(), "-x-xx");
    Mouse(hwnd).Click(Slot(2).CenterPoint());
    EXPECT_EQ(checks(), "--xxx");
    buttons[0]->SetCheck(1);
    EXPECT_EQ(checks(), "x--xx");
  }

  void ExpectExclusiveIn(detail::HostWindow& host) {
    for (const LPCWSTR name : {L"CRadioButton", L"CSelectButton", L"CColorButton"}) {
      ExpectExclusive(host, host.GetSafeHwnd(), name);
      // Removes the buttons of this class, since the next round uses the same slots and ids.
      host.GetPaintManager()->ClearControls();
    }
  }
};

TEST_F(GroupButtonTest, OneIsCheckedUnderAPanel) {
  for (const LPCWSTR name :
       {L"CRadioButton", L"CSelectButton", L"CColorButton", L"KeyLayerButton"}) {
    // A new panel is needed for each class because the call below removes it together with its
    // buttons.
    ExpectExclusive(*window.Add<VPanel>(5, {0, 0, 300, 100}), window.hwnd(), name);
    window.manager().ClearControls();
  }
}

TEST_F(GroupButtonTest, OneIsCheckedInADialog) {
  ExpectExclusiveIn(window);
}

TEST_F(GroupButtonTest, OneIsCheckedInAPopup) {
  Scoped<VPopupWnd> popup;
  ASSERT_TRUE(popup.Create(window.hwnd(), L"", WS_POPUP, 0, CRect(0, 0, 300, 100)));
  // The popup has a window of its own, so the clicks must go to its handle and not to that of the
  // test window.
  ExpectExclusiveIn(popup);
}

TEST_F(GroupButtonTest, OneIsCheckedInAMenu) {
  Scoped<MenuWnd> menu;
  ASSERT_TRUE(menu.Create(window.hwnd(), {0, 0}, WM_APP));
  ExpectExclusiveIn(menu);
}

TEST_F(GroupButtonTest, OnlyRadiosAndLayersUncheckInactiveMembers) {
  // The number is the check that a hidden or disabled member still has after another member resets
  // the group.
  const std::pair<LPCWSTR, int> kCases[] = {
      {L"CRadioButton", 0}, {L"KeyLayerButton", 0}, {L"CSelectButton", 1}, {L"CColorButton", 1}};
  auto* panel = window.Add<VPanel>(5, {0, 0, 300, 100});
  for (const auto& [name, kept] : kCases) {
    const auto add = [&](int visible, int enabled) {
      auto* button =
          static_cast<GroupButton*>(panel->CreateControl(name, 9, Slot(0), L"", visible, 1));
      button->SetEnabled(enabled);
      button->SetControlCheck(1);
      return button;
    };
    const GroupButton* hidden = add(0, 1);
    const GroupButton* disabled = add(1, 0);
    // The visible and enabled button makes the reset and reports success; the hidden and the
    // disabled one are then examined.
    EXPECT_EQ(add(1, 1)->ResetGroupCheck(), 1);
    EXPECT_EQ(hidden->GetCheck(), kept) << name;
    EXPECT_EQ(disabled->GetCheck(), kept) << name;
  }
  // A button without a parent has no group to reset and returns 0.
  EXPECT_EQ(CRadioButton(nullptr, 1, Slot(0), L"", 1, 1).ResetGroupCheck(), 0);
}

TEST_F(GroupButtonTest, SpaceChecksAFocusedRadioButResetsTheGroupOnlyOnAChange) {
  auto* first = window.Add<CRadioButton>(3, Slot(0));
  auto* second = window.Add<CRadioButton>(4, Slot(1));
  first->SetControlCheck(1);
  second->SetControlCheck(1);
  window.manager().SetFocusControl(first);
  PressKey(window.hwnd(), VK_SPACE);
  // The first button was checked already, so Space changes nothing and the second keeps its mark.
  EXPECT_THAT((std::array{first->GetCheck(), second->GetCheck()}), ElementsAre(1, 1));

  first->SetControlCheck(0);
  PressKey(window.hwnd(), VK_SPACE);
  EXPECT_THAT((std::array{first->GetCheck(), second->GetCheck()}), ElementsAre(1, 0));
  // Both key presses are reported alike, including the one that changed nothing.
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(3, NOTIFY_KEY_CHECK, 0, 1)));
}

TEST_F(GroupButtonTest, SwatchIsCheckedBeforeItsPressIsReported) {
  auto* first = window.Add<CColorButton>(3, Slot(0));
  auto* second = window.Add<CColorButton>(4, Slot(1));
  // Samples one pixel in from the left edge at half the height of the slot, where the outline is
  // drawn.
  const auto outline = [&](int slot) { return window.Pixel({Slot(slot).left + 1, 25}); };
  second->SetColor(RGB(1, 2, 3));
  first->SetCheck(1);
  EXPECT_EQ(window.Pixel(Slot(1).CenterPoint()), 0xFF010203);
  EXPECT_THAT((std::array{outline(0), outline(1)}), ElementsAre(0xFF333333, 0xFFB4B4B4));

  window.on_notification = [&](const Notified&) {
    // Runs for the press and for the click; at both the check must have moved already. Checking
    // the button again from inside the handler must not send further notifications.
    EXPECT_THAT((std::array{first->GetCheck(), second->GetCheck()}), ElementsAre(0, 1));
    second->SetCheck(1);
  };
  mouse.Click(Slot(1).CenterPoint());
  // Takes the pointer off the swatch, so that the outline shows the check and not the hover.
  mouse.Move({300, 300});
  EXPECT_THAT((std::array{outline(0), outline(1)}), ElementsAre(0xFFB4B4B4, 0xFF333333));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(4, NOTIFY_PRESS), Notified(4, NOTIFY_CLICK)));

  first->SetVisibleBorder(true);
  first->SetColor(0);
  const Screenshot shot = window.Capture();
  // Three nested squares: a border one pixel wide has 116 pixels, the outline of two pixels has
  // 208, and the remaining 24 x 24 hold the black colour.
  EXPECT_EQ(shot.Count(Slot(0), 0xFFEBEBEB), 30 * 30 - 28 * 28);
  EXPECT_EQ(shot.Count(Slot(0), 0xFF050505), 28 * 28 - 24 * 24);
  EXPECT_EQ(shot.Count(Slot(0), 0xFF000000), 24 * 24);
}

TEST_F(GroupButtonTest, TextOnlyButtonsShowTheirStateByColour) {
  constexpr CRect kRect(10, 10, 130, 70);
  constexpr Gdiplus::ARGB kNormal = 0xFF110000, kHover = 0xFF220000, kDown = 0xFF330000;
  // Smoothed glyph edges have mixed colours, so a count of exact pixels is compared with a low
  // threshold; the large font leaves enough solid ones.
  const auto shows = [&](Gdiplus::ARGB color) { return window.Capture().Count(kRect, color) > 20; };

  auto* layer = window.Add<KeyLayerButton>(3, kRect, L"HH", 1, 1);
  layer->SetFontWidth(40);
  EXPECT_TRUE(shows(0xFFFFFFFF));
  mouse.Click(kRect.CenterPoint());
  EXPECT_TRUE(shows(Manager::GetSelectColor().GetValue()));
  window.manager().RemoveControl(layer);

  auto* toggle = window.Add<TextCheckButton>(4, kRect, L"HH", 1, 1);
  toggle->SetFontWidth(40);
  toggle->SetTextButtonColor(kNormal, kHover, kDown, 0xFF440000);
  EXPECT_TRUE(shows(kNormal));
  // The pointer still rests here from the click on the layer button, so it leaves first and enters
  // the new button afresh.
  mouse.Move({300, 300});
  mouse.Click(kRect.CenterPoint());
  EXPECT_TRUE(shows(kHover));
  mouse.Move({300, 300});
  // The checked state becomes visible only when the pointer has left, since the hover colour goes
  // before it.
  EXPECT_TRUE(shows(kDown));
  mouse.Press(kRect.CenterPoint());
  EXPECT_TRUE(shows(kNormal));
}

}  // namespace
}  // namespace Vok::test
