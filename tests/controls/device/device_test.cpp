/*
 * Checks the device controls: text area, battery, sensitivity stage, device picture and device
 * list. Images of one solid colour make it possible to read position, size and state from pixel
 * counts. The tests run once for each kind of window that the suite is given. Notifications are
 * compared as whole lists, so an extra one, a missing one or a wrong order fails as well.
 */
#include <vok/device/battery.h>
#include <vok/device/device.h>
#include <vok/device/dpi_control.h>
#include <vok/device/text_area.h>
#include <vok/manager.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kRed = 0xFFC02020, kGreen = 0xFF20C020, kBlue = 0xFF2020C0;
constexpr Gdiplus::ARGB kBack = TestWindow::kBack;

using DeviceTest = BothKindsTest;
INSTANTIATE_TEST_SUITE_P(, DeviceTest, kBothWindowKinds, WindowKindName);

// Returns the full path, for calls that do not take the bare name of a skin file.
CString SolidFile(const CString& name, CSize size, Gdiplus::ARGB color) {
  WriteSkinStrip(name, size, {color});
  return GetSkinPath() + name;
}

TEST_P(DeviceTest, TextAreaFramesItsBackColour) {
  constexpr CRect kRect(10, 10, 110, 40);
  auto* area = window.Add<CTextArea>(kId, kRect);
  EXPECT_EQ(window.Capture().CountOtherThan(kRect, 0xFFFFFFFF), 0);
  area->SetTransparent(1, 1, RGB(0xC0, 0x20, 0x20));
  area->SetFrame(1, kBlue, 0);
  // The frame is one pixel wide, which leaves 98 x 28 of the 100 x 30 area for the back colour.
  EXPECT_EQ(window.Capture().Count(kRect, kRed), 98 * 28);
  EXPECT_EQ(window.Capture().Count(kRect, kBlue), 100 * 30 - 98 * 28);
}

TEST_P(DeviceTest, BatteryShowsItsLevelOrTheChargingIcon) {
  constexpr CRect kRect(10, 10, 110, 50), kTopRow(10, 10, 110, 11);
  SolidFile(L"battery_frame.png", {44, 40}, kBlue);
  SolidFile(L"battery_fill.png", {40, 40}, kGreen);
  SolidFile(L"battery_bolt.png", {10, 20}, kRed);
  auto* battery = window.Add<BatteryCtrl>(kId, kRect);
  EXPECT_FALSE(battery->SetImage(L"no_battery.png", 1));
  EXPECT_TRUE(battery->SetImage(L"battery_frame.png", 4));
  battery->SetBatteryIcon(L"battery_fill.png", L"battery_bolt.png");
  // The filling is 40 pixels wide at 100 percent, so 25 gives 10. Levels beyond either end are
  // drawn as 100 or 0.
  for (const auto& [level, width] : {std::pair{250, 40}, {-5, 0}, {100, 40}, {25, 10}}) {
    battery->SetBatteryInfo(level, 0);
    EXPECT_EQ(window.Capture().Count(kTopRow, kGreen), width);
  }
  EXPECT_EQ(battery->GetTitle(), L"25%");
  window.repaints();
  // Nothing has changed, so nothing is repainted.
  battery->SetBatteryInfo(25, 0);
  EXPECT_THAT(window.repaints(), IsEmpty());

  battery->SetBatteryInfo(0, 0);
  EXPECT_EQ(window.Capture().Count(kRect, kBlue), 44 * 40);
  battery->SetBatteryInfo(50, 1);
  // While charging, the frame is seen whole even at 50 percent: the filling is left out and the
  // bolt stands beside the frame.
  EXPECT_EQ(window.Capture().Count(kRect, kBlue), 44 * 40);
  EXPECT_EQ(window.Capture().Count({59, 20, 69, 40}, kRed), 10 * 20);
}

