// KeyboardCtrl: the analog settings of its keys.
#include <vok/keys/keyboard_ctrl.h>

#include <algorithm>

#include "controls/keys/key_analog.h"

namespace Vok {
namespace {

// GetKeySwicthType answers with these when there is no single type to give: -1 if no key is
// checked, -2 if the checked keys differ.
constexpr int kNoSwitchType = -1;
constexpr int kMixedSwitchTypes = -2;

int WithHostBits(const KEY_INFO& key, int mode) {
  // The bits under the mask survive from the old mode and the rest comes from the new one. If the
  // mask were 0xF0, an old 0x21 and a new 2 would give 0x22. The parts are added, so mode must
  // leave the masked bits clear or the sum would carry.
  return mode + (key.rt_mode & kHostModeBits);
}

void StoreRapidTrigger(KEY_INFO& key, int mode, int press, int release) {
  key.rt_mode = mode;
  key.rt_press = press;
  key.rt_release = release;
}

void StoreDeadZones(KEY_INFO& key, int top, int bottom, int state) {
  key.top_deadzone = top;
  key.bottom_deadzone = bottom;
  key.deadzone_state = state;
}

void StorePrecision(KEY_INFO& key, int press_index, int release_index) {
  key.press_precision = press_index;
  key.release_precision = release_index;
  // Changing the precision also passes the stored sensitivities through the cap for the new index.
  // StoreRapidTrigger does no such capping, so values set after this are kept as given.
  key.rt_press = CapSensitivity(key.rt_press, press_index);
  key.rt_release = CapSensitivity(key.rt_release, release_index);
}

void ReadPrecision(const KEY_INFO* key, int& press_index, int& release_index) {
  // Without a key the outputs keep what they held, so callers should give them a value beforehand.
  if (key) {
    press_index = key->press_precision;
    release_index = key->release_precision;
  }
}

/// What the long forms of SetKeyPerfInfo set, in the order of their arguments.
struct Settings {
  void operator()(KEY_INFO& key) const {
    key.switch_type = switch_type;
    key.actuation = actuation;
    // The mode replaces rt_mode whole here, host bits included, unlike the shorter form that goes
    // through WithHostBits.
    StoreRapidTrigger(key, mode, press, release);
    StoreDeadZones(key, top_deadzone, bottom_deadzone, deadzone_state);
  }

