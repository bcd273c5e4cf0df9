#pragma once

#include <vok/paint_manager.h>

namespace Vok {

/// Tells a control's own timers, which come on its window's thread, from the multimedia tick.
inline bool IsOnWindowThread(const VControl& control) {
  const PaintManager* manager = control.GetManager();
  return manager &&
         GetWindowThreadProcessId(manager->GetPaintWnd(), nullptr) == GetCurrentThreadId();
}

}  // namespace Vok
