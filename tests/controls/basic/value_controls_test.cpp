/*
 * Checks the controls that hold a number: progress bar, slider and level. Values go in through
 * setters, ticks or the mouse, and come out through getters, notifications and counts of coloured
 * pixels. Much of it concerns the ends of the range: values beyond it, ranges that are empty or
 * reversed, and ranges so wide that int arithmetic would overflow.
 */
#include <vok/basic/progress.h>
#include <vok/basic/slider.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kTrack = 0xFF102030, kFill = 0xFF405060, kBuiltInFill = 0xFFFFE100;

class ProgressTest : public ControlTest {
 protected:
  int Filled(int y, Gdiplus::ARGB color) {
    // One row across the window, so the count is the length of the filled part at that height.
    return window.Capture().Count({0, y, 640, y + 1}, color);
  }

  VProgress* bar = window.Add<VProgress>(kId, {10, 10, 210, 40});
};

TEST_F(ProgressTest, EachKindOfBarIsFilledInProportion) {
  bar->SetProgress(25);
  EXPECT_EQ(Filled(38, kBuiltInFill), 50);

  WriteSkinStrip(L"progress_strip.png", {30, 14}, {kTrack, kFill});
  bar->SetImage(L"progress_strip.png", 2);
  // The strip is 14 pixels high and is not stretched to the bar's height: row 17 crosses it, row
  // 30 lies below.
  EXPECT_NEAR(Filled(17, kFill), 50, 2);
  EXPECT_EQ(Filled(30, kFill), 0);

  WriteSkinStrip(L"progress_back.png", {40, 30}, {kTrack});
  WriteSkinStrip(L"progress_fore.png", {40, 30}, {kFill});
  EXPECT_FALSE(bar->SetForeGroundImage(L"missing.png"));
  EXPECT_TRUE(bar->SetBackGroundImage(L"progress_back.png"));
  EXPECT_TRUE(bar->SetForeGroundImage(L"progress_fore.png"));
  for (const int progress : {0, 5, 8, 50, 100}) {
    bar->SetProgress(progress);
    // 200 pixels for 100 steps make 2 pixels a step.
    EXPECT_NEAR(Filled(30, kFill), 2 * progress, 1);
    EXPECT_NEAR(Filled(30, kTrack), 200 - 2 * progress, 1);
  }
}

TEST_F(ProgressTest, ValueStaysInRangeAndExtremeMaximaDrawSoundly) {
  EXPECT_EQ(bar->SetProgress(150), 100);
  // A negative value is refused, and the return value is the one kept from before.
  EXPECT_EQ(bar->SetProgress(-1), 100);
  bar->SetMaxProgress(0);
  EXPECT_EQ(Filled(38, kBuiltInFill), 0);
  bar->SetMaxProgress(INT_MAX);
  // Just over half of the maximum has to fill 100 of 200 pixels, although value times width is far
  // too large for an int.
  bar->SetProgress(INT_MAX / 2 + 1);
  EXPECT_EQ(Filled(38, kBuiltInFill), 100);
  bar->SetEnabled(0);
  EXPECT_EQ(bar->SetRun(1, 1), 0);
}

TEST_F(ProgressTest, DisabledBarTakesAValueWithoutCuttingIt) {
  bar->SetEnabled(0);
  EXPECT_EQ(bar->SetProgress(30), 30);
  EXPECT_EQ(Filled(38, kBuiltInFill), 60);
  EXPECT_EQ(bar->SetProgress(150), 150);
  // The stored 150 stays, but drawing stops at the bar's full width.
  EXPECT_EQ(Filled(38, kBuiltInFill), 200);
  EXPECT_EQ(bar->SetProgress(-1), 150);
}

TEST_F(ProgressTest, CaptionIsCentredAtTheTopAndHasAPercentSignOnlyOutOfAHundred) {
  const CRect caption(80, 10, 140, 30);
  const auto inked = [&] { return window.Capture().CountOtherThan(caption, TestWindow::kBack); };
  bar->SetTitle(L"x");
  bar->SetProgress(50);
  EXPECT_EQ(inked(), 0);
  bar->EnableShowText(1);
  bar->UpdateControl(1, 0);
  const int with_percent = inked();
  bar->SetMaxProgress(200);
  bar->UpdateControl(1, 0);
  // The value is 50 both times. Only the maximum has changed, so the ink that is gone was the
  // percent sign.
  EXPECT_GT(with_percent, inked());
  EXPECT_GT(inked(), 0);
  EXPECT_EQ(window.Capture().CountOtherThan({10, 30, 210, 37}, TestWindow::kBack), 0);
}

TEST_F(ProgressTest, RunningBarStepsEveryThirdTickAndSkipsTheMaximum) {
  bar->SetRunTimer(1);
  bar->AddVTimer();
  bar->SetRun(1, 98);
  std::vector<int> seen;
  for (int tick = 0; tick < 9; ++tick) {
    window.Tick();
    seen.push_back(bar->GetProgress());
  }
  // Steps come at ticks 3, 6 and 9. The one at tick 6 would reach 100 and goes to 0 instead.
  EXPECT_THAT(seen, ElementsAre(98, 98, 99, 99, 99, 0, 0, 0, 1));
  // 101 is above the maximum, so the bar stops but keeps the value it had reached.
  bar->SetRun(0, 101);
  window.Tick(3);
  EXPECT_EQ(bar->GetProgress(), 1);
}

