// A full-size keyboard of 104 keys, for any page that needs one.
#pragma once

#include <vok/vok.h>

#include <vector>

namespace gallery {

struct LayoutKey {
  const wchar_t* name;
  int code;        ///< The USB HID usage.
  UINT scan_code;  ///< With 0x100 for an extended key.
  Vok::CRect rect;
};

/// From one letter key to the next. This fills the width of a page, with keys just large enough
/// for the performance view.
constexpr Vok::CSize kKeyPitch(46, 52);

std::vector<LayoutKey> FullKeyboard(Vok::CSize pitch = kKeyPitch);
/// The keys with a margin around them.
Vok::CSize FullKeyboardSize(Vok::CSize pitch = kKeyPitch);

/// Gives a control of that size the keys, the case behind them and the advanced keys' badges.
void SetUpKeyboard(Vok::KeyboardCtrl& keyboard, Vok::CSize pitch = kKeyPitch);
/// Where such a control shows a key, in window coordinates.
Vok::CRect WindowRectOf(const Vok::KeyboardCtrl& keyboard, int code);

/// The key that a WM_KEYDOWN or one of its kin is about, or null.
const LayoutKey* KeyOfMessage(LPARAM lparam);

constexpr int LetterCode(wchar_t capital) {
  return 0x04 + capital - L'A';
}

}  // namespace gallery
