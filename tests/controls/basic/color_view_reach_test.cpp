// The swatches of a colour view draw only where their redraw reaches, in a control of any size, so
// that a partial render shows what a fresh one would.
#include <vok/basic/color_view.h>

#include <functional>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CPoint kCorner(20, 30);

class ColorViewReachTest : public ReachTest {
 protected:
};

TEST_F(ColorViewReachTest, EveryChangeOfASwatchInAViewOfAnySizeRendersAllThatItDrew) {
  // The centres of the first swatch, of one inside the grid and of the last.
  const CPoint swatches[] = {{22, 21}, {22 + 28 * 3, 21 + 28 * 2}, {22 + 28 * 7, 21 + 28 * 5}};
  const CSize sizes[] = {{240, 182}, {0, 182}, {1, 182}, {3, 182}, {8, 182},  {15, 182},
                         {240, 0},   {240, 1}, {240, 3}, {240, 8}, {240, 15}, {100, 60}};
  for (const CSize size : sizes) {
    ReportProgress();
    const std::string setup = std::to_string(size.cx) + " x " + std::to_string(size.cy);
    auto* view = window.Add<ColorView>(kId, CRect(kCorner, size));
    view->InitColorView();
    window.Paint();
    const std::function<void(CPoint)> changes[] = {
        [&](CPoint at) { mouse.Move(kCorner + at); },
        [&](CPoint at) { mouse.Click(kCorner + at); },
        [&](CPoint at) { mouse.Move(kCorner + at + CPoint(14, 0)); },
        [&](CPoint) {
          mouse.Move({630, 470});
        },
    };
    for (const CPoint at : swatches) {
      for (size_t change = 0; change < std::size(changes); ++change) {
        changes[change](at);
        ExpectFresh(setup + ", change " + std::to_string(change) + " at " + std::to_string(at.x) +
                    ", " + std::to_string(at.y));
      }
    }
    view->ClearAllItem();
    ExpectFresh(setup + ", cleared");
    view->InitColorView();
    view->UpdateControl(1, 0);
    ExpectFresh(setup + ", filled again");
    window.manager().RemoveControl(view);
    PumpMessages();
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
