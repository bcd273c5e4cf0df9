/*
 * Runs periodic multimedia timers and hands their expiries to VTimer objects. SetTimer records the
 * id that the system gave, and TimerCallProc, on the system's thread, calls OnVTimer only if the
 * registry finds that id with that timer. KillTimer() withdraws the records, waits for callbacks
 * on other threads and then stops the system's timers. One lock guards the list of timers, their
 * records and the list of running callbacks. The timer resolution is raised on first need and
 * given back when the last VTimer goes.
 */
#include <vok/detail/lock.h>
#include <vok/timer.h>

#include <algorithm>

#include "core/sent_messages.h"

namespace Vok {
namespace {

using detail::Guard;

// A callback in progress. The thread tells a timer that is killed from inside its own callback
// from one killed elsewhere.
struct Expiry {
  const VTimer* timer;
  DWORD thread;
  bool operator==(const Expiry&) const = default;
};

struct Registry {
  detail::Lock lock;  // Also guards every timer's records. Never held while a timer is called.
  std::vector<VTimer*> timers;
  std::vector<Expiry> running;
};

Registry& registry() {
  // Built by the first VTimer's constructor at the latest, so it also outlives VTimers with static
  // storage.
  static Registry instance;
  return instance;
}

bool IsRunningElsewhere(const VTimer* timer) {
  const Guard guard(registry().lock);
  return std::ranges::any_of(registry().running, [&](const Expiry& expiry) {
    // A callback on this very thread doesn't count: a timer that kills itself in OnVTimer would
    // wait for its own return.
    return expiry.timer == timer && expiry.thread != GetCurrentThreadId();
  });
}

// A host may answer a notification on the timer thread with SendMessage, so a plain wait could
// deadlock.
void WaitForExpiry(const VTimer* timer) {
  detail::WaitAnsweringSentMessages([&] { return IsRunningElsewhere(timer); });
}

void BeginResolution() {
  const Guard guard(registry().lock);
  TIMECAPS caps;
  if (!VTimer::m_bIsTmierOK && timeGetDevCaps(&caps, sizeof(caps)) == TIMERR_NOERROR) {
    // The finest period the device offers, but at least 1 ms. The flag lets timeBeginPeriod run
    // once, to be matched by one timeEndPeriod with the same value.
    VTimer::m_uAccuracy = std::min(std::max(caps.wPeriodMin, 1u), caps.wPeriodMax);
    timeBeginPeriod(VTimer::m_uAccuracy);
    VTimer::m_bIsTmierOK = 1;
  }
}

}  // namespace

UINT VTimer::m_uAccuracy = 1;
int VTimer::m_bIsTmierOK = 0;

VTimer::VTimer() {
  const Guard guard(registry().lock);
  registry().timers.push_back(this);
}

VTimer::~VTimer() {
  // Must come before the lock is taken: it waits for callbacks, and they need the lock to finish.
  KillTimer();
  const Guard guard(registry().lock);
  std::erase(registry().timers, this);
  if (registry().timers.empty() && m_bIsTmierOK) {
    timeEndPeriod(m_uAccuracy);
    m_bIsTmierOK = 0;
  }
}

void VTimer::OnVTimer(UINT, CString) {}

UINT VTimer::SetTimer(UINT period_ms, CString name, int app_timer) {
  BeginResolution();
  const UINT id = timeSetEvent(period_ms, m_uAccuracy, TimerCallProc,
                               reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC);
  const Guard guard(registry().lock);
  // An expiry that comes before this line finds no owner and is dropped; the next period brings
  // another.
  records_.push_back({id, name, app_timer});
  return id;
}

template <class Key>
int VTimer::KillFirst(Key Record::*field, const Key& key) {
  // Stays 0 when nothing matches. Only the first match goes: of three records, two with the same
  // name, a kill by that name leaves 2, and the other one runs on.
  UINT id = 0;
  int left = 0;
  {
    const Guard guard(registry().lock);
    const auto found = std::ranges::find(records_, key, field);
    if (found != records_.end()) {
      id = found->id;
      records_.erase(found);
    }
    left = static_cast<int>(records_.size());
  }
  if (id != 0) {
    // Called without the lock, because it may wait for a callback that is itself waiting for the
    // lock.
    timeKillEvent(id);
  }
  return left;
}

int VTimer::KillTimer(UINT id) {
  return KillFirst(&Record::id, id);
}

int VTimer::KillTimer(CString name) {
  return KillFirst(&Record::name, name);
}

void VTimer::KillTimer() {
  std::vector<Record> stopped;
  {
    const Guard guard(registry().lock);
    stopped.swap(records_);
  }
  // Without a record no new expiry gets in. The system's own kill may wait for a running callback
  // without answering messages, so it comes last.
  WaitForExpiry(this);
  for (const Record& record : stopped) {
    timeKillEvent(record.id);
  }
}

VTimer::Record VTimer::Find(UINT id) const {
  const Guard guard(registry().lock);
  const auto found = std::ranges::find(records_, id, &Record::id);
  return found != records_.end() ? *found : Record{};
}

int VTimer::GetTimerIsRun(UINT id) const {
  const Guard guard(registry().lock);
  return std::ranges::find(records_, id, &Record::id) != records_.end();
}

int VTimer::GetTimerIsRun(CString name) const {
  const Guard guard(registry().lock);
  return std::ranges::find(records_, name, &Record::name) != records_.end();
}

CString VTimer::GetTimerName(UINT id) const {
  return Find(id).name;
}

int VTimer::IsAppTimer(UINT id) const {
  return Find(id).app_timer;
}

VTimer* VTimer::GetVTimer(UINT id) {
  const Guard guard(registry().lock);
  // GetTimerIsRun takes the lock again while it is held here, so the lock must admit its own
  // thread twice.
  const auto found = std::ranges::find_if(
      registry().timers, [id](const VTimer* timer) { return timer->GetTimerIsRun(id); });
  return found != registry().timers.end() ? *found : nullptr;
}

void CALLBACK VTimer::TimerCallProc(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
  auto* timer = reinterpret_cast<VTimer*>(user);
  const Expiry expiry{timer, GetCurrentThreadId()};
  {
    // The system may deliver an expiry after its timer was killed and its object freed.
    const Guard guard(registry().lock);
    if (!timer || GetVTimer(id) != timer) {
      return;
    }
    // Entered under the same lock as the check. KillTimer() has therefore either removed the
    // record before, or finds this entry and waits for it.
    registry().running.push_back(expiry);
  }
  timer->OnVTimer(id);
  // OnVTimer may have killed the timer or destroyed the object, so the registry is asked again
  // before `timer` is used.
  if (GetVTimer(id) == timer && timer->IsAppTimer(id)) {
    timer->OnVTimer(id, timer->GetTimerName(id));
  }
  const Guard guard(registry().lock);
  // Once the entry is gone, a waiting KillTimer() returns and the object may be freed, so `timer`
  // must not be used after this.
  std::erase(registry().running, expiry);
}

}  // namespace Vok
