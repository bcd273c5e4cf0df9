// PaintManager: window timers and the multimedia tick.
#include <vok/paint_manager.h>

#include <algorithm>

#include "core/control_timers.h"
#include "core/control_tree.h"
#include "core/toast.h"

namespace Vok {

using detail::Guard;

int PaintManager::SetTimer(VControl* control, UINT key, UINT period_ms) {
  const HWND window = GetPaintWnd();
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
  if (VControl* control = timers_->Owner(window_, id)) {
    control->OnTimer();
  }
}

void PaintManager::SetVTimer(UINT period_ms) {
  tick_id_ = VTimer::SetTimer(period_ms, L"", FALSE);
}

int PaintManager::AddVTimer(VControl* control) {
  const Guard guard(tick_lock_);
  tick_clients_.emplace_back(control);
  return 1;
}

int PaintManager::DeleteZKTimer(VControl* control) {
  const Guard guard(tick_lock_);
  const auto found = std::ranges::find(tick_clients_, control, &detail::WeakPtr<VControl>::get);
  if (!control || found == tick_clients_.end()) {
    return 0;
  }
  tick_clients_.erase(found);
  return 1;
}

void PaintManager::OnVTimer(UINT id) {
  if (id != tick_id_) {
    return;
  }
  const auto clients = [&] {
    const Guard guard(tick_lock_);
    return tick_clients_;
  }();
  for (const auto& client : clients) {
    const detail::ControlWalk pinned = detail::ControlTree::PinWithAncestors(client);
    VControl* control = pinned.begin() != pinned.end() ? client.get() : nullptr;
    if (control && control->IsRunTimer() && control->IsVisible() && control->IsParentVisible()) {
      control->OnTimer();
    }
  }
}

void PaintManager::ForgetRetiredControls() {
  timers_->Remove(nullptr);
  const Guard guard(tick_lock_);
  std::erase_if(tick_clients_, [](const auto& client) { return !client; });
}

}  // namespace Vok
