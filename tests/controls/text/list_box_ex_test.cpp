#include <vok/text/list_box_ex.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kCell = 0xFFE8E8E8, kLit = 0xFF3F4440;

class ListBoxExTest : public ControlTest {
 protected:
  ListBoxExTest() {
    for (int cell = 0; cell < 18; ++cell) {
      list->AddItem(L"x", 100 + cell, L"no_such_icon.png");
    }
  }

  VListBoxEx* list = window.Add<VListBoxEx>(kId, {0, 0, 400, 100});
};

TEST_F(ListBoxExTest, ShowsOnlyAsMuchAsTheHostSaysThereIs) {
  EXPECT_EQ(window.Pixel({10, 10}), TestWindow::kBack);
  list->SetAllItemHeight(50);
  EXPECT_EQ(window.Pixel({10, 45}), kCell);
  EXPECT_EQ(window.Pixel({10, 55}), TestWindow::kBack);
  EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
}

TEST_F(ListBoxExTest, CellsWrapAndReportClicks) {
  list->SetAllItemHeight(100);
  window.Paint();
  const std::pair<CPoint, int> cases[] = {{{5, 5}, 0},    {{125, 5}, -1}, {{265, 5}, 2},
                                          {{395, 5}, -1}, {{5, 32}, -1},  {{5, 40}, 3},
                                          {{135, 75}, 7}};
  for (const auto& [point, cell] : cases) {
    mouse.Click(point);
    EXPECT_EQ(window.notifications(),
              std::vector<Notified>(cell >= 0, Notified(kId, NOTIFY_CLICK, 0, cell)));
  }
  mouse.Move({5, 5});
  EXPECT_EQ(list->GetCurData(), 107);
  EXPECT_EQ(window.Pixel({10, 10}), kLit);
  EXPECT_EQ(window.Pixel({140, 80}), kLit);
  EXPECT_EQ(window.Pixel({140, 10}), kCell);

  // The third cell would end exactly at the edge.
  list->SetRect({0, 0, 380, 100});
  window.Paint();
  mouse.Click({5, 40});
  EXPECT_EQ(list->GetSelectItem(), 2);
}

TEST_F(ListBoxExTest, ScrollsToTheLastCellAndForgetsItWhenCleared) {
  list->SetAllItemHeight(205);
  EXPECT_EQ(list->GetScrollVertical()->GetScrollMaxRange(), 205);
  window.Paint();
  mouse.Wheel({300, 90}, 3);
  EXPECT_EQ(window.Pixel({270, 90}), kLit);
  mouse.Press({300, 90});
  EXPECT_EQ(list->GetSelectItem(), 17);
  list->ClearList();
  mouse.Release({300, 90});
  EXPECT_THAT(window.notifications(), IsEmpty());
  EXPECT_EQ(window.Pixel({270, 90}), TestWindow::kBack);
}

}  // namespace
}  // namespace Vok::test
