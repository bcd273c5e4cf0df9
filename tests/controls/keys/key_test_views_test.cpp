/*
 * Tests the two views that show which keys respond: KeyboardTestCtrl marks keys of a fixed layout,
 * and CKeyTestCtrl lists pressed keys as cells that fade after release. Pixels at known places
 * tell the state of each key or cell. The cell list is changed by key calls and by timer ticks,
 * which can come from different threads, so the later tests run both at once and check that its
 * lock is free while a repaint is requested.
 */
#include <vok/keys/key_test_views.h>

#include <thread>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kFace = 0xFFE8E8E8, kBack = TestWindow::kBack;

using KeyboardTestViewTest = ControlTest;

TEST_F(KeyboardTestViewTest, MarksKeysOfACentredLayout) {
  constexpr Gdiplus::ARGB kRed = 0xFFE74250, kGreen = 0xFF21A939, kImage = 0xFF123456;
  WriteSkinStrip(L"test_view_key.png", {10, 10}, {kImage});
  auto* view = window.Add<KeyboardTestCtrl>(kId, {0, 0, 400, 100});
  view->SetWidthAndHeight(200, 40);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(view->AddKeyItem(L"K", 4 + i, i == 2 ? L"test_view_key.png" : L"",
                               CRect({i * 50, 0}, CSize(40, 40))),
              i);
  }
  const auto corners = [&] {
    const Screenshot shot = window.Capture();
    // The layout of 200 x 40 is centred in 400 x 100, so it starts at (100, 30) and the keys at x
    // 100, 150 and 200. Each sample lies 36 px right and 4 px down in its key, where the state
    // mark is drawn.
    return std::array{shot.At({136, 34}), shot.At({186, 34}), shot.At({236, 34})};
  };
  view->SetKeyState(4, 1);
  view->SetKeyState(5, 2);
  view->SetKeyState(6, 3);
  view->SetKeyState(99, 1);
  EXPECT_THAT(corners(), ElementsAre(kRed, kGreen, kFace));
  EXPECT_EQ(window.Pixel({220, 50}), kImage);
  EXPECT_EQ(window.Pixel({70, 50}), 0xFF646464) << "the frame";
  view->ResetKeyState();
  EXPECT_THAT(corners(), testing::Each(kFace));
  view->ClearItem();
  EXPECT_THAT(corners(), testing::Each(kBack));
}

class KeyCellsTest : public ControlTest {
 protected:
  KeyCellsTest() {
    cells->AddVTimer();
    cells->SetRunTimer(1);
  }

  /// The faces of the first three places.
  std::array<Gdiplus::ARGB, 3> Faces() {
    const Screenshot shot = window.Capture();
    return {shot.At({14, 14}), shot.At({60, 14}), shot.At({14, 60})};
  }

  CKeyTestCtrl* cells = window.Add<CKeyTestCtrl>(kId, {0, 0, 120, 92});
};

TEST_F(KeyCellsTest, CellsWrapAndStopAtTheBottom) {
  for (int id = 0; id < 3; ++id) {
    cells->AddKey(L"K", id);
  }
  EXPECT_THAT(Faces(), testing::Each(kFace));
  // Two rows need the full 92 px. One pixel less and the third cell, which wrapped to the second
  // row, is not drawn at all.
  cells->SetRect({0, 0, 120, 91});
  EXPECT_THAT(Faces(), ElementsAre(kFace, kFace, kBack));
  cells->ClearList();
  EXPECT_THAT(Faces(), testing::Each(kBack));
}

TEST_F(KeyCellsTest, TheOldestHeldCellFadesIn41TicksWhileTheControlIsShown) {
  const auto faded = testing::AllOf(testing::Gt(kBack), testing::Lt(kFace));
  cells->AddKey(L"K", 4);
  cells->AddKey(L"K", 4);
  cells->RemoveKey(4);
  window.Tick(40);
  EXPECT_THAT(Faces(), ElementsAre(kFace, faded, kBack));
  cells->SetVisible(0);
  // These ticks must not count while the control is hidden. The cell has faded for 40 ticks and
  // would be gone after one more, yet it is still there when shown again, and the single tick
  // further down removes it.
  window.Tick(5);
  cells->SetVisible(1);
  cells->RemoveKey(4);
  EXPECT_THAT(Faces(), ElementsAre(testing::_, faded, kBack));
  window.Tick();
  EXPECT_THAT(Faces(), ElementsAre(testing::Ne(kBack), kBack, kBack));
  window.Tick(41);
  EXPECT_THAT(Faces(), testing::Each(kBack));
  window.repaints();
  window.Tick();
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_F(KeyCellsTest, TheListIsFreeDuringEveryRepaintRequest) {
  struct Parent : VObject {
    // Another thread must get through an operation that takes the lock.
    LRESULT OnControlUpdate(CRect, int, VControl* control) override {
      // Shared with the worker, which may still set it after the wait here has timed out and this
      // call has returned.
      const auto done = std::make_shared<std::atomic<bool>>(false);
      threads.emplace_back([=] {
        // No cell has the id 0, so this takes the lock but changes nothing and asks for no
        // repaint, which would come back into this method.
        static_cast<CKeyTestCtrl*>(control)->RemoveKey(0);
        *done = true;
      });
      EXPECT_TRUE(PumpUntil([&] { return done->load(); }));
      return 0;
    }
    std::vector<std::jthread> threads;
  } parent;
  cells->SetParent(&parent);
  cells->AddKey(L"K", 4);
  cells->OnTimer();
  cells->ClearList();
  EXPECT_EQ(parent.threads.size(), 3u);
  // The local parent is destroyed at the end of the test, before the control, so the control must
  // not keep pointing to it.
  cells->SetParent(&window);
}

TEST_F(KeyCellsTest, KeysComeAndGoWhileAnotherThreadFadesThem) {
  {
    const std::jthread timer([&](std::stop_token stop) {
      while (!stop.stop_requested()) {
        cells->OnTimer();
      }
    });
    for (int i = 0; i < 200; ++i) {
      cells->AddKey(L"K", i);
      cells->RemoveKey(i);
      if (i % 20 == 0) {
        window.Paint();
      }
    }
  }
  // The timer thread was stopped and joined at the end of the block above. Far more than 41 ticks
  // then finish every cell that was still fading.
  window.Tick(250);
  EXPECT_THAT(Faces(), testing::Each(kBack));
}

TEST_F(KeyCellsTest, TheRealTickTakesEveryReleasedCellAndLeavesTheHeldOne) {
  window.SetVTimer(1);
  for (int round = 0; round < 5; ++round) {
    cells->ClearList();
    cells->AddKey(L"Held", 0);
    for (int id = 1; id <= 10; ++id) {
      cells->AddKey(L"K", id);
      cells->RemoveKey(id);
      window.Paint();
    }
  }
  // Nothing but the tick's own requests repaints from here on.
  EXPECT_TRUE(PumpUntil([&] { return Faces() == std::array{kFace, kBack, kBack}; }));

  cells->RemoveKey(0);
  // Removes the control while its last cell is still fading and the real timer is running.
  window.manager().RemoveControl(cells);
  EXPECT_THAT(Faces(), testing::Each(kBack));
}

}  // namespace
}  // namespace Vok::test
