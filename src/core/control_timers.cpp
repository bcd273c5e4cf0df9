#include "core/control_timers.h"

#include <vok/paint_manager.h>

#include <algorithm>

namespace Vok::detail {
namespace {

constexpr UINT kIdCount = 240;

}  // namespace

void ControlTimers::Record::Stop() {
  if (std::exchange(running, false) && IsWindow(window)) {
    KillTimer(window, id);
  }
}

bool ControlTimers::Start(HWND window, VControl& control, UINT key, UINT period_ms) {
  const Guard guard(lock_);
  if (Record* record = Find(window, &control, key)) {
    if (record->running) {
      return false;
    }
    record->running = SetTimer(window, record->id, period_ms, nullptr) != 0;
    return record->running;
  }
  const std::optional<UINT> id = NextId();
  if (!id || !SetTimer(window, *id, period_ms, nullptr)) {
    return false;
  }
  records_.push_back({window, key, *id, true, &control});
  return true;
}

bool ControlTimers::Stop(HWND window, const VControl* control, UINT key) {
  const Guard guard(lock_);
  Record* record = Find(window, control, key);
  if (!record || !record->running) {
    return false;
  }
  record->Stop();
  return true;
}

void ControlTimers::Remove(const VControl* control) {
  const Guard guard(lock_);
  const auto is_removed = [&](const Record& record) { return record.control.get() == control; };
  for (Record& record : records_) {
    if (is_removed(record)) {
      record.Stop();
    }
  }
  std::erase_if(records_, is_removed);
}

void ControlTimers::Clear() {
  const Guard guard(lock_);
  for (Record& record : records_) {
    record.Stop();
  }
  records_.clear();
}

VControl* ControlTimers::Owner(HWND window, UINT id) const {
  const Guard guard(lock_);
  const auto found = std::ranges::find_if(records_, [&](const Record& record) {
    return record.running && record.window == window && record.id == id;
  });
  return found != records_.end() ? found->control.get() : nullptr;
}

ControlTimers::Record* ControlTimers::Find(HWND window, const VControl* control, UINT key) {
  const auto found = std::ranges::find_if(records_, [&](const Record& record) {
    return record.window == window && record.control.get() == control && record.key == key;
  });
  return found != records_.end() ? &*found : nullptr;
}

std::optional<UINT> ControlTimers::NextId() {
  for (UINT tries = 0; tries < kIdCount; ++tries) {
    const UINT id = last_id_ = (last_id_ + 1) % kIdCount;
    const bool fixed = id == TIMER_MESSAGE_HOLD || id == TIMER_MESSAGE_FADE || id == TIMER_PROGRESS;
    if (!fixed && std::ranges::find(records_, id, &Record::id) == records_.end()) {
      return id;
    }
  }
  return std::nullopt;
}

}  // namespace Vok::detail
