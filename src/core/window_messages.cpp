/*
 * Wraps mouse tracking and turns a changed window position into a frame update followed by WM_MOVE
 * and WM_SIZE.
 */
#include "core/window_messages.h"

#include <utility>

namespace Vok {
namespace {

// The window whose frame is being recalculated, or null.
HWND reframing = nullptr;

}  // namespace

bool TrackMouse(HWND window) {
  constexpr DWORD kHoverMs = 400;
  TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, window, kHoverMs};
  return TrackMouseEvent(&track);
}

bool IsReframing(HWND window) {
  return window == reframing;
}

bool AnnounceWindowPos(HWND window, WINDOWPOS position) {
  if (!window || IsReframing(window)) {
    return false;
  }
  const HWND outer = std::exchange(reframing, window);
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOSENDCHANGING);
  // Puts back the earlier value rather than null, so an announcement nested inside another
  // window's leaves the outer one marked.
  reframing = outer;
  SendMessageW(window, WM_MOVE, 0, MAKELPARAM(position.x, position.y));
  SendMessageW(window, WM_SIZE, 0, MAKELPARAM(position.cx, position.cy));
  return true;
}

}  // namespace Vok
