// KeyboardCtrl in its seven modes with its tips, and the travel editor working on the checked keys.
#include <string_view>

#include "keyboard_layout.h"
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::CString;
using Vok::KEY_INFO;

constexpr int kFullLiveTravel = 40;
constexpr int kCapsLock = 0x39;
constexpr int kHome = 0x4A;
constexpr int kNumLock = 0x53;
constexpr int kTwoKeyFunction = 18;
// Has to stay in ascending order, because OnClick finds the next type with a binary search.
constexpr int kSwitchTypes[] = {0, 1, 2, 3, 5, 6};  // Those that the editor has a picture for.

// The position in this table is the number of the mode: it places the button, gives it its id and
// is what ShowMode takes.
constexpr struct {
  Vok::KB_MODE mode;
  const wchar_t* name;
  const wchar_t* title;
  const wchar_t* hint;
} kModes[] = {
    {Vok::KB_MODE_NONE, L"plain", L"Plain", L"Rounded keys in their own colours."},
    {Vok::KB_MODE_CUSTOM, L"assign", L"Assign", L"Hovered and selected keys are marked."},
    {Vok::KB_MODE_ADVKEY, L"advanced", L"Advanced", L"Pick two keys; a third is refused."},
    {Vok::KB_MODE_LIGHT, L"light", L"Lighting", L"Click to toggle a light, drag to check keys."},
    {Vok::KB_MODE_USERLIGHT, L"user-light", L"User lighting",
     L"A colour of its own for every key."},
    {Vok::KB_MODE_PERF, L"performance", L"Performance",
     L"Click or Ctrl-click keys, then edit them."},
    {Vok::KB_MODE_PERFCHECK, L"calibration", L"Calibration", L"Press real keys to calibrate them."},
};
// The index of the performance mode, in which the page opens.
constexpr int kFirstMode = 5;

/// Runs from `from` at the left of the keyboard to `to` at its right.
COLORREF Blend(const KEY_INFO& key, COLORREF from, COLORREF to) {
  // Multiplies before dividing, as the fraction alone would round down to 0. Halfway across the
  // page, a channel going from 0 to 160 comes out at 80. The differences are ints, so a channel
  // may also fall from left to right.
  const auto mix = [&](int a, int b) { return a + (b - a) * key.rect.left / kPageWidth; };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
             mix(GetBValue(from), GetBValue(to)));
}

/// The calibration view prints a reading in a key's corner. On a narrow key a longer legend makes
/// room for it by moving right, and the longest by being shortened as well.
CString CalibrationLegend(const KEY_INFO& key) {
  constexpr struct {
    const wchar_t* full;
    const wchar_t* brief;
  } kShortened[] = {
      {L"Home", L"Hm"}, {L"PgUp", L"PU"}, {L"PgDn", L"PD"}, {L"Num", L"NL"}, {L"Enter", L"Ent"}};

  // Legends of one or two characters fit beside the reading, and keys wider than one and a quarter
  // pitches have room for both, so these stay as they are.
  if (key.name2.GetLength() < 3 || key.rect.Width() > kKeyPitch.cx * 5 / 4) {
    return key.name2;
  }
  for (const auto& [full, brief] : kShortened) {
    if (key.name2 == full) {
      return CString(L"   ") + brief;
    }
  }
  // A narrow key whose legend is "Esc" gets three spaces in front of it. "Home" was caught above
  // and became "Hm" behind the same spaces.
  return CString(L"   ") + key.name2;
}

class KeyboardPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override {
    if (id == kKeyboardId) {
      OnKeyboard(code, static_cast<int>(wparam), static_cast<int>(lparam));
    } else if (code == Vok::NOTIFY_CLICK) {
      OnClick(id);
    }
  }

  /// An ordinary keyboard knows no travel but none and all.
  bool OnWindowMessage(UINT message, WPARAM, LPARAM lparam) override {
    const bool down = message == WM_KEYDOWN;
    // The layout is searched only for these two messages, and for a key it does not contain the
    // result is null and nothing changes.
    if (const LayoutKey* key = down || message == WM_KEYUP ? KeyOfMessage(lparam) : nullptr) {
      const int travel = down ? kFullLiveTravel : 0;
      // With a key code this sets how far down one key is at the moment. The overload without a
      // code, used in OnClick, sets the actuation point of the checked keys.
      keyboard_->SetKeyActuation(key->code, travel);
      keyboard_->SetKeyCalibration(key->code, travel, down ? 0x80 : 0xFF, 340, 0x7D0);
      editor_->SetKeyActuation(travel);
    }
    // Returns false even for a known key, so the message still gets its usual treatment.
    return false;
  }

  void Pose(Camera& camera) override {
    // The click reaches OnClick as a notification from the editor, which copies the new travel to
    // the checked keys. The check below compares the two ends of that path.
    camera.Click(Within(editor_, 275, 120));
    const KEY_INFO* first = FirstChecked();
    Require(first && first->actuation == editor_->GetCurKeyActuation(), "editing the travel");
    keyboard_->SetKeyActuation(LetterCode(L'W'), 24);
    keyboard_->SetKeyActuation(LetterCode(L'J'), 30);
    editor_->SetKeyActuation(24);
  }

  void ShootMore(Camera& camera) override {
    const auto on = [&](wchar_t letter) {
      return WindowRectOf(*keyboard_, LetterCode(letter)).CenterPoint();
    };
    for (int i = 0; i < std::ssize(kModes); ++i) {
      // Pose has already shown this mode.
      if (i == kFirstMode) {
        continue;
      }
      // Goes through ShowMode, which unchecks all keys, so nothing checked for one picture is left
      // over in the next.
      camera.Click(Middle(kFirstModeId + i));
      if (kModes[i].mode == Vok::KB_MODE_CUSTOM) {
        // E is one of the two keys that DescribeKeys has given a tip.
        camera.RightClick(on(L'E'));
      } else if (kModes[i].mode == Vok::KB_MODE_ADVKEY) {
        camera.Click(on(L'A'));
        camera.Click(on(L'D'));
        Require(keyboard_->GetSelectKeyCount() == 2, "picking two keys");
      } else if (kModes[i].mode == Vok::KB_MODE_LIGHT) {
        // The button stays down while the picture is taken, so that the selection frame is in it.
        // The release comes after the shot.
        camera.Press(on(L'R'));
        camera.Hover(on(L'M'));
      } else if (kModes[i].mode == Vok::KB_MODE_USERLIGHT) {
        keyboard_->SetKeyCheck(LetterCode(L'W'), TRUE);
        // Checking a key from code does not pass through OnKeyboard here, so the count and the
        // editor are brought up to date by hand.
        ShowChecked();
        camera.Hover(Middle(wave_));
      } else if (kModes[i].mode == Vok::KB_MODE_PERFCHECK) {
        // These go through OnWindowMessage like real key presses, while the three codes below get
        // their readings directly. Home and Num Lock show the shortened legends.
        for (const BYTE key : {'Q', 'T', 'G'}) {
          camera.KeyDown(key);
          camera.KeyUp(key);
        }
        for (const int code : {LetterCode(L'K'), kHome, kNumLock}) {
          keyboard_->SetKeyCalibration(code, 12, 0x80, 102, 0x4B0);
        }
      }
      camera.Shoot(kModes[i].name);
      if (kModes[i].mode == Vok::KB_MODE_LIGHT) {
        camera.Release();
      }
    }
  }

 private:
  enum : UINT {
    kKeyboardId = kFirstId,
    kEditorId,
    kAllId,
    kNoneId,
    kInvertId,
    kRapidTriggerId,
    kDeadZonesId,
    kSwitchId,
    kSpeedId,
    // Has to stay last: the buttons of the modes take this id and the six after it, and OnClick
    // treats every id from here on as a mode.
    kFirstModeId,
  };

  void Build() override {
    for (int i = 0; i < std::ssize(kModes); ++i) {
      // Seven buttons, 110 pixels apart and 104 wide, end at 6 * 110 + 104 = 764, just before the
      // hint at 772.
      AddButton(kFirstModeId + i, At(i * 110, 0, 104, 30), kModes[i].title);
    }
    hint_ = AddCaption(At(772, 0, kPageWidth - 772, 30), L"");
    hint_->SetAlignment(DT_RIGHT);

    const Vok::CSize size = FullKeyboardSize();
    keyboard_ =
        Create<Vok::KeyboardCtrl>(L"KeyboardCtrl", kKeyboardId, At(0, 38, size.cx, size.cy));
    // Fills in the keys, which DescribeKeys then addresses by their codes.
    SetUpKeyboard(*keyboard_);
    DescribeKeys();

    constexpr int kTop = 380, kHeight = kPageHeight - kTop;
    AddCard(At(0, kTop, 384, kHeight), L"KeyStrokeCtrl");
    // The dead zones' handles are dark green and red, which need a light ground.
    handle_plate_ = AddPaper(At(308, kTop + 36, 64, 216));
    switch_ = AddCaptionBelow(At(4, kTop, 160, 186), L"");
    editor_ =
        Create<Vok::KeyStrokeCtrl>(L"KeyStrokeCtrl", kEditorId, At(4, kTop - 4, 372, kHeight));
    editor_->SetTitle(L"Actuation");
    editor_->SetImage(L"img_travel_spacer.png", L"");
    editor_->AddVTimer();
    editor_->SetRunTimer(TRUE);

    AddActions(AddCard(At(400, kTop, 312, kHeight), L"Checked keys"));

    const CRect wave = AddCard(At(728, kTop, 312, kHeight), L"TachyonCtrl");
    wave_ = Create<Vok::TachyonCtrl>(L"TachyonCtrl", kNoId, At(wave, 0, 0, 280, 156));
    Skinned(wave_, L"img_wave_back.png", 1);
    AddButton(kSpeedId, At(wave, 0, 168, 280, kControlHeight), L"Change speed");

    // ShowMode unchecks all keys, so W, A, S and D are checked after it. The settings that follow
    // apply to the checked keys, and ShowChecked then copies them into the editor.
    ShowMode(kFirstMode);
    for (const wchar_t letter : std::wstring_view(L"WASD")) {
      keyboard_->SetKeyCheck(LetterCode(letter), TRUE);
    }
    keyboard_->SetKeyPerfInfo(6, 1, 120, 15, 20, 12, 12, TRUE);
    ShowChecked();
  }

  void DescribeKeys() {
    // The text is stored with the key; OnKeyboard brings it up on a right click.
    keyboard_->SetKeyItemInfo(LetterCode(L'E'), L"E", 14, L"");
    keyboard_->SetTipKey(LetterCode(L'E'), L"Dynamic keystroke", L"E, then Shift + E");
    keyboard_->SetKeyItemInfo(kCapsLock, L"Caps", 15, L"");
    keyboard_->SetTipKey(kCapsLock, L"Tap or hold", L"Esc or Ctrl");
    keyboard_->SetAdvkeyType(kTwoKeyFunction);
    keyboard_->SetAllSelectColor(Rgb(kAccentDeep));
    keyboard_->EnableKBTips(true);
  }

  void AddActions(const CRect& area) {
    AddButton(kAllId, At(area, 0, 0, 88, kControlHeight), L"All");
    AddButton(kNoneId, At(area, 96, 0, 88, kControlHeight), L"None");
    AddButton(kInvertId, At(area, 192, 0, 88, kControlHeight), L"Invert");
    AddButton(kRapidTriggerId, At(area, 0, 40, 280, kControlHeight), L"Toggle rapid trigger");
    AddButton(kDeadZonesId, At(area, 0, 80, 280, kControlHeight), L"Toggle dead zones");
    AddButton(kSwitchId, At(area, 0, 120, 280, kControlHeight), L"Next switch type");
    count_ = AddCaption(At(area, 0, 168, 280, kControlHeight), L"");
  }

  void ShowMode(int index) {
    mode_ = kModes[index].mode;
    for (int i = 0; i < std::ssize(kModes); ++i) {
      // The cast holds because Build gives the ids from kFirstModeId on to the buttons of the
      // modes and to nothing else.
      static_cast<Vok::VButton*>(window().GetControl(kFirstModeId + i))
          ->SetImage(i == index ? L"btn_accent.png" : L"btn_push.png", kStateCount);
    }
    hint_->SetTitle(kModes[index].hint);

    // Legends are white in the lighting view and dark in the others.
    keyboard_->EnterCriSec();
    // The loop changes the control's own keys in place, so it runs inside the control's critical
    // section. An early return in here would leave that locked.
    for (KEY_INFO* key : keyboard_->GetKeyItems()) {
      key->light_color = mode_ == Vok::KB_MODE_LIGHT       ? Blend(*key, 0xB07800, 0xA02890)
                         : mode_ == Vok::KB_MODE_USERLIGHT ? Blend(*key, 0xF8D880, 0xB0A8FF)
                                                           : Rgb(kText);
      // Each legend is worked out afresh from name2, which is not modified, so leaving the
      // calibration brings back the full text and repeated visits do not pile up spaces.
      key->name = mode_ == Vok::KB_MODE_PERFCHECK ? CalibrationLegend(*key) : key->name2;
    }
    keyboard_->LeaveCriSec();
    keyboard_->SetKeyboardCtrlMode(mode_);
    keyboard_->EnableFrameSelect(mode_ == Vok::KB_MODE_LIGHT);
    // Checks do not carry over between modes. The editor is not refreshed here; both callers go on
    // to ShowChecked, which does that.
    keyboard_->ResetAllItemCheck(FALSE);
  }

  // The index is negative when the pointer is on no key, so it is tested before it is used to look
  // one up.
  void OnKeyboard(UINT notification, int index, int code) {
    if (notification == Vok::NOTIFY_RCLICK && index >= 0) {
      keyboard_->SetTips(keyboard_->GetKeyItems()[index], WindowRectOf(*keyboard_, code), true);
    } else if (notification == Vok::NOTIFY_PRESS && index >= 0 && mode_ == Vok::KB_MODE_PERF) {
      // Whatever the control has done with the press itself, the pressed key ends up checked in
      // this mode.
      keyboard_->SetKeyCheck(code, TRUE);
      keyboard_->UpdateControl(TRUE, FALSE);
    }
    ShowChecked();
  }

  void OnClick(UINT id) {
    // The settings below start from this key and are then applied to all the checked ones.
    const KEY_INFO* key = FirstChecked();
    if (id >= kFirstModeId) {
      ShowMode(static_cast<int>(id - kFirstModeId));
    } else if (id == kAllId || id == kNoneId) {
      keyboard_->ResetAllItemCheck(id == kAllId);
    } else if (id == kInvertId) {
      keyboard_->InvertSelectItem();
    } else if (id == kSpeedId) {
      // Swaps between the speeds 1 and 2: 3 - 2 = 1 and 3 - 1 = 2.
      wave_->SetTachyonSpeed(speed_ = 3 - speed_);
    } else if (!key) {
      return;
    } else if (id == kEditorId) {
      keyboard_->SetKeyActuation(editor_->GetCurKeyActuation());
      // The first checked key decides whether the dead zones are written as well; with them off,
      // only the travel is.
      if (key->deadzone_state) {
        int top = 0, bottom = 0;
        editor_->GetDeadzoneValue(top, bottom);
        keyboard_->SetDeadZoneValue(top, bottom, TRUE);
      }
    } else if (id == kRapidTriggerId) {
      // With mixed settings, all checked keys take the opposite of the first one's state, along
      // with its press and release values.
      keyboard_->SetKeyRapidTrigger(!key->rt_mode, key->rt_press, key->rt_release);
    } else if (id == kDeadZonesId) {
      keyboard_->SetDeadZoneState(!key->deadzone_state);
    } else if (id == kSwitchId) {
      // Finds the first type greater than the current one: 3 leads to 5, and 6 runs off the end
      // and starts again at 0. A type without a picture, such as 4, moves on to the next that has
      // one.
      const int* next = std::ranges::upper_bound(kSwitchTypes, key->switch_type);
      keyboard_->SetKeySwitchType(next == std::end(kSwitchTypes) ? kSwitchTypes[0] : *next);
    }
    ShowChecked();
  }

  const KEY_INFO* FirstChecked() const {
    // Kept in a variable so that the search and the comparison with end() use the same list. The
    // result points to the key, not into this list, so it may be returned.
    const auto keys = keyboard_->GetKeyItems();
    const auto key = std::ranges::find_if(keys, &KEY_INFO::checked);
    return key == keys.end() ? nullptr : *key;
  }

  /// Puts the first checked key into the editor.
  void ShowChecked() {
    count_->SetTitle(CString::Formatted(L"%d checked. Right-click a key for its tip.",
                                        keyboard_->GetCheckItemCount()));
    const KEY_INFO* key = FirstChecked();
    // With nothing checked the editor is disabled and keeps the last values it showed.
    editor_->SetEnabled(key != nullptr);
    if (key) {
      editor_->SetKeyStrokeInfo(key->switch_type, key->switch_type == 1 ? 350 : 340);
      switch_->SetTitle(CString::Formatted(L"Switch type %d", key->switch_type));
      editor_->SetCurKeyActuation(key->actuation);
      // The light ground is needed only behind the handles, so it comes and goes with the dead
      // zones.
      handle_plate_->SetVisible(key->deadzone_state);
      editor_->ShowDeadZone(key->deadzone_state);
      editor_->SetDeadzoneValue(key->top_deadzone, key->bottom_deadzone);
    }
  }

  Vok::KeyboardCtrl* keyboard_ = nullptr;
  Vok::KeyStrokeCtrl* editor_ = nullptr;
  Card* handle_plate_ = nullptr;
  Vok::TachyonCtrl* wave_ = nullptr;
  Label* switch_ = nullptr;
  Label* hint_ = nullptr;
  Label* count_ = nullptr;
  // Follows the mode set in ShowMode, so that OnKeyboard can tell whether a press should check the
  // key.
  Vok::KB_MODE mode_ = Vok::KB_MODE_NONE;
  int speed_ = 2;
};

const ListedPage<KeyboardPage> kPage({
    .section = kKeysSection,
    .order = 1,
    .name = L"keyboard",
    .title = L"Keyboard",
    .description = L"One table of keys in seven display modes, and the travel editor that sets "
                   L"the checked ones.",
    .glyph = glyph::kKeyboard,
});

}  // namespace
}  // namespace gallery
