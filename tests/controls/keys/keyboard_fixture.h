/*
 * Builds a custom-mode keyboard with four keys in a test window, paints it once and discards the
 * repaint log of that setup. Derived tests then address keys by code; codes run upwards from kA,
 * so code minus kA is the index in the key list.
 */
#pragma once

#include <vok/keys/keyboard_ctrl.h>

#include "support/control_test.h"

namespace Vok::test {

/// A row of the keys A to D, 50 x 60 pixels each, in a control that is larger than its layout.
class KeyboardFixture : public ControlTest {
 protected:
  static constexpr UINT kId = 7;
  static constexpr int kA = 4, kB = 5, kC = 6, kD = 7, kMissing = 99;
  static constexpr CPoint kNoKey{100, 200};

  KeyboardFixture() {
    // The control is 400 x 200, so a 360 x 180 layout centred in it starts 20 and 10 pixels in, at
    // window point (40, 40).
    keyboard->SetWidthAndHeight(360, 180);
    for (int i = 0; i < 4; ++i) {
      const CString name(static_cast<wchar_t>(L'A' + i));
      keyboard->AddKeyItem(name, name + L"2", kA + i, CRect({i * 70, 0}, CSize(50, 60)), L"", 0);
    }
    keyboard->SetKeyboardCtrlMode(KB_MODE_CUSTOM);
    window.Paint();
    window.repaints();
  }

  /// In window coordinates.
  static CRect RectOf(int code) { return {CPoint(40 + (code - kA) * 70, 40), CSize(50, 60)}; }
  static CPoint On(int code) { return RectOf(code).CenterPoint(); }

  KEY_INFO& Key(int code) { return *keyboard->GetKeyItems().at(code - kA); }
  std::vector<int> Checked() {
    std::vector<int> codes;
    for (const KEY_INFO* key : keyboard->GetKeyItems()) {
      if (key->checked) {
        codes.push_back(key->key_code);
      }
    }
    return codes;
  }

  KeyboardCtrl* keyboard = static_cast<KeyboardCtrl*>(
      window.manager().CreateControl(&window, L"KeyboardCtrl", kId, {20, 30, 420, 230}, L"", 1, 1));
};

}  // namespace Vok::test
