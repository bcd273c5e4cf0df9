#include <vok/basic/check_button.h>
#include <vok/basic/group_button.h>
#include <vok/basic/switch_button.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 130, 40);
constexpr CPoint kBox(18, 25);
constexpr CPoint kOutside(300, 300);
const std::vector<Gdiplus::ARGB> kFrames = {0xFF100000, 0xFF200000, 0xFF300000, 0xFF400000,
                                            0xFF001000, 0xFF002000, 0xFF003000, 0xFF004000};

class CheckButtonTest : public ControlTest {
 protected:
  CheckButtonTest() {
    WriteSkinStrip(L"check8.png", {16, 16}, kFrames);
    WriteSkinStrip(L"check_off.png", {16, 16}, {kFrames.begin(), kFrames.begin() + 4});
    WriteSkinStrip(L"check_on.png", {16, 16}, {kFrames.begin() + 4, kFrames.end()});
  }

  template <class Button>
  Button* AddSkinned() {
    auto* button = window.Add<Button>(kId, kRect);
    if constexpr (std::is_same_v<Button, CSwitchButton>) {
      button->SetImage(L"check_on.png", L"check_off.png", 4);
    } else if constexpr (std::is_same_v<Button, CSelectButton>) {
      button->SetImage(L"check_off.png", 4);
    } else {
      button->SetImage(L"check8.png", 8);
    }
    window.Paint();
    window.repaints();
    return button;
  }

  int Frame() {
    return static_cast<int>(std::ranges::find(kFrames, window.Pixel(kBox)) - kFrames.begin());
  }

  /// The frames shown on the way through two clicks, leaving and being disabled.
  std::vector<int> Walk(VControl* button) {
    std::vector<int> frames = {Frame()};
    const auto note = [&] { frames.push_back(Frame()); };
    for (int click = 0; click < 2; ++click) {
      mouse.Move(kBox), note();
      mouse.Press(kBox), note();
      mouse.Release(kBox), note();
      mouse.Move(kOutside), note();
    }
    button->SetEnabled(0), note();
    mouse.Click(kBox), note();
    return frames;
  }
};

TEST_F(CheckButtonTest, CheckBoxTogglesByPickingColumns) {
  auto* box = AddSkinned<CCheckButton>();
  EXPECT_THAT(Walk(box), ElementsAre(0, 1, 2, 5, 4, 5, 6, 1, 0, 3, 3));
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(kId, NOTIFY_CLICK)));
  // The one request to render again is that of SetEnabled.
  EXPECT_EQ(std::ranges::count(window.repaints(), Repainted{kId, 1}), 1);
}

TEST_F(CheckButtonTest, RadioStaysCheckedAndClicksAgain) {
  EXPECT_THAT(Walk(AddSkinned<CRadioButton>()), ElementsAre(0, 1, 2, 5, 4, 5, 6, 5, 4, 7, 7));
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(kId, NOTIFY_CLICK)));
}

TEST_F(CheckButtonTest, SelectButtonShowsTheDownFrameWhileChecked) {
  EXPECT_THAT(Walk(AddSkinned<CSelectButton>()), ElementsAre(0, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3));
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(kId, NOTIFY_CLICK)));
}

TEST_F(CheckButtonTest, SwitchReportsItsNewPosition) {
  auto* toggle = AddSkinned<CSwitchButton>();
  EXPECT_THAT(Walk(toggle), ElementsAre(0, 1, 1, 5, 4, 5, 5, 1, 0, 3, 3));
  EXPECT_EQ(toggle->SetCheck(1), 1);
  EXPECT_EQ(Frame(), 7);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 1), Notified(kId, NOTIFY_CLICK, 0, 0)));

  EXPECT_EQ(toggle->SetImage(L"missing.png", L"check_off.png", 0), 1);
  EXPECT_EQ(window.CaptureFresh().CountOtherThan(kRect, TestWindow::kBack), 0);
}

TEST_F(CheckButtonTest, OnlyAWholePressInsideToggles) {
  const auto check = [&](auto* button) {
    mouse.Drag(kBox, kOutside);
    EXPECT_EQ(Frame(), 0);
    mouse.Release(kBox);
    mouse.Press(kBox);
    button->SetEnabled(0);
    button->SetEnabled(1);
    mouse.Release(kBox);
    EXPECT_EQ(button->GetCheck(), 0);
    EXPECT_THAT(window.notifications(), IsEmpty());

    // A host that keeps writing its model back must neither lose the click nor leave a stale look.
    mouse.Press(kBox);
    button->SetCheck(0);
    EXPECT_EQ(Frame(), 0);
    mouse.Release(kBox);
    EXPECT_EQ(button->GetCheck(), 1);
    EXPECT_EQ(window.notifications().size(), 1u);
    window.manager().RemoveControl(button);
  };
  check(AddSkinned<CCheckButton>());
  check(AddSkinned<CSwitchButton>());
}

