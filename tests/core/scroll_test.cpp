/*
 * Tests scroll bars, the panels that own them and the row arithmetic for long lists, using fixed
 * numbers. The bar tests send mouse input to the fixture's window, then read painted pixels, the
 * position and the notifications sent. The panel tests give a panel children, set its rectangle so
 * that the bars are worked out again, and check which point a child receives.
 */
#include <vok/manager.h>
#include <vok/panel.h>

#include "core/scroll_geometry.h"
#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kThumb = 0xFF3F4440;

class ScrollBarTest : public ControlTest {
 protected:
  CScrollVertical* AddBar(int length, int range) {
    auto* bar = window.Add<CScrollVertical>(10, {20, 10, 25, 10 + length});
    bar->SetScrollMaxRange(range);
    return bar;
  }
  // The sampled strip is one pixel wide, so the number of matching pixels is the thumb's length.
  // Column 22 lies inside the bar, which spans 20 to 25.
  int ThumbPixels(int top, int bottom) {
    return window.Capture().Count({22, top, 23, bottom}, kThumb);
  }
  int TrackPixels(int top, int bottom) {
    return window.Capture().Count({22, top, 23, bottom}, Manager::GetNormalColor().GetValue());
  }
};

TEST_F(ScrollBarTest, ThumbHasItsLengthAndStaysOnTheTrack) {
  // With a range of 350 the page is the bar's length, so the thumb takes 200 x 200 / 350 = 114
  // pixels. A large range would shrink it too far, so it is held at 100 of 200, 70 of 120 or 25 of
  // 50. A range that fits, or is 0 or negative, gives no thumb.
  const struct {
    int length, range, thumb;
  } cases[] = {{200, 350, 114}, {200, 5000, 100},    {120, 1000, 70}, {50, 1000, 25},
               {1, 1000, 1},    {200, INT_MAX, 100}, {200, 200, 0},   {200, 0, 0},
               {200, -5, 0},    {0, 1000, 0}};
  for (const auto& [length, range, thumb] : cases) {
    SCOPED_TRACE(testing::Message() << "length " << length << ", range " << range);
    CScrollVertical* bar = AddBar(length, range);
    EXPECT_EQ(ThumbPixels(10, 10 + thumb), thumb);
    EXPECT_EQ(ThumbPixels(0, 400), thumb);
    EXPECT_EQ(TrackPixels(10 + thumb, 10 + length), thumb ? length - thumb : 0);
    mouse.Drag({22, 10}, {22, 400});
    bar->SetScrollCurrentPos(INT_MAX);
    bar->UpdateControl(1, 0);
    EXPECT_EQ(bar->GetScrollCurrentPos(), std::max(range, 0));
    EXPECT_EQ(ThumbPixels(10 + length - thumb, 10 + length), thumb);
    window.manager().RemoveControl(bar);
  }
}

TEST_F(ScrollBarTest, ThumbLengthAndStartAreWorkedOutAsFractions) {
  // Whole-number arithmetic would give 170 x 700 / 1000 = 119, but the fraction 0.7 is stored
  // slightly low and the product is cut to 118. Likewise, 0.58 of the 50 pixels left by a thumb of
  // 120 is 28, not 29. Multiplying before dividing would break these rows.
  const struct {
    int page, position, thumb, start;
  } cases[] = {{700, 0, 118, 0}, {710, 580, 120, 28}, {500, 1000, 100, 70}};
  for (const auto& [page, position, thumb, start] : cases) {
    SCOPED_TRACE(testing::Message() << "page " << page << ", position " << position);
    CScrollVertical* bar = AddBar(170, 1000);
    bar->SetScrollInfo(1000, position, page, 0);
    bar->UpdateControl(1, 0);
    EXPECT_EQ(ThumbPixels(10 + start, 10 + start + thumb), thumb);
    EXPECT_EQ(ThumbPixels(0, 400), thumb);
    window.manager().RemoveControl(bar);
  }
}

TEST_F(ScrollBarTest, DragAndPageJumpReportEachChangeUpToTheEnd) {
  AddBar(200, 3'200'000);
  // The thumb is 100 pixels long, which leaves 100 to travel, and 30 of them are worth 960,000. At
  // y = 300 the position reaches the range, so y = 310 changes nothing and reports nothing. The
  // drag goes on although x = 100 is off the bar.
  mouse.Press({22, 20});
  for (const int y : {50, 300, 310}) {
    mouse.Move({100, y});
  }
  mouse.Release({100, 310});
  // The thumb now covers 110 to 210, so this hits the track above it and goes back one page: 20 of
  // the 100 pixels, or 640,000.
  mouse.Click({22, 12});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(10, NOTIFY_POS_CHANGING, 960'000),
                                                  Notified(10, NOTIFY_POS_CHANGING, 3'200'000),
                                                  Notified(10, NOTIFY_POS_CHANGING, 2'560'000)));
}

