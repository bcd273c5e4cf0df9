/*
 * Checks the limits of a key's travel first as plain arithmetic on KeyTravel, then through a
 * KeyStrokeCtrl in a test window, and lastly counts the steps that TachyonCtrl draws. In the
 * control, a drag or wheel step reports NOTIFY_POS_CHANGING while the value moves and NOTIFY_CLICK
 * once it is settled. A drag settles on release, a wheel step on a later timer tick, which may run
 * on another thread. Reading the notifications or repaints empties their list, so each check
 * covers just what happened since the last one.
 */
#include <vok/keys/key_stroke_ctrl.h>
#include <vok/keys/tachyon_ctrl.h>
#include <vok/manager.h>

#include <climits>
#include <future>

#include "support/control_test.h"

namespace Vok::test {
namespace {

using detail::KeyTravel;

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kFilled = 0xFF169FC1, kEmpty = 0xFFC6E1E5;

Notified Changing(int actuation) {
  return {kId, NOTIFY_POS_CHANGING, 0, actuation};
}
const Notified kCommitted(kId, NOTIFY_CLICK);

TEST(KeyTravelTest, EditsObeyTheLimits) {
  using Values = std::array<int, 3>;  // Top dead zone, actuation point, bottom limit.
  enum Action { kPress, kDrag, kStep };
  // With the limit at 330, a press at 280 stays there, but one at 281 jumps to 330; a drag to 281
  // does not jump. The actuation point stays at 10 or more and, with the bottom trigger on, a drag
  // stops it 10 short of the limit, at 320. Either dead zone takes at most 50 of the 340, and
  // moving one pushes the actuation point along. Stepping from INT_MAX must clamp to 330 without
  // overflowing.
  const struct {
    Values before;
    int bottom_trigger;
    Action action;
    KeyTravel::Part part;
    int value;
    Values after;
  } cases[] = {
      {{20, 99, 330}, 0, kPress, KeyTravel::kActuation, 280, {20, 280, 330}},
      {{20, 99, 330}, 0, kPress, KeyTravel::kActuation, 281, {20, 330, 330}},
      {{20, 99, 330}, 0, kDrag, KeyTravel::kActuation, 281, {20, 281, 330}},
      {{20, 99, 330}, 0, kDrag, KeyTravel::kActuation, 5, {20, 20, 330}},
      {{0, 99, 330}, 0, kDrag, KeyTravel::kActuation, 5, {0, 10, 330}},
      {{20, 99, 330}, 1, kDrag, KeyTravel::kActuation, 999, {20, 320, 330}},
      {{20, 30, 330}, 0, kDrag, KeyTravel::kTopDeadZone, 80, {50, 50, 330}},
      {{20, 320, 330}, 1, kDrag, KeyTravel::kBottomLimit, 0, {20, 290, 290}},
      {{20, 20, 330}, 0, kStep, KeyTravel::kTopDeadZone, +1, {21, 21, 330}},
      {{50, 99, 330}, 0, kStep, KeyTravel::kTopDeadZone, +1, {50, 99, 330}},
      {{0, 320, 330}, 1, kStep, KeyTravel::kBottomLimit, -1, {0, 319, 329}},
      {{0, 99, 340}, 0, kStep, KeyTravel::kBottomLimit, +1, {0, 99, 340}},
      {{0, INT_MAX, 330}, 0, kStep, KeyTravel::kActuation, +1, {0, 330, 330}},
      {{0, 3, 330}, 0, kStep, KeyTravel::kNothing, -1, {0, 10, 330}},
  };
  for (const auto& c : cases) {
    // The table lists values from top to bottom, while KeyTravel takes the travel and the
    // actuation point first, hence the changed order.
    KeyTravel travel{340, c.before[1], c.before[0], c.before[2], c.bottom_trigger};
    if (c.action == kStep) {
      travel.Step(c.part, c.value > 0);
    } else if (c.action == kPress) {
      travel.Press(c.part, c.value);
    } else {
      travel.Drag(c.part, c.value);
    }
    EXPECT_EQ((Values{travel.top_deadzone, travel.actuation, travel.bottom_limit}), c.after)
        << "case " << &c - cases;
  }
}

class KeyStrokeTest : public ControlTest {
 protected:
  KeyStrokeTest() {
    editor->SetKeyStrokeInfo(0, 200);
    editor->AddVTimer();
    editor->SetRunTimer(1);
    window.Paint();
    window.repaints();
  }

  /// Points that lie `depth` pixels below the top of the track.
  static CPoint Track(int depth) { return {20 + 275, 30 + 50 + depth}; }
  static CPoint Live(int depth) { return Track(depth) - CPoint(35, 0); }
  std::pair<int, int> DeadZones() const {
    std::pair<int, int> zones;
    editor->GetDeadzoneValue(zones.first, zones.second);
    return zones;
  }

