/*
 * Checks the table of grouped keys and then the control that shows it as three groups which open
 * and fold. The fixture holds one picker of 735 x 400 whose first group is open; KeyAt() hovers a
 * point and reads the key there. The scroll range serves to measure the layout: 40 pixels for each
 * of the three headers, and 60 for each row of an open group. Group and key positions in the tests
 * follow from these numbers, with the picker's top at y = 10.
 */
#include <vok/keys/key_func_ctrl.h>
#include <vok/manager.h>

#include <set>

#include "controls/keys/key_groups.h"
#include "support/control_test.h"
#include "support/real_drag.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kBar = 0xFF575757;

TEST(KeyGroupsTest, EveryUsageOfAStandardKeyboardIsThereOnce) {
  // A multiset, since a set would hide a key that is listed twice.
  std::multiset<int> codes;
  for (const detail::KeyGroup& group : detail::kKeyGroups) {
    for (const detail::GroupedKey& key : group.keys) {
      codes.insert(key.code);
    }
  }
  // That is 123 keys. The ranges below account for 46 + 49 + 8 + 18 = 121 of them, so two more lie
  // outside the ranges.
  EXPECT_EQ(codes.size(), 47u + 57 + 19);
  for (const auto& [first, last] :
       {std::pair(0x04, 0x31), {0x33, 0x63}, {0xE0, 0xE7}, {500, 517}}) {
    for (int code = first; code <= last; ++code) {
      EXPECT_EQ(codes.count(code), 1u) << code;
    }
  }
}

class GroupedPickerTest : public ControlTest {
 protected:
  GroupedPickerTest() : ControlTest(kPlain, {760, 480}) {
    WriteSkinStrip(L"icon\\icon_cal.png", {20, 20}, {kIcon});
    picker->InitItemInfo();
    window.Paint();
  }

  std::pair<int, CString> KeyAt(CPoint point) {
    window.Paint();
    mouse.Move(point);
    // Start values that tell a call which left both alone from the answer where there is no key,
    // which is 0 and an empty name.
    std::pair<int, CString> key(-1, L"untouched");
    picker->GetCurValue(key.first, key.second);
    return key;
  }
  void Click(CPoint point) {
    window.Paint();
    mouse.Click(point);
  }
  int Range() const { return picker->GetScrollVertical()->GetScrollMaxRange(); }

  static constexpr Gdiplus::ARGB kIcon = 0xFF20C040;
  KeyFuncCtrl* picker = window.Add<KeyFuncCtrl>(kId, {0, 10, 735, 410});
};

TEST_F(GroupedPickerTest, RowsBreakWithTheWidthAndAFullLastRowAddsAnEmptyOne) {
  EXPECT_EQ(KeyAt({680, 60}).second, L"L");
  EXPECT_EQ(KeyAt({20, 120}).second, L"M");
  EXPECT_EQ(KeyAt({65, 60}), std::pair(0, CString()));
  picker->SetRect({0, 10, 730, 410});
  EXPECT_EQ(KeyAt({20, 120}).second, L"L");
  // A group takes keys / columns + 1 rows. Its 47 keys make 47 / 11 + 1 = 5 rows in 11 columns,
  // and 47 + 1 = 48 in the single column below, the last of them empty.
  EXPECT_EQ(Range(), 120 + 5 * 60);
  picker->SetRect({0, 10, 100, 410});
  EXPECT_EQ(Range(), 120 + 48 * 60);
}

TEST_F(GroupedPickerTest, ClickSelectsAKeyAndOutlinesIt) {
  // The down colour is a static of Manager, so it is swapped for one capture only and put back
  // before the pixels are checked.
  const Gdiplus::Color down = std::exchange(Manager::m_down_color, Gdiplus::Color(kIcon));
  Click({80, 60});
  EXPECT_EQ(KeyAt({140, 60}).first, 0x06);
  const Screenshot shot = window.Capture();
  Manager::SetDownColor(down);
  EXPECT_EQ(shot.At({95, 50}), kIcon);
  EXPECT_EQ(shot.At({155, 50}), kIcon);
  EXPECT_EQ(shot.At({215, 50}), Manager::GetHoverColor().GetValue());

  picker->SetEnabled(0);
  Click({200, 60});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 0x05)));
}

