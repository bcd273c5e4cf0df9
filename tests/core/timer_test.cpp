/*
 * Checks window timers that a control starts through the manager, the shared tick that walks its
 * registered clients, and timers that belong to no control. Messages and ticks sent by hand give
 * exact counts, while PumpUntil waits for real expiries. The real tick calls its clients on
 * another thread, so callbacks share atomics with the test, and the tick is stopped before those
 * go out of scope.
 */
#include <vok/panel.h>
#include <vok/timer.h>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

constexpr UINT kNever = 600'000;

class TimerTest : public ControlTest {
 protected:
  PaintManager& manager = window.manager();
  Probe* probe = window.Add<Probe>(10, {10, 10, 50, 50});
};

TEST_F(TimerTest, ControlTimerStopsAndRestartsUnderItsId) {
  // The message is sent by hand, so no real expiry is needed. The test expects the control's timer
  // to have the window timer id 17 both times it is started.
  const auto fires = [&] {
    const int before = probe->ticks;
    window.SendMessageW(WM_TIMER, 17);
    return probe->ticks > before;
  };
  EXPECT_EQ(manager.SetTimer(probe, 5, kNever), 1);
  EXPECT_EQ(manager.SetTimer(probe, 5, 10), 0);
  EXPECT_TRUE(fires());
  EXPECT_EQ(manager.KillTimer(probe, 5), 1);
  EXPECT_EQ(manager.KillTimer(probe, 5), 0);
  EXPECT_FALSE(fires());
  EXPECT_EQ(manager.SetTimer(probe, 5, 10), 1);
  EXPECT_TRUE(fires());
  // Two sent messages have counted so far, so more than 3 takes real expiries of the 10 ms timer.
  EXPECT_TRUE(PumpUntil([&] { return probe->ticks > 3; }));
  manager.KillTimer(probe);
  EXPECT_FALSE(fires());
}

TEST_F(TimerTest, ControlTimersNeverShareAnIdOrTakeAFixedOne) {
  UINT started = 0;
  // Ids 0 to 239 less the fixed 66, 88 and 99 leave 237. The limit of 300 ends the loop even if
  // nothing is refused.
  while (started < 300 && manager.SetTimer(probe, started, kNever)) {
    ++started;
  }
  EXPECT_EQ(started, 237u);
  for (UINT id = 0; id < 240; ++id) {
    const int before = probe->ticks;
    manager.OnTimer(id);
    EXPECT_EQ(probe->ticks - before, id == 66 || id == 88 || id == 99 ? 0 : 1) << id;
  }
}

TEST_F(TimerTest, TickReachesOnlyRunningClientsThatCanBeSeen) {
  auto* panel = window.Add<VPanel>(11, {60, 10, 100, 50});
  Probe* nested = Probe::AddTo(*panel, 20, {60, 10, 100, 50});
  const auto tick = [&] {
    window.Tick();
    return std::vector{probe->ticks.exchange(0), nested->ticks.exchange(0)};
  };
  // Registering twice makes two entries, so one tick counts 2, and one DeleteZKTimer takes away
  // just one of them. Registering is not enough: nothing arrives before SetRunTimer(1).
  probe->AddVTimer();
  probe->AddVTimer();
  nested->AddVTimer();
  EXPECT_THAT(tick(), ElementsAre(0, 0));
  probe->SetRunTimer(1);
  nested->SetRunTimer(1);
  EXPECT_THAT(tick(), ElementsAre(2, 1));
  EXPECT_EQ(manager.DeleteZKTimer(probe), 1);
  EXPECT_EQ(manager.DeleteZKTimer(panel), 0);
  panel->SetVisible(0);
  EXPECT_THAT(tick(), ElementsAre(1, 0));
  probe->SetVisible(0);
  EXPECT_THAT(tick(), ElementsAre(0, 0));
}

