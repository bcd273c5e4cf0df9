#include <vok/basic/button.h>
#include <vok/text/tab_ctrl.h>

#include <thread>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr UINT kFirstButton = 20;
constexpr CRect kRect(10, 10, 310, 210);
constexpr CRect kPageRect(10, 40, 310, 210);
constexpr CPoint kOnPage(150, 100);
constexpr Gdiplus::ARGB kHighlight = 0xFFF7F7F7;
constexpr Gdiplus::ARGB kFrames[] = {0xFF102030, 0xFF405060, 0xFF708090};
constexpr Gdiplus::ARGB kPages[] = {0xFFC00000, 0xFF00C000, 0xFF0000C0};

class BadgedTabs : public VTabCtrl {
 public:
  BadgedTabs(VObject* parent, UINT id, CRect rect, int visible, int enabled)
      : VTabCtrl(parent, id, rect, visible, enabled) {
    separator_image_ = std::make_unique<Gdiplus::Bitmap>(1, 1);
    separator_size_ = CSize(2, 30);
    badge_image_ = std::make_unique<Gdiplus::Bitmap>(1, 1);
    badge_size_ = CSize(10, 10);
  }
};

class TabCtrlTest : public BothKindsTest {
 protected:
  TabCtrlTest() { WriteSkinStrip(L"tab.png", {20, 30}, {kFrames[0], kFrames[1], kFrames[2]}); }

  // Each page is filled by a button of its own colour.
  void AddPages(const CRect& rect = kPageRect) {
    for (UINT index = 0; index < 3; ++index) {
      const CString image = CString::Formatted(L"tab_page%u.png", index);
      WriteSkinStrip(image, {24, 24}, std::vector(4, kPages[index]));
      auto* page = static_cast<VPanel*>(tabs->CreatePanel(L"VTabLayout", 10 + index, rect));
      static_cast<VButton*>(page->CreateControl(L"VButton", kFirstButton + index, rect, L"", 1, 1))
          ->SetImage(image, 4);
      tabs->InsertItem(100 + index, L"Tab", L"tab.png", page, -1, 80);
    }
  }
  void SlideFrom(int from, int to) {
    tabs->SetSelectItem(from);
    tabs->EnableAnimateChangeTab(1);
    tabs->SetUpdataRect(kPageRect);
    tabs->SetSelectItem(to);
    window.Paint();
  }
  CRect TabRect(int index) { return tabs->GetItemInfo(index)->rect; }

  VTabCtrl* tabs = window.Add<VTabCtrl>(kId, kRect);
};

INSTANTIATE_TEST_SUITE_P(, TabCtrlTest, kBothWindowKinds, WindowKindName);

TEST_P(TabCtrlTest, TabsLieSideBySideAndShareTheWidth) {
  tabs->SetLeftRightPading(4, 0);
  AddPages();
  EXPECT_EQ(TabRect(2), CRect(174, 10, 254, 40));
  tabs->SetLeftRightPading(0, 0);
  for (const auto& [maximum, minimum, width] :
       {std::tuple(120, 60, 100), std::tuple(90, 60, 90), std::tuple(150, 110, 110)}) {
    tabs->SetItemWidth(maximum, minimum, 1);
    EXPECT_EQ(TabRect(1), CRect(10 + width, 10, 10 + 2 * width, 40));
  }
  tabs->SetItemWidth(50, 0, 1);
  tabs->SetItemVisible(0, 0);
  tabs->InsertItem(103, L"", L"", nullptr);
  EXPECT_EQ(TabRect(0), CRect());
  EXPECT_EQ(TabRect(3), CRect(110, 10, 160, 40));
  EXPECT_EQ(tabs->GetItemInfo(4), nullptr);
  EXPECT_EQ(tabs->CreatePanel(L"VPanel", 1, kPageRect), nullptr);
}

TEST_P(TabCtrlTest, ClickSelectsATabAndShowsOnlyItsPage) {
  AddPages();
  EXPECT_EQ(window.Pixel(kOnPage), TestWindow::kBack);
  mouse.Click({92, 20});
  mouse.Click({92, 20});
  mouse.Move({172, 20});
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.At(kOnPage), kPages[1]);
  EXPECT_EQ(shot.At({12, 20}), TestWindow::kBack);
  EXPECT_EQ(shot.At({92, 20}), kHighlight);
  EXPECT_EQ(shot.At({172, 20}), kHighlight);
  EXPECT_EQ(shot.Count({100, 10, 120, 40}, kFrames[0]), 600);
  EXPECT_GT(shot.CountOtherThan({130, 10, 170, 40}, kHighlight), 20);

  mouse.Click(kOnPage);
  EXPECT_EQ(window.Pixel({172, 20}), TestWindow::kBack);
  EXPECT_EQ(tabs->SetSelectItem(3), 1);
  EXPECT_EQ(tabs->SetSelectItem(0), 1);
  EXPECT_THAT(
      window.notifications(),
      ElementsAre(Notified(kId, NOTIFY_PRESS, 1), Notified(kFirstButton + 1, NOTIFY_PRESS),
                  Notified(kFirstButton + 1, NOTIFY_CLICK), Notified(kId, NOTIFY_PRESS, 0)));
  mouse.Click({290, 20});
  EXPECT_EQ(window.window_moves(), 1);
  tabs->SetTabCtrlVisible(0);
  EXPECT_EQ(window.Pixel(kOnPage), TestWindow::kBack);
}

