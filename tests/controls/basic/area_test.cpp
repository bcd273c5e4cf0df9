#include <vok/basic/area.h>
#include <vok/basic/color_view.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 110, 70);
constexpr CPoint kCorner(11, 11);
constexpr CPoint kMiddle(60, 40);
constexpr Gdiplus::ARGB kFill = 0xFF204060, kFrame = 0xFFFF0000;

using AreaTest = ControlTest;

TEST_F(AreaTest, SheetIsRoundedAndBlendsWithWhatLiesBeneath) {
  auto* area = static_cast<CArea*>(window.CreateArea(L"CArea", kId, kRect));
  area->SetTransparent(0, 0, RGB(255, 0, 0));
  const Gdiplus::Color color = window.Pixel(kMiddle);
  EXPECT_NEAR(color.GetR(), 250, 1);
  EXPECT_NEAR(color.GetB(), 20, 1);
  EXPECT_EQ(window.Pixel(kCorner), TestWindow::kBack);
}

TEST_F(AreaTest, RoundAreaTakesEachOfItsFourForms) {
  auto* area = static_cast<CRoundArea*>(window.CreateArea(L"CRoundArea", kId, kRect));
  const auto probes = [&] {
    const Screenshot shot = window.Capture();
    return std::array{shot.At(kCorner), shot.At({60, 11}), shot.At({60, 14}), shot.At({60, 17})};
  };
  constexpr Gdiplus::ARGB kBack = TestWindow::kBack;
  area->SetColor(kFill);
  EXPECT_THAT(probes(), ElementsAre(kBack, kFill, kFill, kFill));
  area->SetFrame(1, kFrame, 4);
  EXPECT_THAT(probes(), ElementsAre(kBack, kBack, kFrame, kFill));
  area->SetRound(0);
  EXPECT_THAT(probes(), ElementsAre(kFill, kFill, kFrame, kFill));
  area->SetRound(1);
  area->SetRect(10, 10, 100, 9);
  EXPECT_THAT(probes(), ElementsAre(kFill, kFill, kFill, kFill));
}

using ColorViewTest = ControlTest;

TEST_F(ColorViewTest, PicksTheSwatchUnderTheRelease) {
  constexpr CRect kLast(100 + 207, 50 + 150, 100 + 229, 50 + 172);
  constexpr Gdiplus::ARGB kHighlight = 0xFFFBC93E;
  auto* view = window.Add<ColorView>(kId, {100, 50, 340, 232});
  const auto last_edge = [&] { return window.Pixel({kLast.CenterPoint().x, kLast.top}); };
  view->InitColorView();
  EXPECT_EQ(window.Pixel(kLast.CenterPoint()), 0xFFFFF4B2);

  mouse.Move(kLast.CenterPoint());
  EXPECT_EQ(last_edge(), kHighlight);
  mouse.Drag(kLast.CenterPoint(), {kLast.left - 3, kLast.top + 5});
  EXPECT_EQ(last_edge(), 0xFFFFF4B2);
  EXPECT_EQ(view->GetSelectColor(), 0x1C1CB7);
  EXPECT_THAT(window.notifications(), IsEmpty());

  mouse.Click(kLast.CenterPoint());
  mouse.Move({5, 5});
  EXPECT_EQ(last_edge(), kHighlight);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK)));

  mouse.Press(kLast.CenterPoint());
  view->ClearAllItem();
  mouse.Release(kLast.CenterPoint());
  EXPECT_EQ(last_edge(), 0xFF1A1A1A);
  EXPECT_EQ(view->GetSelectColor(), 0xB2F4FF);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

}  // namespace
}  // namespace Vok::test