TEST_F(GroupedPickerTest, OpeningAGroupMakesAllThatIsDrawnReachable) {
  EXPECT_FALSE(picker->GetScrollVertical()->IsVisible());
  Click({300, 300});
  EXPECT_EQ(window.Pixel({300, 300}), kBar);
  // In 12 columns the first group's 47 keys take 4 rows, or 240 pixels, and the second group's 57
  // take 5, or 300.
  EXPECT_EQ(Range(), 120 + 240 + 300);
  mouse.Wheel({300, 300}, 10);
  Click({300, 380});  // The last header, which stays where it is as its group opens.
  EXPECT_EQ(Range(), 120 + 240 + 300 + 120);
  EXPECT_NEAR(window.Capture().Count({300, 360, 301, 410}, kBar), 30, 1);
  // Opening the third group added 2 rows for its 19 keys below the visible part. Fn is the last of
  // them, so the end has to be scrolled into view first.
  mouse.Wheel({300, 300}, 10);
  EXPECT_EQ(KeyAt({380, 360}), std::pair(175, CString(L"Fn")));
  EXPECT_THAT(window.notifications(), IsEmpty());

  picker->ResetKeyState();
  EXPECT_FALSE(picker->GetScrollVertical()->IsVisible());
  EXPECT_EQ(picker->OnScroll(1, 1, {300, 300}), 0);
  // One pixel away from the last point, so that the mouse does move.
  EXPECT_EQ(KeyAt({381, 360}).first, 0);
  EXPECT_EQ(window.Capture().CountOtherThan({1, 130, 735, 410}, TestWindow::kBack), 0);
}

TEST_F(GroupedPickerTest, SpecialFunctionShowsItsIconAndItsNameAsATooltip) {
  constexpr Gdiplus::ARGB kOpen = 0xFF110000, kFolded = 0xFF330000;
  WriteSkinStrip(L"group_arrow.png", {20, 20}, {kOpen, 0xFF220000, kFolded});
  ASSERT_EQ(picker->SetImage(L"group_arrow.png", 3), 1);
  picker->ResetKeyState();
  Click({300, 100});
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.Count({700, 15, 720, 35}, kFolded), 400);
  EXPECT_EQ(shot.Count({700, 95, 720, 115}, kOpen), 400);
  EXPECT_EQ(shot.Count({85, 145, 105, 165}, kIcon), 400);

  picker->SetItemDesc(501, L"Sums");
  // A name for an ordinary key has no effect: the end of this test finds the key still called A.
  picker->SetItemDesc(0x04, L"Not special");
  EXPECT_EQ(KeyAt({80, 140}).second, L"Sums");
  mouse.Move({81, 140});
  EXPECT_EQ(window.manager().GetTooltipCtrlID(), static_cast<int>(kId));
  mouse.Move({20, 140});
  mouse.Move({21, 140});
  EXPECT_EQ(window.manager().GetTooltipCtrlID(), 0);
  Click({300, 20});
  EXPECT_EQ(KeyAt({20, 60}).second, L"A");
}

TEST_F(GroupedPickerTest, TitlesRepaintOnlyWhenTheyChange) {
  window.repaints();
  // With three groups, -1 and 3 lie just outside on either side.
  EXPECT_EQ(picker->SetItemText(-1, L"x") + picker->SetItemText(3, L"x"), 0);
  // This is the title that the group has already, so it is accepted without a repaint.
  EXPECT_EQ(picker->SetItemText(0, L"#\u57FA\u672C\u5B57\u7B26"), 1);
  EXPECT_THAT(window.repaints(), IsEmpty());
  EXPECT_EQ(picker->SetItemText(2, L"Media"), 1);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{kId, 1}));
}

TEST_F(GroupedPickerTest, HoverNamesNothingOnceTheHostHasClearedThePicker) {
  window.on_notification = [&](const Notified&) { picker->ClearItems(); };
  Click({20, 60});
  EXPECT_EQ(picker->GetDropBitmap(), nullptr);
  // A release that arrives after the keys are gone has nothing to report, so the click's
  // notification stays the only one.
  EXPECT_EQ(picker->OnLButtonUp(0, {20, 60}), 0);
  EXPECT_EQ(window.notifications().size(), 1u);
  EXPECT_EQ(KeyAt({21, 60}), std::pair(0, CString()));
}

TEST_F(GroupedPickerTest, DragsOnlyOnRequestAndStillNamesTheKeyAtTheDrop) {
  EXPECT_FALSE(static_cast<VControl*>(picker)->IsDragDrop());
  picker->SetDragDrop(1);
  int code = 0;
  CString name;
  window.on_message = [&](UINT message, WPARAM, LPARAM) {
    if (message == WM_CONTROLDROP) {
      picker->GetCurValue(code, name);
    }
  };
  // Starts on B and ends at y = 450, below the picker, so the name has to be kept from the start
  // of the drag.
  ASSERT_TRUE(RealDrag(window, {90, 70}, {300, 450}));
  EXPECT_EQ(name, L"B");
  EXPECT_EQ(Screenshot(window.dropped_picture()).size(), CSize(53, 53));
}

}  // namespace
}  // namespace Vok::test