TEST_P(TabCtrlTest, PageGetsTheRowJustBelowTheStrip) {
  AddPages();
  tabs->SetSelectItem(1);
  window.notifications();
  mouse.Click({150, kPageRect.top});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kFirstButton + 1, NOTIFY_PRESS),
                                                  Notified(kFirstButton + 1, NOTIFY_CLICK)));
}

TEST_P(TabCtrlTest, VerticalTabsShowAFrameForEachState) {
  tabs->SetTabType(TAB_TYPE_VERTICAL);
  tabs->SetTabCtrlHeight(40);
  AddPages({90, 10, 310, 210});
  EXPECT_EQ(TabRect(2), CRect(10, 92, 90, 132));
  mouse.Click({50, 110});
  mouse.Move({50, 70});
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(window.Pixel(TabRect(index).CenterPoint()), kFrames[index]);
  }
  SlideFrom(2, 0);
  tabs->SetUpdataRect(kRect);
  window.FireControlTimers(3);
  EXPECT_EQ(window.Pixel({200, 69}), kPages[0]);
  EXPECT_EQ(window.Pixel({200, 70}), kPages[2]);
  EXPECT_EQ(window.Pixel(TabRect(0).CenterPoint()), kFrames[2]);
}

TEST_P(TabCtrlTest, DeletingTabsTakesTheirPagesAndMovesTheSelection) {
  AddPages();
  tabs->SetSelectItem(2);
  tabs->SetItemVisible(1, 0);
  tabs->DeleteItem(2);
  EXPECT_EQ(tabs->GetControl(12), nullptr);
  EXPECT_EQ(tabs->GetSelectItem(), 0);
  EXPECT_EQ(window.Pixel(kOnPage), kPages[0]);

  tabs->RemoveControl(tabs->GetItemInfo(0)->page);
  window.on_notification = [&](const Notified&) {
    tabs->DeleteItem(0);
    tabs->DeleteItem(0);
  };
  EXPECT_EQ(tabs->SetSelectItem(1), 0);
  EXPECT_EQ(tabs->GetSelectItem(), -1);
  EXPECT_EQ(window.Capture().CountOtherThan(kRect, TestWindow::kBack), 0);
}

TEST_P(TabCtrlTest, PagesSlideInTenStepsUnderAStillStrip) {
  tabs->EnableAnimateChangeTab(1);
  AddPages();
  tabs->SetSelectItem(0);
  EXPECT_EQ(window.Pixel(kOnPage), kPages[0]) << "the first page has nothing to slide from";

  SlideFrom(0, 2);
  const Screenshot start = window.Capture();
  std::thread([&] { tabs->OnTimer(); }).join();  // The multimedia tick does not count.
  window.FireControlTimers(3);
  EXPECT_EQ(window.Capture().Difference(start), CRect(220, 40, 310, 210));
  EXPECT_EQ(window.CaptureFresh().Difference(start), CRect(220, 40, 310, 210));
  window.FireControlTimers(7);
  EXPECT_EQ(window.Capture().CountOtherThan(kPageRect, kPages[2]), 0);
  EXPECT_FALSE(tabs->GetItemInfo(0)->page->IsVisible());

  SlideFrom(2, 1);
  window.FireControlTimers(3);
  EXPECT_EQ(window.Pixel({99, 100}), kPages[1]);
  EXPECT_EQ(window.Pixel({100, 100}), kPages[2]);
}

TEST_P(TabCtrlTest, SlideEndsInANarrowControlAndWhenATabIsDeleted) {
  AddPages();
  SlideFrom(2, 1);
  window.FireControlTimers(3);
  tabs->DeleteItem(2);
  PumpMessages();
  EXPECT_EQ(window.Capture().CountOtherThan(kPageRect, kPages[1]), 0);

  tabs->SetRect(10, 10, 9, 200);
  SlideFrom(1, 0);
  window.FireControlTimers(9);
  EXPECT_EQ(window.Pixel({14, 100}), kPages[0]);
  window.repaints();
  window.FireControlTimers();
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_P(TabCtrlTest, PressOnABadgeIsReportedInsteadOfSelecting) {
  window.manager().RemoveControl(tabs);
  tabs = window.Add<BadgedTabs>(kId, kRect);
  AddPages();
  EXPECT_EQ(TabRect(1), CRect(92, 10, 172, 40));
  EXPECT_EQ(tabs->GetItemInfo(1)->badge_rect, CRect(147, 6, 157, 16));
  mouse.Move({160, 20});
  EXPECT_EQ(tabs->GetItemInfo(1)->badge_state, 1);
  mouse.Press({160, 20});
  EXPECT_EQ(tabs->GetItemInfo(1)->badge_state, 2);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_SUB_ITEM, 1)));
  mouse.Release({160, 20});
}

}  // namespace
}  // namespace Vok::test