  // The braces at the call sites fill these by position. All are int, so two swapped members or
  // arguments would still compile and silently trade values.
  int switch_type, mode, actuation, press, release, top_deadzone, bottom_deadzone, deadzone_state;
};

}  // namespace

void KeyboardCtrl::SetKeyActuation(int actuation) {
  // With one argument this sets the actuation point of the checked keys. The overload with a code
  // sets live_travel instead and leaves the actuation alone.
  EditChecked(kLocked, [&](KEY_INFO& key) { key.actuation = actuation; });
  Repaint();
}

void KeyboardCtrl::SetKeyActuation(int code, int travel) {
  if (EditKey(kUnlocked, code, [&](KEY_INFO& key) { key.live_travel = travel; })) {
    Repaint();
  }
}

void KeyboardCtrl::SetKeyRapidTrigger(int mode, int press, int release) {
  EditChecked(kLocked, [&](KEY_INFO& key) {
    StoreRapidTrigger(key, WithHostBits(key, mode), press, release);
  });
  Repaint();
}

void KeyboardCtrl::SetBottomrapidtrigger(int flag, int value) {
  // This reaches every key, checked or not, and passes each key's own top dead zone back in so
  // that it is kept.
  EditAll(kLocked, [&](KEY_INFO& key) { StoreDeadZones(key, key.top_deadzone, value, flag); });
  Repaint();
}

void KeyboardCtrl::SetRtPrecision(int code, int press_index, int release_index) {
  if (EditKey(kUnlocked, code,
              [&](KEY_INFO& key) { StorePrecision(key, press_index, release_index); })) {
    Repaint();
  }
}

void KeyboardCtrl::SetRtPrecision(int press_index, int release_index) {
  if (EditChecked(kUnlocked,
                  [&](KEY_INFO& key) { StorePrecision(key, press_index, release_index); })) {
    Repaint();
  }
}

void KeyboardCtrl::SetKeyPerfInfo(int code, int switch_type, int mode, int actuation, int press,
                                  int release, int top_deadzone, int bottom_deadzone,
                                  int deadzone_state) {
  // The SetKeyPerfInfo overloads take only ints and differ in their number: 9, 8, 7, 6 or 4. One
  // argument more or less can therefore pick another overload, with other keys and other meanings,
  // and no error from the compiler.
  if (EditKey(kUnlocked, code,
              Settings{switch_type, mode, actuation, press, release, top_deadzone, bottom_deadzone,
                       deadzone_state})) {
    Repaint();
  }
}

void KeyboardCtrl::SetKeyPerfInfo(int switch_type, int mode, int actuation, int press, int release,
                                  int top_deadzone, int bottom_deadzone, int deadzone_state) {
  EditChecked(kUnlocked, Settings{switch_type, mode, actuation, press, release, top_deadzone,
                                  bottom_deadzone, deadzone_state});
  Repaint();
}

void KeyboardCtrl::SetKeyPerfInfo(int mode, int actuation, int press, int release, int top_deadzone,
                                  int bottom_deadzone, int deadzone_state) {
  // The switch type is not among the arguments and stays as it was, and so do the host bits of the
  // mode.
  EditChecked(kUnlocked, [&](KEY_INFO& key) {
    key.actuation = actuation;
    StoreRapidTrigger(key, WithHostBits(key, mode), press, release);
    StoreDeadZones(key, top_deadzone, bottom_deadzone, deadzone_state);
  });
  Repaint();
}

void KeyboardCtrl::SetKeyPerfInfo(int code, int mode, int actuation, int press, int release,
                                  int set_rapid_trigger) {
  // EditAll is used in place of EditKey, so all keys that share the code are changed and not just
  // the first.
  EditAll(kLocked, [&](KEY_INFO& key) {
    if (key.key_code != code) {
      return;
    }
    key.actuation = actuation;
    // When the flag is zero, press and release keep their values and mode is stored as given,
    // without the old host bits.
    if (set_rapid_trigger) {
      StoreRapidTrigger(key, WithHostBits(key, mode), press, release);
    } else {
      key.rt_mode = mode;
    }
  });
  Repaint();
}

void KeyboardCtrl::SetKeyPerfInfo(int mode, int actuation, int press, int release) {
  // This form covers the whole table and overwrites the host bits too.
  EditAll(kLocked, [&](KEY_INFO& key) {
    key.actuation = actuation;
    StoreRapidTrigger(key, mode, press, release);
  });
  Repaint();
}

void KeyboardCtrl::SetKeyPerfSwitchType(int switch_type) {
  EditAll(kLocked, [&](KEY_INFO& key) { key.switch_type = switch_type; });
  Repaint();
}

void KeyboardCtrl::SetKeySwitchType(int switch_type) {
  EditChecked(kUnlocked, [&](KEY_INFO& key) { key.switch_type = switch_type; });
  Repaint();
}

void KeyboardCtrl::SetDeadZoneValue(int top, int bottom, int state) {
  EditChecked(kUnlocked, [&](KEY_INFO& key) {
    // The actuation point is moved into the range that the dead zones leave. With a maximum of
    // 400, top 20 and bottom 30, an actuation of 390 becomes 370 and one of 10 becomes 20. The
    // upper end uses each key's own switch type, so it can differ within one selection.
    key.actuation = KeepBetween(key.actuation, top, MaxTravel(key.switch_type) - bottom);
    StoreDeadZones(key, top, bottom, state);
  });
  Repaint();
}

void KeyboardCtrl::SetDeadZoneState(int state) {
  EditChecked(kUnlocked, [&](KEY_INFO& key) { key.deadzone_state = state; });
  Repaint();
}

void KeyboardCtrl::SetKeyCalibration(int code, int first, int second, int third, int peak) {
  const bool found = EditKey(kUnlocked, code, [&](KEY_INFO& key) {
    // The first three readings are replaced, while the fourth keeps the highest seen: a stored 300
    // and a new 280 leave 300. The array is complete before the copy begins, so the old peak is
    // read before it is overwritten.
    std::ranges::copy(std::array{first, second, third, std::max(key.calibration[3], peak)},
                      key.calibration);
  });
  if (found) {
    Repaint();
  }
}

void KeyboardCtrl::ResetKeyCalibration() {
  // Zeroing the fourth value is what lets a lower peak be recorded again.
  EditAll(kUnlocked, [](KEY_INFO& key) { std::ranges::fill(key.calibration, 0); });
  Repaint();
}

void KeyboardCtrl::GetKeyPerfInfo(int code, int& switch_type, int& mode, int& actuation, int& press,
                                  int& release, int& top_deadzone, int& bottom_deadzone,
                                  int& deadzone_state) const {
  // For an unknown code all outputs stay as the caller left them, and nothing reports the miss.
  if (const KEY_INFO* key = FindKey(code)) {
    switch_type = key->switch_type;
    mode = key->rt_mode;
    actuation = key->actuation;
    press = key->rt_press;
    release = key->rt_release;
    top_deadzone = key->top_deadzone;
    bottom_deadzone = key->bottom_deadzone;
    deadzone_state = key->deadzone_state;
  }
}

void KeyboardCtrl::GetKeyPerfInfo(int code, int& switch_type, int& mode, int& actuation, int& press,
                                  int& release, int& top_deadzone, int& bottom_deadzone,
                                  int& deadzone_state, int& press_index, int& release_index) const {
  GetKeyPerfInfo(code, switch_type, mode, actuation, press, release, top_deadzone, bottom_deadzone,
                 deadzone_state);
  // The precision follows the same rule as the other values and stays untouched when the code is
  // unknown.
  GetRtPrecision(code, press_index, release_index);
}

void KeyboardCtrl::GetRtPrecision(int code, int& press_index, int& release_index) const {
  ReadPrecision(FindKey(code), press_index, release_index);
}

void KeyboardCtrl::GetRtPrecision(int& press_index, int& release_index) const {
  ReadPrecision(FirstChecked(), press_index, release_index);
}

int KeyboardCtrl::GetKeySwicthType() const {
  const KEY_INFO* first = FirstChecked();
  if (!first) {
    return kNoSwitchType;
  }
  // Comparing with the first checked key is enough, since one that differs from it already makes
  // the selection mixed.
  const bool mixed = std::ranges::any_of(keys_, [&](const auto& key) {
    return key->checked && key->switch_type != first->switch_type;
  });
  return mixed ? kMixedSwitchTypes : first->switch_type;
}

}  // namespace Vok
