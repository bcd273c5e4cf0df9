// The controls that move by themselves, with the tick on the system's timer thread.
#include <vok/basic/animated_picture.h>
#include <vok/basic/progress.h>
#include <vok/basic/status_button.h>
#include <vok/manager.h>

#include <set>

#include "support/control_test.h"
#include "support/gif.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 70, 40);
constexpr CPoint kInside(40, 25);

struct ShortCountdown : CTimerButton {
  using CTimerButton::CTimerButton;

  // Ends the run at once instead of after ten seconds: the start is put 10,001 ms back, so the
  // next tick finds the time used up. The DWORD subtraction wraps, which keeps the difference
  // right even just after the system has started.
  void RunOut() {
    SetRun(1);
    start_time_ = GetTickCount() - 10'001;
  }
  int OnControlTimer() override {
    const int result = CTimerButton::OnControlTimer();
    // Counted after the base class returns, so a tick that shows in the count has finished its
    // work.
    ++ticks;
    return result;
  }

  // Raised on the timer thread and read on the test's.
  std::atomic<int> ticks = 0;
};

class RealTickTest : public ControlTest {
 protected:
  RealTickTest() : ControlTest(kPlain, {120, 80}) {}

  void StartTick(VControl* client) {
    client->SetRunTimer(1);
    client->AddVTimer();
    window.SetVTimer(1);
  }

  /// Looks after every paint: the message queue is never empty while an animation runs.
  bool PaintUntil(const std::function<bool()>& done) {
    // A condition that never comes true fails the test after a minute instead of hanging it.
    constexpr ULONGLONG kPatienceMs = 60'000;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (GetTickCount64() < deadline) {
      window.Paint();
      if (done()) {
        return true;
      }
      Sleep(1);
    }
    return false;
  }

  /// The paints that ran beside the tick must not have left an old picture marked as current.
  void ExpectCurrentPicture() {
    // The tick stops first, or an animation step between the two captures would show up as a
    // difference.
    window.manager().KillVTimer();
    const Screenshot shown = window.Capture();
    EXPECT_TRUE(shown.Difference(window.CaptureFresh()).IsRectEmpty());
  }

  std::atomic<DWORD> notifying_thread = 0;
};

TEST_F(RealTickTest, CountdownClicksItselfOnceForEachRun) {
  auto* button = window.Add<ShortCountdown>(kId, kRect, L"Keep", 1, 1);
  window.on_notification = [&](const Notified&) { notifying_thread = GetCurrentThreadId(); };
  StartTick(button);
  for (int run = 0; run < 10; ++run) {
    button->RunOut();
    // More than five further ticks must pass, which gives a countdown that fired twice the time to
    // show its second click.
    const int later = button->ticks + 5;
    EXPECT_TRUE(PaintUntil([&] { return button->ticks > later; }));
    EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK)));
  }
  ExpectCurrentPicture();
  EXPECT_NE(notifying_thread, GetCurrentThreadId());
}

TEST_F(RealTickTest, ProgressClimbsAndKeepsTheValueItIsStoppedAt) {
  auto* bar = window.Add<VProgress>(kId, kRect);
  bar->SetMaxProgress(5);
  bar->SetRun(1, 0);
  StartTick(bar);
  std::set<int> seen;
  EXPECT_TRUE(PaintUntil([&] {
    seen.insert(bar->GetProgress());
    // The bar goes from 4 back to 0 without showing its maximum of 5. A set does not care at which
    // value the watching begins.
    return seen.size() == 5;
  }));
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));

  // 50 lies above the old maximum of 5, so the maximum is raised before the bar is stopped there.
  bar->SetMaxProgress(100);
  bar->SetRun(0, 50);
  ExpectCurrentPicture();
  EXPECT_EQ(bar->GetProgress(), 50);
}

TEST_F(RealTickTest, SlideEndsAndHidesEachTimeItIsStarted) {
  auto* slide = window.Add<CSliderPicture>(kId, kRect, 0, 1);
  StartTick(slide);
  for (const SLIDER_MODE mode :
       {SLIDER_MODE_LEFT_TO_RIGHT, SLIDER_MODE_TOP_TO_BOTTOM, SLIDER_MODE_RIGHT_TO_LEFT}) {
    slide->SetRun(1, mode);
    slide->SetVisible(1);
    EXPECT_TRUE(PaintUntil([&] { return !slide->IsVisible(); }));
    EXPECT_EQ(window.Pixel(kInside), TestWindow::kBack);
  }
  ExpectCurrentPicture();
}

TEST_F(RealTickTest, GifShowsEveryFrameAndMayBeRemovedWhileItPlays) {
  WriteBytes(GetSkinPath() + L"real_tick.gif", MakeGif(3));
  auto* gif = window.Add<CGifPicture>(kId, kRect);
  gif->SetImage(L"real_tick.gif", 1);
  gif->SetRunState(1, 0);
  StartTick(gif);
  // Frame 0 is awaited last, so the animation has to start over after its final frame.
  for (const int frame : {1, 2, 0}) {
    EXPECT_TRUE(PaintUntil([&] { return window.Pixel(kInside) == kGifColors[frame]; }));
  }
  // The control goes while the timer still runs. Pumping afterwards handles whatever the tick had
  // posted before it was stopped.
  window.manager().RemoveControl(gif);
  window.manager().KillVTimer();
  PumpMessages();
  EXPECT_EQ(window.CaptureFresh().At(kInside), TestWindow::kBack);
}

}  // namespace
}  // namespace Vok::test