class SliderTest : public ControlTest {
 protected:
  VSlider* slider = window.Add<VSlider>(kId, {10, 10, 126, 50});
};

TEST_F(SliderTest, PressJumpsAndDragFollowsUntilTheRelease) {
  slider->SetSelectColor(kFill);
  // The thumb's left edge travels 100 pixels, from 10 to 110. A press at 65 is 5.5 steps along and
  // rounds to 6, which puts the thumb at 70, to the right of the pointer.
  mouse.Press({65, 18});
  EXPECT_EQ(window.Pixel({78, 14}), kFill);
  mouse.Move({300, 18});
  mouse.Release({300, 18});
  // That press fell short of where the thumb went, so it began no drag.
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_POS_CHANGING, 6), Notified(kId, NOTIFY_CLICK)));

  // 72 is on the thumb, so this press does begin a drag. It follows the pointer even outside the
  // slider, and the release still sets a last position.
  mouse.Press({72, 18});
  mouse.Move({300, 200});
  mouse.Release({-50, 18});
  mouse.Move({72, 18});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_POS_CHANGING, 10),
                          Notified(kId, NOTIFY_POS_CHANGING, 0), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(SliderTest, WheelStepsWithinTheRange) {
  slider->SetMinProgress(-1);
  slider->SetMaxProgress(1);
  mouse.Wheel({50, 18}, -3);
  EXPECT_EQ(slider->GetProgress(), 1);
  mouse.Wheel({50, 18}, 5);
  EXPECT_EQ(slider->GetProgress(), -1);
  // One step up from 0 to 1 and two down to -1 make three. Notches past an end send nothing.
  EXPECT_EQ(window.notifications(), std::vector(3, Notified(kId, NOTIFY_CLICK)));
}

TEST_F(SliderTest, DegenerateSlidersShowNoThumbAndKeepTheirValue) {
  slider->SetSelectColor(kFill);
  slider->SetProgress(3);
  // Equal ends, reversed ends, and a width that leaves the thumb no way to travel.
  for (const auto& [min, max, width] : {std::tuple(5, 5, 116), {9, 4, 116}, {0, 10, 16}}) {
    slider->SetMinProgress(min);
    slider->SetMaxProgress(max);
    slider->SetRect(10, 10, width, 40);
    mouse.Drag({15, 18}, {100, 18});
    mouse.Wheel({15, 18}, 1);
    EXPECT_EQ(slider->GetProgress(), 3);
    EXPECT_EQ(window.Capture().Count({0, 0, 200, 60}, kFill), 0);
  }
}

TEST_F(SliderTest, WholeRangeOfIntDoesNotOverflow) {
  slider->SetMinProgress(INT_MIN);
  slider->SetMaxProgress(INT_MAX);
  EXPECT_EQ(slider->MoveThumbPos({10, 18}), INT_MIN);
  // The middle of the travel. The distance between the ends is 4294967295, more than an int can
  // hold.
  EXPECT_EQ(slider->MoveThumbPos({60, 18}), 0);
  EXPECT_EQ(slider->MoveThumbPos({500, 18}), INT_MAX);
  mouse.Wheel({50, 18}, -1);
  EXPECT_EQ(slider->GetProgress(), INT_MAX);
}

class LevelTest : public ControlTest {
 protected:
  static constexpr Gdiplus::ARGB kLit = 0xFF007BE9;
  VLevelCtrl* level = window.Add<VLevelCtrl>(kId, {10, 10, 310, 40});
};

TEST_F(LevelTest, OnlyAClickOnAnotherSegmentChangesTheLevel) {
  for (const CPoint point : {CPoint(26, 15), {94, 30}, {54, 15}, {51, 15}}) {
    mouse.Click(point);
  }
  // Four clicks, one notification: those that miss the segments or hit the current level send
  // nothing.
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 3)));
  EXPECT_EQ(window.Capture().Count(level->GetRect(), kLit), 3 * 16 * 14);
  level->SetLevelValue(0);
  // A level below the range is raised to its lowest one.
  EXPECT_EQ(level->GetLevelValue(), 1);
}

TEST_F(LevelTest, RangeWithoutRoomForSegmentsShowsAndTakesNothing) {
  level->SetLevelValue(4);
  // Two reversed ranges, the first of which counts exactly zero segments, and one whose count does
  // not fit an int. The level set before is kept although it lies outside some of them.
  for (const auto& [min, max] : {std::pair(5, 4), {9, 2}, {INT_MIN, INT_MAX}}) {
    level->SetRangeValue(min, max);
    mouse.Click({12, 15});
    EXPECT_EQ(level->GetLevelValue(), 4);
    EXPECT_EQ(window.CaptureFresh().CountOtherThan(level->GetRect(), TestWindow::kBack), 0);
  }
}

}  // namespace
}  // namespace Vok::test