TEST_F(ScrollBarTest, OnlyANewMaxRangeWorksOutThePageAgain) {
  CScrollVertical* bar = AddBar(200, 350);  // A page of 200, the bar's length.
  bar->SetScrollInfo(5000, 0, 0, 0);
  mouse.Click({22, 150});  // A page jump of 200 x 200 / 5000 pixels.
  bar->SetScrollMaxRange(5000);
  mouse.Click({22, 150});  // Now of 200 x 500 / 5000.
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(10, NOTIFY_POS_CHANGING, 400),
                                                  Notified(10, NOTIFY_POS_CHANGING, 1400)));
}

TEST_F(ScrollBarTest, RowsAreClampedAndSilent) {
  CScrollVertical* bar = AddBar(200, 350);
  bar->SetScrollCurrentPos(5);
  EXPECT_EQ(bar->ScrollRow(-1), 1);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 0);
  EXPECT_EQ(bar->ScrollRow(INT_MAX), 1);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 350);
  EXPECT_EQ(bar->ScrollRow(1), 0);
  EXPECT_THAT(window.notifications(), IsEmpty());

  // On this scale the end is the range less the page, 350 - 200 = 150, so the thumb lies at the
  // far end, from 96 to 210. As a plain position, 150 would put it only 36 pixels down.
  bar->SetScrollCurrentPosEx(150);
  EXPECT_EQ(ThumbPixels(96, 210), 114);
}

TEST_F(ScrollBarTest, HorizontalThumbShowsEachStateFromTheLibrarysStrip) {
  window.Add<CScrollHorizontal>(10, {10, 20, 210, 25})->SetScrollMaxRange(350);
  const CPoint on_thumb(60, 22);
  const Gdiplus::ARGB normal = window.Pixel(on_thumb);
  EXPECT_NE(normal, window.Pixel({180, 22}));
  mouse.Move(on_thumb);
  const Gdiplus::ARGB hover = window.Pixel(on_thumb);
  EXPECT_NE(hover, normal);
  mouse.Press(on_thumb);
  EXPECT_NE(window.Pixel(on_thumb), hover);
  // The thumb is 114 pixels long and has 86 to travel. From 60 to 103 is 43, half of that, and so
  // half of 350.
  mouse.Release({103, 22});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(10, NOTIFY_POS_CHANGING, 175)));
}

class PanelTest : public ControlTest {
 protected:
  static constexpr CRect kRect{10, 10, 210, 210};

  VPanel* panel = window.Add<VPanel>(10, kRect);
  CScrollVertical* bar = panel->GetScrollVertical();
};

TEST_F(PanelTest, BarAppearsForTallContentAndShiftsThePointForAllButItself) {
  EXPECT_FALSE(bar->IsVisible());
  Probe* low = Probe::AddTo(*panel, 20, {10, 260, 100, 360});
  panel->SetRect(kRect);
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_FALSE(panel->GetScrollHorizontal()->IsVisible());
  EXPECT_EQ(bar->GetScrollMaxRange(), 350);

  mouse.Wheel({150, 50}, 3);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 30);
  mouse.Drag({207, 100}, {300, 300});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kVerticalScrollId, NOTIFY_POS_CHANGING, 350)));
  // At position 350 the content is shifted by 350 - 200 = 150, not by 350, so y = 150 becomes 300
  // for the child.
  mouse.Press({20, 150});
  EXPECT_EQ(low->last_point, CPoint(20, 300));
  mouse.Release({20, 150});

  // The thumb follows a drag that starts where the shifted point lies outside the panel.
  mouse.Drag({207, 200}, {0, 0});
  EXPECT_EQ(bar->GetScrollCurrentPos(), 0);
}

TEST_F(PanelTest, ContentThatComesToFitIsDrawnUnscrolledAndTheBarKeepsItsPlace) {
  Probe* child = Probe::AddTo(*panel, 20, {10, 260, 100, 360});
  panel->SetRect(kRect);
  bar->SetScrollCurrentPos(300);
  child->SetRect(CRect(10, 20, 100, 120));
  panel->SetRect(kRect);
  EXPECT_FALSE(bar->IsVisible());
  // Only the range changes, so the position is cut to it instead of going back to 0.
  EXPECT_EQ(bar->GetScrollMaxRange(), 110);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 110);
  mouse.Press({20, 50});
  EXPECT_EQ(child->last_point, CPoint(20, 50));
  mouse.Release({20, 50});
}

