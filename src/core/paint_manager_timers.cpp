// PaintManager: window timers and the multimedia tick.
#include <vok/paint_manager.h>

#include <algorithm>

#include "core/control_timers.h"
#include "core/control_tree.h"
#include "core/sent_messages.h"
#include "core/toast.h"

namespace Vok {

using detail::Guard;

int PaintManager::SetTimer(VControl* control, UINT key, UINT period_ms) {
  const HWND window = GetPaintWnd();
  // Returns 0 without starting anything if there is no window or no control.
  return window && control && timers_->Start(window, *control, key, period_ms);
}

int PaintManager::KillTimer(VControl* control, UINT key) {
  return timers_->Stop(window_, control, key);
}

void PaintManager::KillTimer(VControl* control) {
  timers_->Remove(control);
}

void PaintManager::ClearTimers() {
  timers_->Clear();
}

void PaintManager::OnTimer(UINT id) {
  if (id == TIMER_CARET_BLINK) {
    LightCaret(!caret_lit_);
    return;
  }
  if (toast_->OnTimer(id)) {
    return;
  }
  // A timer message can still be in the queue after its timer was killed, so the id may have no
  // owner left.
  if (VControl* control = timers_->Owner(window_, id)) {
    control->OnTimer();
  }
}

void PaintManager::SetVTimer(UINT period_ms) {
  tick_id_ = VTimer::SetTimer(period_ms, L"", FALSE);
}

int PaintManager::AddVTimer(VControl* control) {
  const Guard guard(tick_lock_);
  // Duplicates are kept: a control added twice is called twice per tick and takes two
  // DeleteZKTimer calls to remove.
  tick_clients_.emplace_back(control);
  return 1;
}

int PaintManager::DeleteZKTimer(VControl* control) {
  const DWORD thread = GetCurrentThreadId();
  unsigned long long last_begun = 0;
  {
    const Guard guard(tick_lock_);
    const auto found = std::ranges::find(tick_clients_, control, &detail::WeakPtr<VControl>::get);
    // Entries whose control has gone also compare equal to null, so a null argument must not count
    // as found.
    if (!control || found == tick_clients_.end()) {
      return 0;
    }
    tick_clients_.erase(found);
    // The walk looks for each client before calling it, so from inside it nothing is left to do.
    if (std::ranges::find(tick_walks_, thread, &TickWalk::thread) != tick_walks_.end()) {
      return 1;
    }
    // If walk 7 is the latest begun, the wait ends once no walk numbered 7 or lower is left; walk
    // 8 does not prolong it. The lock is released before waiting, as a walk needs it to sign off.
    last_begun = tick_walks_begun_;
  }
  // Only the walks under way may still be calling it; later ones never find it.
  detail::WaitAnsweringSentMessages([&] {
    const Guard guard(tick_lock_);
    return std::ranges::any_of(tick_walks_,
                               [&](const TickWalk& walk) { return walk.number <= last_begun; });
  });
  return 1;
}

void PaintManager::OnVTimer(UINT id) {
  if (id != tick_id_) {
    return;
  }
  struct UnderWay {
    explicit UnderWay(PaintManager& manager) : manager(manager) {
      // Registering the walk and copying the clients happen under one lock. DeleteZKTimer
      // therefore either removes the client before the copy or sees the walk and waits for it.
      // Working on a copy also lets OnTimer add and delete clients.
      const Guard guard(manager.tick_lock_);
      number = ++manager.tick_walks_begun_;
      manager.tick_walks_.push_back({GetCurrentThreadId(), number});
      clients = manager.tick_clients_;
    }
    ~UnderWay() {
      const Guard guard(manager.tick_lock_);
      std::erase_if(manager.tick_walks_,
                    [&](const TickWalk& walk) { return walk.number == number; });
    }
    bool StillClient(const VControl* control) const {
      const Guard guard(manager.tick_lock_);
      return std::ranges::find(manager.tick_clients_, control, &detail::WeakPtr<VControl>::get) !=
             manager.tick_clients_.end();
    }

    PaintManager& manager;
    unsigned long long number = 0;
    std::vector<detail::WeakPtr<VControl>> clients;
  };
  const UnderWay walk(*this);
  for (const auto& client : walk.clients) {
    const detail::ControlWalk pinned = detail::ControlTree::PinWithAncestors(client);
    VControl* control = pinned.begin() != pinned.end() ? client.get() : nullptr;
    // Checked right before the call, because an earlier client in this same walk may have deleted
    // this one.
    if (control && walk.StillClient(control) && control->IsRunTimer() && control->IsVisible() &&
        control->IsParentVisible()) {
      control->OnTimer();
    }
  }
}

void PaintManager::ForgetRetiredControls() {
  timers_->Remove(nullptr);
  const Guard guard(tick_lock_);
  // A control that went without DeleteZKTimer leaves an empty entry, which OnVTimer skips until it
  // is dropped here.
  std::erase_if(tick_clients_, [](const auto& client) { return !client; });
}

}  // namespace Vok