TEST_F(TimerTest, RealTickRunsOnTheTimerThreadAndKillWaitsForIt) {
  std::atomic<DWORD> thread = 0;
  std::atomic<bool> inside = false;
  probe->on_tick = [&] {
    inside = true;
    thread = GetCurrentThreadId();
    // Keeps the callback busy long enough for KillVTimer to be called while it runs.
    Sleep(20);
    inside = false;
  };
  probe->SetRunTimer(1);
  probe->AddVTimer();
  window.SetVTimer(1);
  ASSERT_TRUE(PumpUntil([&] { return thread != 0 && inside; }));
  manager.KillVTimer();
  EXPECT_FALSE(inside);
  EXPECT_NE(thread, GetCurrentThreadId());
}

TEST_F(TimerTest, ARemovedTickClientIsNotCalledAgainEvenByAWalkUnderWay) {
  Probe* second = window.Add<Probe>(11, {60, 10, 100, 50});
  for (Probe* client : {probe, second}) {
    client->SetRunTimer(1);
    client->AddVTimer();
  }
  probe->on_tick = [&] { EXPECT_EQ(manager.DeleteZKTimer(second), 1); };
  window.Tick();
  EXPECT_EQ(second->ticks, 0);

  // The first real walk holds on until the client is being removed, and then asks this thread for
  // something.
  second->AddVTimer();
  std::atomic<bool> held = false, inside = false, removing = false;
  probe->on_tick = [&] {
    if (held.exchange(true)) {
      return;
    }
    inside = true;
    while (!removing) {
      Sleep(1);
    }
    Sleep(10);
    // The send blocks until the test's thread handles it, while that thread waits in DeleteZKTimer
    // for this walk. Unless the wait lets sent messages through, both hang.
    window.SendMessageW(WM_NULL, 0, 0);
  };
  window.SetVTimer(1);
  ASSERT_TRUE(PumpUntil([&] { return inside.load(); }));
  removing = true;
  EXPECT_EQ(manager.DeleteZKTimer(second), 1);
  const int ticks = second->ticks;
  const int later = probe->ticks + 2;
  EXPECT_TRUE(PumpUntil([&] { return probe->ticks >= later; }));
  manager.KillVTimer();
  EXPECT_EQ(second->ticks, ticks);
}

TEST_F(TimerTest, OnlyTheTickStartedLastReachesTheClients) {
  struct Clock : VTimer {
    // The timer must stop before the counter is destroyed, and while OnVTimer still resolves to
    // this class.
    ~Clock() { KillTimer(); }
    void OnVTimer(UINT) override { ++expiries; }
    std::atomic<int> expiries = 0;
  } clock;
  probe->SetRunTimer(1);
  probe->AddVTimer();
  window.SetVTimer(1);
  window.SetVTimer(kNever);
  clock.SetTimer(1, L"", FALSE);
  // By now the first tick has expired as often, but it no longer counts.
  EXPECT_TRUE(PumpUntil([&] { return clock.expiries >= 20; }));
  manager.KillVTimer();
  EXPECT_EQ(probe->ticks, 0);
}

TEST_F(TimerTest, NamedTimersAreKeptAndApplicationTimersGetBothCalls) {
  struct Clock : VTimer {
    ~Clock() { KillTimer(); }
    void OnVTimer(UINT) override { ++plain; }
    // Counts an expiry of poll only if the plain call has already come, which proves the order of
    // the two.
    void OnVTimer(UINT, CString name) override { named += name == L"poll" && plain > named; }
    std::atomic<int> plain = 0, named = 0;
  } clock;
  const UINT quiet = clock.SetTimer(kNever, L"quiet", FALSE);
  const UINT poll = clock.SetTimer(2, L"poll", TRUE);
  EXPECT_TRUE(PumpUntil([&] { return clock.named >= 2; }));
  EXPECT_TRUE(VTimer::m_bIsTmierOK);
  EXPECT_EQ(VTimer::GetVTimer(quiet), &clock);
  EXPECT_EQ(clock.GetTimerName(quiet), L"quiet");
  EXPECT_EQ(clock.KillTimer(0xBEEFu), 2);
  EXPECT_EQ(clock.KillTimer(L"poll"), 1);
  EXPECT_FALSE(clock.GetTimerIsRun(poll));
  EXPECT_EQ(VTimer::GetVTimer(poll), nullptr);
}

}  // namespace
}  // namespace Vok::test