TEST_F(PanelTest, BarsStayInsideAPanelThinnerThanThey) {
  // What a bar drew outside its panel would never be painted over.
  const CRect thin(20, 20, 23, 200);
  panel->SetRect(thin);
  EXPECT_EQ(bar->GetRect(), thin);
  const CRect flat(20, 20, 200, 22);
  panel->SetRect(flat);
  EXPECT_EQ(panel->GetScrollHorizontal()->GetRect(), flat);
}

TEST_F(PanelTest, WideContentShowsTheLowerBarAndIsLeftToADerivedPanelToDraw) {
  Probe* wide = Probe::AddTo(*panel, 20, {10, 20, 400, 60});
  panel->SetRect(kRect);
  CScrollHorizontal* lower = panel->GetScrollHorizontal();
  EXPECT_TRUE(lower->IsVisible());
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(lower->GetScrollMaxRange(), 390);

  // Half of the range of 390 shifts the content by half of what does not fit, (390 - 200) / 2 =
  // 95, so x = 50 reaches the child as 145.
  lower->SetScrollCurrentPos(195);
  window.Paint();
  EXPECT_EQ(wide->renders, 0);
  mouse.Press({50, 30});
  EXPECT_EQ(wide->last_point, CPoint(145, 30));
  mouse.Release({50, 30});
  mouse.Drag({150, 207}, {300, 207});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kHorizontalScrollId, NOTIFY_POS_CHANGING, 390)));
}

TEST_F(PanelTest, MakesChildrenPassesTheirNotificationsOnAndDisablesThem) {
  EXPECT_EQ(panel->CreateControl(L"vbutton", 20, {}, L"", 1, 1), nullptr);
  EXPECT_EQ(panel->CreateControl(nullptr, 20, {}, L"", 1, 1), nullptr);
  VControl* button = panel->CreateControl(L"VButton", 20, {20, 20, 80, 60}, nullptr, 1, 1);
  mouse.Click({30, 30});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(20, NOTIFY_PRESS), Notified(20, NOTIFY_CLICK)));
  panel->SetEnabled(0);
  EXPECT_FALSE(button->IsEnabled());
}

TEST_F(PanelTest, TakesNoKeyOfItsOwnEvenWithAHotkey) {
  struct Hotkeyed : VPanel {
    Hotkeyed(VObject* parent, UINT id, CRect rect, int visible)
        : VPanel(parent, id, rect, visible) {
      hotkey_ = 'S';
    }
  };
  auto* hotkeyed = window.Add<Hotkeyed>(20, kRect);
  EXPECT_EQ(hotkeyed->OnKeyDown('S', 1, 0), 0);
}

TEST_F(PanelTest, GoesOnWithoutItsBars) {
  panel->RemoveAllControl();
  Probe* child = Probe::AddTo(*panel, 20, {10, 10, 300, 300});
  child->answer = 0;
  panel->SetRect(kRect);
  mouse.Wheel({50, 50}, 1);
  mouse.Click({50, 50});
  EXPECT_EQ(panel->GetScrollVertical(), nullptr);
  EXPECT_EQ(child->last_point, CPoint(50, 50));
}

TEST(RowLayoutTest, FindsTheRowsInView) {
  // The offset at the end is 3,200,000 - 100 = 3,199,900, and dividing by 32 gives row 99,996.
  // Position times content is about 10^13 here, too large for 32 bits. The last row starts at
  // 99,999 x 32 - 3,199,900 = 68.
  const RowLayout rows{100'000, 32, ScrollOffset(3'200'000, 100, 3'200'000, 3'200'000), {80, 100}};
  EXPECT_EQ(rows.first(), 99'996);
  EXPECT_EQ(rows.end(), 100'000);
  EXPECT_EQ(rows.RowRect(99'999), CRect(0, 68, 80, 100));
  EXPECT_EQ(rows.RowAt({0, 68}), 99'999);
  EXPECT_EQ(rows.RowAt({80, 68}), -1);
  EXPECT_EQ((RowLayout{2, 32, 0, {80, 100}}.RowAt({5, 64})), -1);
  EXPECT_EQ((RowLayout{2, 0, 0, {80, 100}}.end()), 0);
}

}  // namespace
}  // namespace Vok::test
