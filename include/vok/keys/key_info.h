#pragma once

#include <vok/geometry.h>
#include <vok/string.h>

#include <cstddef>

namespace Vok {

/// The values of KEY_INFO::func_type that the library knows. Those of one key come first, then
/// those that join two keys.
constexpr int kFirstAdvancedKeyType = 14;
constexpr int kFirstTwoKeyType = 17;
constexpr int kLastAdvancedKeyType = 19;

constexpr bool IsAdvancedKeyType(int type) {
  return type >= kFirstAdvancedKeyType && type <= kLastAdvancedKeyType;
}
constexpr bool IsOneKeyType(int type) {
  return IsAdvancedKeyType(type) && type < kFirstTwoKeyType;
}

/// A key of a KeyboardCtrl. The control owns it; a host reads and writes it in place between
/// EnterCriSec and LeaveCriSec. Lengths of travel are in 0.01 mm.
struct KEY_INFO {
  int index = 0;
  /// A USB HID keyboard usage, 175 for Fn, or 500 to 517 for the media and web functions.
  int key_code = 0;
  CString name;
  CString name2;  ///< The legend of an advanced key, and the title of the key's tip.
  int func_type = 0;
  CString tip1;
  CString tip2;
  CRect rect;  ///< Within the layout.
  int checked = 0;
  int reserved1 = 0;
  DWORD light_color = 0;           ///< A COLORREF.
  Gdiplus::Image* icon = nullptr;  ///< May be null. Freed with the key.
  int icon_width = 0;
  int icon_height = 0;
  int switch_type = 0;  ///< 0 to 6.
  int rt_mode = 0;      ///< Bits 0 to 3 are the rapid-trigger mode; bits 4 to 7 are the host's.
  int actuation = 36;
  int rt_press = 2;        ///< In steps of `press_precision`.
  int rt_release = 5;      ///< In steps of `release_precision`.
  int deadzone_state = 0;  ///< Doubles as the flag of the bottom rapid trigger.
  int top_deadzone = 2;
  int bottom_deadzone = 5;  ///< Doubles as the value of the bottom rapid trigger.
  int live_travel = 0;      ///< From 0 at rest to 40 fully down.
  int calibration[4] = {};  ///< The last three readings, then the highest peak.
  int reserved2 = 0;
  int press_precision = 0;  ///< 0 for steps of 0.01 mm, 1 for 0.005 mm, 2 for 0.001 mm.
  int release_precision = 0;
};

// Hosts are compiled against these offsets.
#ifndef _WIN64
static_assert(offsetof(KEY_INFO, index) == 0 && offsetof(KEY_INFO, key_code) == 4);
static_assert(offsetof(KEY_INFO, name) == 8 && offsetof(KEY_INFO, name2) == 12);
static_assert(offsetof(KEY_INFO, func_type) == 16);
static_assert(offsetof(KEY_INFO, tip1) == 20 && offsetof(KEY_INFO, tip2) == 24);
static_assert(offsetof(KEY_INFO, rect) == 28 && offsetof(KEY_INFO, checked) == 44);
static_assert(offsetof(KEY_INFO, reserved1) == 48 && offsetof(KEY_INFO, light_color) == 52);
static_assert(offsetof(KEY_INFO, icon) == 56);
static_assert(offsetof(KEY_INFO, icon_width) == 60 && offsetof(KEY_INFO, icon_height) == 64);
static_assert(offsetof(KEY_INFO, switch_type) == 68 && offsetof(KEY_INFO, rt_mode) == 72);
static_assert(offsetof(KEY_INFO, actuation) == 76);
static_assert(offsetof(KEY_INFO, rt_press) == 80 && offsetof(KEY_INFO, rt_release) == 84);
static_assert(offsetof(KEY_INFO, deadzone_state) == 88);
static_assert(offsetof(KEY_INFO, top_deadzone) == 92 && offsetof(KEY_INFO, bottom_deadzone) == 96);
static_assert(offsetof(KEY_INFO, live_travel) == 100 && offsetof(KEY_INFO, calibration) == 104);
static_assert(offsetof(KEY_INFO, reserved2) == 120 && offsetof(KEY_INFO, press_precision) == 124);
static_assert(offsetof(KEY_INFO, release_precision) == 128 && sizeof(KEY_INFO) == 132);
#endif

}  // namespace Vok
