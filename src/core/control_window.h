// What a control asks of its window. It may have none.
#pragma once

#include <vok/control.h>
#include <vok/paint_manager.h>

namespace Vok {

inline HWND WindowOf(const VControl& control) {
  const PaintManager* manager = control.GetManager();
  return manager ? manager->GetPaintWnd() : nullptr;
}

/// Tells a control's own timers, which come on its window's thread, from the multimedia tick.
inline bool IsOnWindowThread(const VControl& control) {
  return GetWindowThreadProcessId(WindowOf(control), nullptr) == GetCurrentThreadId();
}

/// What a drag out of `control` carries. `part` is in control coordinates.
inline HBITMAP DragPictureOf(VControl& control, const CRect& part) {
  PaintManager* manager = control.GetManager();
  return manager ? manager->GetDropBitmap(&control, part, 0) : nullptr;
}

}  // namespace Vok
