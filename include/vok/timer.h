#pragma once

#include <vok/base.h>
#include <vok/string.h>

#include <vector>

namespace Vok {

/// Periodic multimedia timers. Expiries arrive on the system's timer thread; every operation may
/// be called from any thread. A derived class calls KillTimer() first thing in its destructor.
class VOK_API VTimer {
 public:
  VTimer();
  VTimer(const VTimer&) = delete;
  VTimer& operator=(const VTimer&) = delete;
  ~VTimer();

  /// Follows OnVTimer(id) for a timer that was started with `app_timer`.
  virtual void OnVTimer(UINT id, CString name);
  virtual void OnVTimer(UINT id) = 0;

  /// Returns the timer's id, or 0 when the system refuses.
  UINT SetTimer(UINT period_ms, CString name, int app_timer);
  /// Stop the first such timer and return how many are left. An expiry under way runs to its end.
  int KillTimer(UINT id);
  int KillTimer(CString name);
  /// Stops all timers and waits for an expiry under way, unless called from it. Messages that the
  /// expiry sends to this thread meanwhile are answered.
  void KillTimer();

  int GetTimerIsRun(UINT id) const;
  int GetTimerIsRun(CString name) const;
  CString GetTimerName(UINT id) const;
  int IsAppTimer(UINT id) const;

  /// The object that owns the timer, or null.
  static VTimer* GetVTimer(UINT id);
  static void CALLBACK TimerCallProc(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

  /// The timer resolution in milliseconds, and whether it is in force. It is requested by the
  /// first SetTimer and given back when the last VTimer goes.
  static UINT m_uAccuracy;
  static int m_bIsTmierOK;

 private:
  struct Record {
    UINT id = 0;
    CString name;
    int app_timer = 0;
  };

  template <class Key>
  int KillFirst(Key Record::*field, const Key& key);
  Record Find(UINT id) const;

  std::vector<Record> records_;
};

}  // namespace Vok
