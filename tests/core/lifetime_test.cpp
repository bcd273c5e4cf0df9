// A host may remove any control, or destroy the window, at any moment. Freed memory is poisoned, so
// a late use of either crashes these tests.
#include <vok/basic/button.h>
#include <vok/panel.h>

#include <random>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

constexpr CRect kRect(10, 10, 110, 50);
constexpr CPoint kInside(20, 20);

// Both calls are needed: one switches the control's ticking on, the other enters it among those
// the tick visits.
void StartTicking(Probe* probe) {
  probe->SetRunTimer(1);
  probe->AddVTimer();
}

class LifetimeTest : public ControlTest {
 protected:
  PaintManager& manager = window.manager();
};

TEST_F(LifetimeTest, DestroyedControlLeavesHoverFocusTimersAndTick) {
  // The control is removed once from the window's own list and once from a parent that stays.
  for (const bool nested : {false, true}) {
    auto* top = window.Add<Probe>(10, kRect);
    Probe* probe = nested ? Probe::AddTo(*top, 20, kRect) : top;
    bool destroyed = false;
    probe->on_destroy = [&] { destroyed = true; };
    StartTicking(probe);
    // A minute is too long for the timer to fire during the test; it is there to be cleaned up.
    ASSERT_TRUE(manager.SetTimer(probe, 1, 60'000));
    mouse.Press(kInside);
    ASSERT_EQ(manager.GetFocusControl(), probe);

    nested ? top->RemoveAllControl() : manager.ClearControls();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager.GetFocusControl(), nullptr);
    // A removed child hands the hover to its parent, while a removed top-level control leaves
    // none.
    EXPECT_EQ(manager.GetHoverControl(), nested ? top : nullptr);
    // KillTimer fails for a timer that no longer exists, so the removal must have stopped it.
    EXPECT_FALSE(KillTimer(window.hwnd(), nested ? 18 : 17));
    // Each of these steps would reach the dead control if any list or pointer still held it.
    window.Tick();
    window.FireControlTimers();
    mouse.Release({21, 21});
    PressKey(window.hwnd(), 'A');
  }
}

TEST_F(LifetimeTest, SenderRemovedInItsNotificationLeavesAtOnceAndDiesInTheMessageLoop) {
  auto* probe = window.Add<Probe>(10, kRect);
  bool destroyed = false;
  probe->on_destroy = [&] { destroyed = true; };
  window.on_notification = [&](const Notified&) { manager.RemoveControl(probe); };

  probe->SendMessageW(NOTIFY_CLICK, 0, 0);
  EXPECT_EQ(window.GetControl(10), nullptr);
  // The control's own method is still running when the host removes it, so its memory has to last
  // until the message loop.
  EXPECT_FALSE(destroyed);
  // The object can still be called at this point, but a removed control no longer reaches the
  // host.
  probe->SendMessageW(NOTIFY_CLICK, 0, 0);
  EXPECT_EQ(window.notifications().size(), 1u);
  PumpMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(LifetimeTest, ListsMayChangeUnderARunningWalk) {
  auto* first = window.Add<Probe>(10, kRect);
  auto* second = window.Add<Probe>(11, kRect);
  auto* third = window.Add<Probe>(12, kRect);
  // An answer of zero passes the key on, so the walk continues after the list has changed.
  first->answer = 0;
  first->on_call = [&](const std::string&) {
    manager.RemoveControl(second);
    // A hundred additions far exceed what the list held, so a walk that relied on its old storage
    // or length would go astray.
    for (UINT id = 100; id < 200; ++id) {
      window.Add<Probe>(id, kRect);
    }
  };
  second->on_call = [](const std::string&) { ADD_FAILURE() << "a removed control was called"; };
  PressKey(window.hwnd(), 'A');
  EXPECT_THAT(third->calls(), ElementsAre("key"));
}

TEST_F(LifetimeTest, ControlThatLosesTheFocusMayBeRemovedForIt) {
  auto* editor = window.Add<Probe>(10, kRect);
  auto* next = window.Add<Probe>(11, kRect);
  window.SetFocusControl(editor);
  int blurs = 0;
  editor->on_call = [&](const std::string&) {
    // If removing the control blurred it again, the two would call each other without end. The
    // limit turns that into a wrong count instead of a stack overflow.
    if (++blurs < 5) {
      manager.RemoveControl(editor);
    }
  };
  window.SetFocusControl(next);
  EXPECT_EQ(blurs, 1);
  EXPECT_EQ(manager.GetFocusControl(), next);
}

TEST_F(LifetimeTest, ControlOutlivesAParentThatDoesNotOwnIt) {
  auto* panel = window.Add<VPanel>(10, kRect);
  auto* guest = window.Add<Probe>(11, kRect);
  // The guest stays in the window's list, which owns it; the panel is merely its parent.
  guest->SetParent(panel);
  StartTicking(guest);
  manager.RemoveControl(panel);

  // The panel's removal has cleared the guest's pointer to it, so the calls that follow find no
  // parent instead of a freed one.
  ASSERT_EQ(guest->GetParantObject(), nullptr);
  guest->SetColor(0xFF000000);
  guest->SendMessageW(NOTIFY_CLICK, 0, 0);
  window.Tick();
  EXPECT_THAT(window.notifications(), IsEmpty());
  // Without a parent the guest is not ticked, though it had joined the tick.
  EXPECT_EQ(guest->ticks, 0);
}

TEST_F(LifetimeTest, ControlMayBeRemovedInItsRepaintRequest) {
  struct Remover : VObject {
    LRESULT OnControlUpdate(CRect, int, VControl* control) override {
      control->GetManager()->RemoveControl(control);
      return 0;
    }
  } remover;
  auto* probe = window.Add<Probe>(10, kRect);
  bool destroyed = false;
  probe->on_destroy = [&] { destroyed = true; };
  probe->SetParent(&remover);
  // The change of colour asks the parent for a repaint, and the parent removes the control while
  // this call is still running inside it.
  probe->SetColor(0xFF000000);
  EXPECT_FALSE(destroyed);
  PumpMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(LifetimeTest, AppendingDoesNotMoveAListThatTheTickMayBeReading) {
  for (UINT id = 10; id < 30; ++id) {
    std::vector<VControl*>* controls = window.GetControls();
    VControl* const* storage = controls->data();
    // The control is appended to the vector directly, as a host may do. The storage stays put
    // because the list has room in reserve; a reallocation would pull it from under the tick's
    // thread.
    controls->push_back(new Probe(&window, id, kRect));
    EXPECT_EQ(controls->data(), storage);
  }
}

enum Blow { kRemoveSender, kRemovePanel, kDestroyWindow, kDeleteWindowObject };

using DestructionTest = LeakCheckedTest;

TEST_F(DestructionTest, HostMayDestroyAnythingInsideANotification) {
  for (const Blow blow : {kRemoveSender, kRemovePanel, kDestroyWindow, kDeleteWindowObject}) {
    for (const UINT code : {NOTIFY_PRESS, NOTIFY_CLICK}) {
      SCOPED_TRACE(testing::Message() << "blow " << blow << " on code " << code);
      auto window = std::make_unique<TestWindow>();
      auto* panel = window->Add<VPanel>(10, {0, 0, 200, 200});
      // The weak pointer turns empty when the button is deleted, which shows its end without
      // touching it.
      const detail::WeakPtr button(panel->CreateControl(L"VButton", 20, kRect, L"Go", 1, 1));
      window->on_notification = [&](const Notified& notification) {
        if (notification.code != code) {
          return;
        }
        switch (blow) {
          case kRemoveSender:
            panel->RemoveControl(button.get());
            break;
          case kRemovePanel:
            window->manager().RemoveControl(panel);
            break;
          case kDestroyWindow:
            window->DestroyWindow();
            break;
          case kDeleteWindowObject:
            window.reset();
        }
      };
      // The mouse is given the handle, not the object, so it can go on sending input after the
      // window is gone.
      Mouse mouse(window->hwnd());
      mouse.DoubleClick(kInside);
      // The input continues past the blow, so that the rest of the double click and the wheel meet
      // whatever is left.
      mouse.Wheel(kInside, 1);
      PumpMessages();
      EXPECT_FALSE(button);
      // A press whose control has vanished must not be taken for a press on empty ground, which
      // would move the window.
      EXPECT_EQ(window ? window->window_moves() : 0, 0);
    }
  }
}

TEST_F(DestructionTest, WindowObjectMayGoWhileTheFocusMoves) {
  auto window = std::make_unique<TestWindow>();
  auto* editor = window->Add<Probe>(10, {200, 200, 300, 300});
  // The click would give this control the focus and the press, but the window is gone before it
  // can be told of either.
  window->Add<Probe>(11, kRect)->on_call = [](const std::string&) { ADD_FAILURE(); };
  window->SetFocusControl(editor);
  // The editor loses the focus first, and the whole window is deleted from within that call.
  editor->on_call = [&](const std::string&) { window.reset(); };
  Mouse(window->hwnd()).Click(kInside);
  EXPECT_EQ(window, nullptr);
  PumpMessages();
}

TEST_F(DestructionTest, ManagerThatWasNeverBoundStillFreesItsControls) {
  VObject parent;
  // Init is not called, so the manager has no window whose end could trigger the clean-up.
  PaintManager manager;
  const detail::WeakPtr listed(manager.CreateControl(&parent, L"VButton", 10, kRect, L"", 1, 1));
  ASSERT_TRUE(listed);
  manager.DestroyData();
  EXPECT_FALSE(listed);
  // A second call finds nothing left and must do no harm.
  manager.DestroyData();
}

TEST_F(DestructionTest, ControlInNoListOutlivesItsWindow) {
  std::unique_ptr<VControl> own;
  {
    TestWindow window;
    // This overload returns a control without listing it, so the caller has to delete it.
    own.reset(window.manager().CreateControl(2, &window, L"VButton", 10, kRect, L"", 1, 1));
    EXPECT_EQ(window.GetControl(10), nullptr);
    EXPECT_EQ(own->GetManager(), &window.manager());
  }
  // The window clears the control's links to it even though it does not own the control; otherwise
  // the last call here would follow them.
  EXPECT_EQ(own->GetManager(), nullptr);
  ASSERT_EQ(own->GetParantObject(), nullptr);
  own->SetVisible(0);
}

TEST_F(DestructionTest, WindowObjectMayGoWhileItsWindowWaitsForTheTick) {
  TestWindow main_window;
  auto window = std::make_unique<TestWindow>();
  main_window.on_message = [&](UINT message, WPARAM, LPARAM) {
    if (message == WM_APP) {
      window.reset();
    }
  };
  std::atomic<bool> inside = false;
  const auto* timer = &window->manager();
  // Ten minutes is too long to fire. The timer serves as a marker: it disappears from the registry
  // when the manager starts to shut down.
  const UINT marker = window->manager().VTimer::SetTimer(600'000, L"", FALSE);
  auto* probe = window->Add<Probe>(10, kRect);
  probe->on_tick = [&] {
    inside = true;
    // The tick is held here until the window's destruction is under way on the other thread.
    while (VTimer::GetVTimer(marker) == timer) {
      Sleep(1);
    }
    // SendMessageW waits for the thread that owns the window. That thread is itself waiting for
    // this tick to finish, so it must answer sent messages meanwhile or both would hang.
    SendMessageW(main_window.hwnd(), WM_APP, 0, 0);
  };
  StartTicking(probe);
  window->SetVTimer(1);
  ASSERT_TRUE(PumpUntil([&] { return inside.load(); }));
  DestroyWindow(window->hwnd());
  // The object was deleted inside DestroyWindow, by the message sent from the tick.
  EXPECT_EQ(window, nullptr);
  PumpMessages();
}

TEST_F(DestructionTest, FastTickSurvivesCreatingRemovingPaintingAndClosing) {
  struct Animated : Probe {
    using Probe::Probe;
    // The destructor of the derived class runs first, so a tick that meets a control half taken
    // apart finds the flag cleared.
    ~Animated() override { whole = false; }
    int OnControlTimer() override {
      // Giving up the time slice makes it likelier that the other thread acts in the middle of a
      // tick.
      Sleep(0);
      EXPECT_TRUE(whole);
      Repaint();
      return Probe::OnControlTimer();
    }
    std::atomic<bool> whole = true;
  };
  // A fixed seed repeats the same series of choices, though the timing of the threads still
  // varies.
  std::mt19937 random(3);
  std::atomic<int> ticks = 0;
  for (int round = 0; round < 8; ++round) {
    TestWindow window(round % 2 ? kLayered : kPlain, {120, 60});
    Mouse mouse(window.hwnd());
    const auto add = [&] {
      auto* panel = window.Add<VPanel>(10, kRect);
      panel->CreateControl(L"VButton", 20, kRect, L"", 1, 1);
      auto* client = new Animated(panel, 21, {50, 10, 110, 50});
      // A control made with new, and not through the panel, has to be given its manager by hand
      // and then put in the panel's list, which takes it over.
      client->SetManager(&window.manager());
      client->on_tick = [&] { ++ticks; };
      panel->GetControls()->push_back(client);
      // Ticking starts last, when the control is fully linked, because another thread may visit it
      // at once.
      StartTicking(client);
    };
    // Joining the tick and leaving it from inside a dispatch is what a lock order would trip over.
    window.on_notification = [&](const Notified&) {
      const std::vector<VControl*>& controls = *window.GetControls();
      // The list is not empty here: six panels are added at the start, and each removal is
      // followed by an addition.
      window.manager().RemoveControl(controls[random() % controls.size()]);
      add();
    };
    for (int i = 0; i < 6; ++i) {
      add();
    }
    window.SetVTimer(1);
    // The counter runs on through all rounds, so each round waits for 300 more ticks. The window
    // then closes while they are still coming.
    const int goal = ticks + 300;
    ASSERT_TRUE(PumpUntil([&] {
      mouse.Click(kInside);
      window.Paint();
      return ticks > goal;
    }));
  }
}

TEST_F(DestructionTest, TimerThreadMayRemoveItsControlOrCloseTheWindow) {
  TestWindow window;
  const DWORD ui_thread = GetCurrentThreadId();
  // Zero means not yet destroyed, as no thread has that ID.
  std::atomic<DWORD> destroyed_on = 0;
  auto* removed = window.Add<Probe>(10, kRect);
  // This runs on the timer's thread, but the deletion has to be left to the thread of the window.
  removed->on_tick = [&] { window.manager().RemoveControl(removed); };
  removed->on_destroy = [&] { destroyed_on = GetCurrentThreadId(); };
  auto* closer = window.Add<Probe>(11, kRect);
  // The handle is copied, so the call from the timer's thread does not touch the window object.
  closer->on_tick = [hwnd = window.hwnd()] { SendMessageW(hwnd, WM_CLOSE, 0, 0); };
  // It joins the tick now but stays idle until its ticking is switched on below, which keeps the
  // window open for the first half of the test.
  closer->AddVTimer();
  StartTicking(removed);

  window.SetVTimer(1);
  EXPECT_TRUE(PumpUntil([&] { return destroyed_on != 0; }));
  EXPECT_EQ(destroyed_on, ui_thread);
  closer->SetRunTimer(1);
  EXPECT_TRUE(PumpUntil([&] { return window.hwnd() == nullptr; }));
}

}  // namespace
}  // namespace Vok::test
