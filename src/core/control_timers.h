#pragma once

#include <vok/control.h>
#include <vok/detail/lock.h>

#include <optional>
#include <vector>

namespace Vok::detail {

/// The window timers that controls have started, each known to its control by a key.
class ControlTimers {
 public:
  bool Start(HWND window, VControl& control, UINT key, UINT period_ms);
  /// Keeps the timer's id for a later Start.
  bool Stop(HWND window, const VControl* control, UINT key);
  /// Forgets the control's timers, or with null those of every control that has gone.
  void Remove(const VControl* control);
  void Clear();

  /// Whose running timer this is, if anybody's.
  VControl* Owner(HWND window, UINT id) const;

 private:
  struct Record {
    HWND window;
    UINT key;
    UINT id;
    bool running;
    WeakPtr<VControl> control;

    void Stop();
  };

  Record* Find(HWND window, const VControl* control, UINT key);
  std::optional<UINT> NextId();

  Lock lock_;
  std::vector<Record> records_;
  UINT last_id_ = 4096;
};

}  // namespace Vok::detail