TEST_F(CheckButtonTest, HostMayUndoDisableOrRemoveInTheClick) {
  auto* box = AddSkinned<CCheckButton>();
  window.on_notification = [&](const Notified&) { box->SetCheck(0); };
  mouse.Click(kBox);
  EXPECT_EQ(Frame(), 1);

  window.on_notification = [&](const Notified&) { box->SetEnabled(0); };
  mouse.Click(kBox);
  EXPECT_EQ(Frame(), 7);

  box->SetEnabled(1);
  window.on_notification = [&](const Notified&) { window.manager().RemoveControl(box); };
  mouse.Click(kBox);
  EXPECT_EQ(window.GetControl(kId), nullptr);
}

TEST_F(CheckButtonTest, DisabledRadioTakesOnlySetControlCheckAndStillLooksDisabled) {
  auto* radio = AddSkinned<CRadioButton>();
  radio->SetEnabled(0);
  EXPECT_EQ(radio->SetCheck(1), 0);
  radio->SetControlCheck(1);
  EXPECT_EQ(Frame(), 7);
  window.Add<CRadioButton>(8, {10, 50, 130, 80})->SetCheck(1);
  EXPECT_EQ(Frame(), 3);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(CheckButtonTest, SpaceGoesToTheFocusedButton) {
  auto* box = window.Add<CCheckButton>(3, kRect);
  auto* text = window.Add<TextCheckButton>(4, kRect);
  auto* radio = window.Add<CRadioButton>(5, kRect);
  for (VControl* focus : std::initializer_list<VControl*>{box, text, radio}) {
    window.manager().SetFocusControl(focus);
    PressKey(window.hwnd(), VK_SPACE);
    PressKey(window.hwnd(), VK_SPACE);
    const HeldKey control(VK_CONTROL);
    PressKey(window.hwnd(), VK_SPACE);
  }
  EXPECT_EQ(box->GetCheck(), 0);
  EXPECT_THAT(
      window.notifications(),
      ElementsAre(Notified(4, NOTIFY_KEY_CHECK, 0, 1), Notified(4, NOTIFY_KEY_CHECK, 0, 0),
                  Notified(5, NOTIFY_KEY_CHECK, 0, 1), Notified(5, NOTIFY_KEY_CHECK, 0, 1)));

  radio->SetVisible(0);
  window.manager().SetFocusControl(box);
  radio->SetVisible(1);
  PressKey(window.hwnd(), VK_SPACE);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(CheckButtonTest, HotkeyOfADisabledRadioReportsTheUnchangedCheck) {
  struct HotRadio : CRadioButton {
    using CRadioButton::CRadioButton;
    void InitControl(PaintManager*) override { hotkey_ = 'R'; }
  };
  auto* radio = window.Add<HotRadio>(kId, kRect, L"", 1, 0);
  PressKey(window.hwnd(), 'R');
  radio->SetEnabled(1);
  PressKey(window.hwnd(), 'R');
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_KEY_CHECK, 0, 0),
                                                  Notified(kId, NOTIFY_KEY_CHECK, 0, 1)));
}

TEST_F(CheckButtonTest, TitleStartsBesideTheFrameOrWithoutOne) {
  const auto check = [&]<class Button>(Button* button) {
    const Screenshot untitled = window.Capture();
    button->SetTitle(L"Hl");
    const CRect text = window.Capture().Difference(untitled);
    EXPECT_NEAR(text.left, kRect.left + 16 + 8 + 3, 2);
    EXPECT_NEAR(text.CenterPoint().y, kRect.CenterPoint().y, 3);
    window.manager().RemoveControl(button);

    button = window.Add<Button>(kId, kRect);
    const Screenshot empty = window.Capture();
    button->SetTitle(L"Hl");
    const CRect bare = window.Capture().Difference(empty);
    EXPECT_EQ(bare.left, text.left - 16);
    EXPECT_NEAR(bare.CenterPoint().y, text.CenterPoint().y, 1);
    window.manager().RemoveControl(button);
  };
  check(AddSkinned<CCheckButton>());
  check(AddSkinned<CRadioButton>());
}

}  // namespace
}  // namespace Vok::test
