#include <vok/basic/color_picker.h>
#include <vok/basic/edit.h>
#include <vok/basic/group_button.h>
#include <vok/basic/spin_button.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr UINT kChosen = 622, kRed = 654, kGreen = 655, kBlue = 656, kHex = 657;

Notified Reported(COLORREF color, int index = 0) {
  return {kId, NOTIFY_COLOR_CHANGED, static_cast<WPARAM>(index), static_cast<LPARAM>(color)};
}

class ColorPaletteTest : public BothKindsTest {
 protected:
  ColorPaletteTest() { picker->SetRect(10, 10, 320, 220); }

  template <class Control>
  Control& Child(UINT id) {
    return dynamic_cast<Control&>(*picker->GetControl(id));
  }
  CPoint CenterOf(UINT id) { return Child<VControl>(id).GetRect().CenterPoint(); }

  void ExpectShown(COLORREF color, const CString& hex) {
    EXPECT_EQ(Child<VSpinButton>(kRed).GetCurValue(), GetRValue(color));
    EXPECT_EQ(Child<VSpinButton>(kGreen).GetCurValue(), GetGValue(color));
    EXPECT_EQ(Child<VSpinButton>(kBlue).GetCurValue(), GetBValue(color));
    EXPECT_EQ(Gdiplus::Color(window.Pixel(CenterOf(kChosen))).ToCOLORREF(), color);
    EXPECT_EQ(Child<VEdit>(kHex).GetTitleEx(), hex);
    EXPECT_NEAR(GetGValue(picker->GetSelectColor()), GetGValue(color), 6);
  }

  CColorPalette* picker = window.Add<CColorPalette>(kId, {200, 200, 520, 400});
};

INSTANTIATE_TEST_SUITE_P(, ColorPaletteTest, kBothWindowKinds, WindowKindName);

TEST_P(ColorPaletteTest, PresetPaletteAndSpinBoxEachUpdateTheRest) {
  EXPECT_EQ(Child<VEdit>(kHex).GetTitleEx(), L"33FFFE");
  mouse.Click(CenterOf(632));
  EXPECT_THAT(window.notifications(), ElementsAre(Reported(0x23A2F9), Notified(632, NOTIFY_PRESS),
                                                  Notified(632, NOTIFY_CLICK)));
  ExpectShown(0x23A2F9, L"F9A223");

  mouse.Click(CenterOf(kGreen));
  PressKey(window.hwnd(), VK_BACK);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Reported(0x2310F9), Notified(kGreen, NOTIFY_VALUE_CHANGED)));
  ExpectShown(0x2310F9, L"F91023");

  mouse.Click({100, 220});  // Near the bottom of the field, which is taller than by default.
  const COLORREF picked = picker->GetSelectColor();
  EXPECT_GT(GetGValue(picked), 240);
  EXPECT_THAT(window.notifications(), ElementsAre(Reported(picked)));
  ExpectShown(picked, CString::Formatted(
                          L"%06X", Gdiplus::Color::MakeARGB(0, GetRValue(picked), GetGValue(picked),
                                                            GetBValue(picked))));
}

TEST_P(ColorPaletteTest, OnlyACompleteHexNumberIsTakenAndReported) {
  mouse.Click(CenterOf(kHex));
  const HWND field = Child<VEdit>(kHex).GetEditHwnd();
  window.notifications();
  for (const auto& [text, color] :
       {std::pair(L"00ff00", 0x00FF00), {L"zz8z-1", 0x000800}, {L"1a2B3c", 0x3C2B1A}}) {
    SendMessageW(field, EM_SETSEL, 0, -1);
    TypeText(field, text + CString(L"9"));
    EXPECT_THAT(window.notifications(),
                ElementsAre(Reported(color), Notified(kHex, NOTIFY_EDIT_CHANGED)));
    ExpectShown(color, text);
  }
}

TEST_P(ColorPaletteTest, WorksOnWithoutItsChildrenAndMayBeRemovedInItsReport) {
  picker->RemoveControl(picker->GetControl(kHex));
  picker->RemoveControl(picker->GetControl(620));
  picker->SetRect(20, 20, 320, 220);
  window.on_notification = [&](const Notified&) { window.manager().RemoveControl(picker); };
  mouse.Click(CenterOf(631));
  EXPECT_THAT(window.notifications(), ElementsAre(Reported(0x001B55)));
}

using ColorSelectTest = ControlTest;

TEST_F(ColorSelectTest, PressReportsIndexAndColourAndChecksOneSwatch) {
  auto* select = window.Add<CColorSelect>(kId, {10, 10, 30, 190});
  const auto checked = [&] {
    std::vector<int> indexes;
    for (int i = 0; i < 7; ++i) {
      if (dynamic_cast<CColorButton&>(*select->GetControl(631 + i)).GetCheck()) {
        indexes.push_back(i);
      }
    }
    return indexes;
  };
  select->SetColorIndex(1);
  mouse.Press({20, 100});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Reported(0x00FFFF, 3), Notified(634, NOTIFY_PRESS)));
  select->SetColorIndex(7);
  EXPECT_THAT(checked(), ElementsAre(3));
  select->SetColorIndex(-1);
  EXPECT_THAT(checked(), IsEmpty());
}

}  // namespace
}  // namespace Vok::test
