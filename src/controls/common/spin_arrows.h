// The up and down buttons of the two spin boxes.
#pragma once

#include <vok/object.h>

namespace Vok::spin {

constexpr UINT kUpId = 30;
constexpr UINT kDownId = 31;
constexpr wchar_t kUpImage[] = L"img_spin_up.png";
constexpr wchar_t kDownImage[] = L"img_spin_down.png";

constexpr bool IsArrowClick(UINT id, UINT code) {
  return code == NOTIFY_CLICK && (id == kUpId || id == kDownId);
}

/// A value that leaves the range comes back in at the other end.
constexpr int Stepped(int value, bool up, int min, int max) {
  if (up) {
    return value < max ? value + 1 : min;
  }
  return value > min ? value - 1 : max;
}

}  // namespace Vok::spin