TEST_P(DeviceTest, PressedStageBecomesTheCurrentOneOfItsGroup) {
  WriteSkinStrip(L"dpi_plate.png", {12, 12}, {kBlue, kGreen});
  DPIControl* stages[3];
  for (int i = 0; i < 3; ++i) {
    stages[i] = window.Add<DPIControl>(kId + i, {120 * i, 0, 120 * i + 110, 60});
    stages[i]->SetImage(L"dpi_plate.png", 2);
    stages[i]->SetCheck(i != 1);
  }
  // Stages 0 and 2 both start checked. In a group of its own the last one must keep its check when
  // stage 1 is clicked, while stage 0 loses it.
  stages[2]->SetGroupName(L"dpicontrol");
  window.Paint();
  mouse.Click({175, 20});
  const Screenshot shown = window.Capture();
  EXPECT_EQ(shown.Count({22, 35, 88, 55}, kBlue), 66 * 20);
  EXPECT_EQ(shown.At({175, 45}), kGreen);
  EXPECT_TRUE(stages[2]->GetCheck());
  // The repaint after the click has to cover stage 0 too, not just the stage that was hit.
  EXPECT_TRUE(window.CaptureFresh().Difference(shown).IsRectEmpty());
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(DeviceTest, StageRepeatsItsButtonsNotificationsUnderItsOwnId) {
  WriteSkinStrip(L"btn_checkbox.png", {16, 16}, std::vector(8, kBlue));
  auto* stage = window.Add<DPIControl>(kId, {0, 0, 110, 60});
  // The stage's inner buttons have to move along with it: the points clicked below lie in the new
  // place.
  stage->SetRect(100, 100, 110, 60);
  stage->SetColor(RGB(1, 2, 3));
  EXPECT_EQ(window.Pixel({110, 145}), kBlue);
  EXPECT_EQ(window.Pixel({200, 145}), 0xFF010203);
  mouse.Click({110, 145});
  mouse.Press({200, 145});
  // The stage reports first, with 1 or 2 for the button that was hit, and the button's own
  // notification follows.
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 1), Notified(30, NOTIFY_CLICK),
                          Notified(kId, NOTIFY_PRESS, 0, 2), Notified(31, NOTIFY_PRESS)));

  // The host removes the stage on its first notification. The button goes with it, so its own
  // notification must not follow.
  window.on_notification = [&](const Notified&) { window.manager().RemoveControl(stage); };
  mouse.Release({200, 145});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 2)));
}

TEST_P(DeviceTest, DevicePictureAnswersTheMouseOnlyWhileAvailable) {
  constexpr CPoint kCorner(40, 40), kInside(60, 60), kOutside(300, 300);
  auto* device = window.Add<CDeviceCtrl>(kId, {10, 10, 110, 110});
  // Two states share the 80 pixels, so the picture is 40 x 40 and its corner falls on (40, 40)
  // when centred.
  ASSERT_TRUE(device->SetImage(SolidFile(L"device_red.png", {80, 40}, kRed), 2));
  mouse.Click(kInside);
  EXPECT_EQ(window.Pixel(kCorner), kRed);
  EXPECT_THAT(window.notifications(), IsEmpty());

  device->SetDeviceStatus(1);
  mouse.Move(kOutside);
  mouse.Drag(kInside, kOutside);
  // With the pointer away the picture no longer reaches that corner, which tells the hovered look
  // from the normal one. The drag let go outside and so sent a press without a click.
  EXPECT_EQ(window.Pixel(kCorner), kBack);
  mouse.Click(kInside);
  EXPECT_EQ(window.Pixel(kCorner), kRed);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_PRESS),
                          Notified(kId, NOTIFY_CLICK)));

  device->SetTitle(L"Mouse");
  // A title moves the picture up by 15 pixels to make room below it.
  EXPECT_EQ(window.Capture().Count({40, 25, 80, 65}, kRed), 40 * 40);
  device->SetBackColor(kBlue);
  device->SetShowMode(1);
  EXPECT_EQ(window.Capture().Count({15, 10, 55, 50}, kRed), 40 * 40);
  EXPECT_EQ(window.Pixel(kInside), kBlue);
}

TEST_P(DeviceTest, ListShowsAndPicksOnlyDevicesWithAState) {
  const CString normal = SolidFile(L"card_normal.png", {300, 150}, kBlue);
  const CString lit = SolidFile(L"card_lit.png", {300, 150}, kGreen);
  auto* list = window.Add<CDeviceList>(kId, {0, 0, 640, 160});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->AddDevice(L"Device", 10 + i, normal, lit), i);
  }
  list->SetSelectDevice(10);
  // A device that has been added but has no state yet cannot be selected.
  EXPECT_EQ(list->GetSelectItem(), -1);
  list->SetAllDeviceState(1);
  list->SetDeviceState(11, 0);
  list->SetSelectDevice(11);
  EXPECT_EQ(window.Capture().Count({8, 8, 192, 100}, kGreen), 184 * 92);
  // Device 11 is hidden, so device 12 moves up into the second place and the third stays empty.
  EXPECT_EQ(window.Pixel({300, 50}), kBlue);
  EXPECT_EQ(window.Pixel({540, 50}), kBack);

  // Falls in the gap between two cards and picks nothing.
  mouse.Click({210, 50});
  mouse.Move({300, 50});
  window.Paint();
  mouse.Click({300, 50});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK)));
  EXPECT_EQ(list->GetSelectDevice(), 12);
  EXPECT_EQ(window.Pixel({100, 50}), kBlue);

  list->SetDeviceState(12, 0);
  // The place of the card just hidden is empty now, so the click reports nothing.
  mouse.Click({300, 50});
  list->ClearList();
  mouse.Click({100, 50});
  EXPECT_THAT(window.notifications(), IsEmpty());
  EXPECT_EQ(list->GetSelectDevice(), 0);
}

}  // namespace
}  // namespace Vok::test
