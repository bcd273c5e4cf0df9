#pragma once

#include <vok/base.h>
#include <vok/geometry.h>

namespace Vok {

/// Asks for one WM_MOUSEHOVER and one WM_MOUSELEAVE. Returns whether they will come.
bool TrackMouse(HWND window);

/// The number under which a native child gets back what it sent to its parent.
constexpr UINT Reflected(UINT message) {
  return message + 0x2000;
}

/// For WM_WINDOWPOSCHANGED: has the frame recalculated, then sends WM_MOVE and WM_SIZE. The first
/// step causes that message again; for this echo it does nothing and returns false.
bool AnnounceWindowPos(HWND window, WINDOWPOS position);
/// Whether a WM_WINDOWPOSCHANGED for this window is that echo.
bool IsReframing(HWND window);

}  // namespace Vok