  KeyStrokeCtrl* editor = window.Add<KeyStrokeCtrl>(kId, {20, 30, 400, 310});
};

TEST_F(KeyStrokeTest, ADragReportsEachStepAndCommitsOnRelease) {
  mouse.Press(Track(100));
  EXPECT_EQ(editor->GetCurKeyActuation(), 101);
  mouse.Move(Track(101));
  mouse.Move(Track(60));
  mouse.Move(Track(300));
  mouse.Release(Track(300));
  mouse.Move(Track(20));
  // The press sets 101 without a changing report. Of the three moves just the one to depth 60
  // reports, as 61: the one-pixel move and the one to depth 300 leave no trace. The move after the
  // release changes nothing, because the drag is over.
  EXPECT_THAT(window.notifications(), ElementsAre(Changing(61), kCommitted));
  EXPECT_EQ(window.Pixel(Track(57)), kEmpty);
  EXPECT_EQ(window.Pixel(Track(62)), kFilled);

  // The track keeps its height when the travel grows, so depth 100 now stands for 175 of 350
  // instead of 101 of 200.
  editor->SetKeyStrokeInfo(1, 350);
  mouse.Click(Track(100));
  EXPECT_EQ(editor->GetCurKeyActuation(), 175);
}

TEST_F(KeyStrokeTest, ADragEndsEvenIfTheControlWasDisabledMeanwhile) {
  mouse.Press(Track(100));
  editor->SetEnabled(0);
  mouse.Release(Track(100));
  // Enabling the control again makes the last move count: had the disabled release left the drag
  // open, this move would report a change.
  editor->SetEnabled(1);
  mouse.Move(Track(20));
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(KeyStrokeTest, HandlesWorkOnlyWhileShown) {
  WriteSkinStrip(L"stroke_spacer.png", {234, 1}, {0});
  editor->SetImage(L"stroke_spacer.png", L"");
  editor->ShowDeadZone(1);
  window.Paint();
  const auto handle = [](int depth) { return Track(depth) + CPoint(32, 0); };
  mouse.Drag(handle(0), handle(29));
  mouse.Drag(handle(190), handle(179));
  mouse.Wheel(handle(190), 2);
  // Depth 29 reads as 30, which becomes the top dead zone and pushes the actuation point up from
  // 20. Depth 179 reads as 180, two wheel steps make it 182, and 200 - 182 leaves a bottom dead
  // zone of 18.
  EXPECT_EQ(DeadZones(), std::pair(30, 18));
  EXPECT_EQ(editor->GetCurKeyActuation(), 30);
  EXPECT_EQ(window.Pixel(handle(29)), 0xFF008000);
  EXPECT_EQ(window.Pixel(handle(181)), 0xFFFF0000);

  editor->ShowDeadZone(0);
  mouse.Drag(handle(0), handle(10));
  mouse.Wheel(handle(190), 1);
  EXPECT_EQ(DeadZones(), std::pair(30, 18));
}

TEST_F(KeyStrokeTest, TheWheelCommitsOnceAfterItHasRested) {
  mouse.Wheel(Track(100), 2);
  // Taken before the last step, so the time measured below can only be longer than the real rest,
  // not shorter.
  const DWORD before_last_step = GetTickCount();
  mouse.Wheel(Track(100), -1);
  EXPECT_THAT(window.notifications(), ElementsAre(Changing(21), Changing(22), Changing(21)));
  bool committed = false;
  window.on_notification = [&](const Notified&) { committed = true; };
  EXPECT_TRUE(PumpUntil([&] {
    window.Tick();
    return committed;
  }));
  EXPECT_GT(GetTickCount() - before_last_step, 200u);
  window.Tick();
  EXPECT_THAT(window.notifications(), ElementsAre(kCommitted));
}

TEST_F(KeyStrokeTest, AStepDuringTheTimerThreadsCommitGetsACommitOfItsOwn) {
  const DWORD window_thread = GetCurrentThreadId();
  std::atomic<int> commits = 0;
  std::promise<void> stepped;
  window.on_notification = [&](const Notified& notified) {
    if (notified == kCommitted && ++commits == 1) {
      EXPECT_NE(GetCurrentThreadId(), window_thread);
      // Holds the timer thread inside the first commit until the window thread has stepped and
      // painted. If either needed a lock that is held across the notification, both threads would
      // wait for each other until the 20 seconds run out. The future may be fetched just once,
      // which the count of 1 ensures.
      EXPECT_EQ(stepped.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready)
          << "the wheel and the paint must not wait for a commit";
    }
  };
  mouse.Wheel(Track(100), 1);
  window.SetVTimer(1);
  EXPECT_TRUE(PumpUntil([&] { return commits == 1; }));
  mouse.Wheel(Track(100), 1);
  window.Paint();
  stepped.set_value();
  EXPECT_TRUE(PumpUntil([&] { return commits >= 2; }));
  // Stops the timer thread first, so that the tick called by hand below has no rival and the
  // handler's locals are no longer in use when they go.
  window.manager().KillVTimer();
  EXPECT_EQ(editor->OnTimer(), 0) << "nothing is left to commit";
  EXPECT_THAT(window.notifications(),
              ElementsAre(Changing(21), kCommitted, Changing(22), kCommitted));
}

TEST_F(KeyStrokeTest, DeadZonesAreMeasuredFromTheSwitchTypesTravel) {
  // The actuation point of 320 is pushed up to the travel less the bottom dead zone: 350 - 40 =
  // 310, or 340 - 40 = 300. While the dead zones are hidden they read as zero and leave it at 320.
  const struct {
    int switch_type, max_travel, shown, actuation;
    std::pair<int, int> zones;
  } cases[] = {{1, 350, 1, 310, {30, 40}},
               {1, 350, 0, 320, {0, 0}},
               {7, 340, 1, 300, {30, 40}},
               {-100000, 340, 1, 300, {30, 40}}};
  for (const auto& c : cases) {
    editor->SetKeyStrokeInfo(c.switch_type, c.max_travel);
    editor->SetCurKeyActuation(320);
    editor->ShowDeadZone(c.shown);
    editor->SetDeadzoneValue(30, 40);
    EXPECT_EQ(editor->GetCurKeyActuation(), c.actuation);
    EXPECT_EQ(DeadZones(), c.zones);
  }
}

TEST_F(KeyStrokeTest, ATravelBelowOneChangesNothing) {
  editor->SetKeyStrokeInfo(1, 0);
  editor->SetKeyStrokeInfo(1, -5);
  EXPECT_THAT(window.repaints(), IsEmpty());
  // The click still reads 101, so the travel of 200 from the constructor is in force.
  mouse.Click(Track(100));
  EXPECT_EQ(editor->GetCurKeyActuation(), 101);
}

TEST_F(KeyStrokeTest, TheLiveTravelStaysOnItsBar) {
  editor->SetKeyActuation(10);
  EXPECT_EQ(window.Pixel(Live(48)), kFilled);
  EXPECT_EQ(window.Pixel(Live(52)), kEmpty);
  // A value far beyond the travel fills the bar to its end and must not draw past it.
  editor->SetKeyActuation(INT_MAX);
  EXPECT_EQ(window.Pixel(Live(198)), kFilled);
  EXPECT_EQ(window.Pixel(Live(205)), TestWindow::kBack);
  editor->ShowRelkeystroke(0);
  EXPECT_EQ(window.Pixel(Live(48)), TestWindow::kBack);
}

TEST_F(KeyStrokeTest, ASwitchWithoutAPictureKeepsTheLastOne) {
  CreateDirectoryW(GetSkinPath() + L"icon", nullptr);
  WriteSkinStrip(L"icon\\axis_5.png", {20, 20}, {0xFF123456});
  editor->SetKeyStrokeInfo(5, 340);
  // The test writes a picture for type 5 alone, so the pixel below must still come from that one.
  editor->SetKeyStrokeInfo(4, 340);
  EXPECT_EQ(window.Pixel({20 + 80, 30 + 115}), 0xFF123456);
}

TEST_F(KeyStrokeTest, ButtonsOfADerivedControlTakeThePlaceOfTheCommit) {
  struct WithButtons : KeyStrokeCtrl {
    WithButtons(VObject* parent, UINT id, CRect rect, int visible)
        : KeyStrokeCtrl(parent, id, rect, visible, 1) {
      button_strip_ = {0, 0, 100, 20};
      buttons_[2] = {40, 0, 60, 20};
    }
  };
  window.Add<WithButtons>(8, {420, 30, 600, 310});
  mouse.Click({470, 40});
  // Relative to the control, the first click at (50, 10) hits button 2. This one, at (10, 10), is
  // in the strip but outside that button, and index 2 is reported again.
  mouse.Click({430, 40});
  EXPECT_EQ(window.notifications(), std::vector(2, Notified(8, NOTIFY_SUB_ITEM, 0, 2)));
}

using TachyonTest = ControlTest;

TEST_F(TachyonTest, TheSpeedChoosesTheNumberOfSteps) {
  auto* tachyon = window.Add<TachyonCtrl>(kId, {0, 0, 400, 100});
  const auto edges = [&] {
    const Screenshot shot = window.Capture();
    const Gdiplus::ARGB wave = Manager::GetSelectColor().GetValue();
    int count = 0;
    for (int x = 1; x < 400; ++x) {
      // Counts the places where the wave colour begins along one row, so a run of any width counts
      // once. The count before any speed is set equals that of speed 2.
      count += shot.At({x, 50}) == wave && shot.At({x - 1, 50}) != wave;
    }
    return count;
  };
  EXPECT_EQ(edges(), 9);
  for (const int speed : {1, 2, 3}) {
    tachyon->SetTachyonSpeed(speed);
    EXPECT_EQ(edges(), speed == 2 ? 9 : 19);
  }
}

}  // namespace
}  // namespace Vok::test
