#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/key_layout_panel.h>
#include <vok/detail/key_picks.h>
#include <vok/keys/key_info.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Vok {

class CKeyboardTips;

/// How a KeyboardCtrl draws its keys. With any other value it draws only its picture.
enum KB_MODE : int {
  KB_MODE_NONE = 100,       ///< Rounded keys in their light colour, with legend and icon.
  KB_MODE_CUSTOM = 101,     ///< Grey keys, marked when selected, hovered or checked.
  KB_MODE_ADVKEY = 102,     ///< The same without hovering; clicks pick keys.
  KB_MODE_LIGHT = 103,      ///< Keys in their light colour. Only this mode shows the rubber band.
  KB_MODE_USERLIGHT = 104,  ///< KB_MODE_NONE in a smaller font.
  KB_MODE_PERF = 105,       ///< The analog settings and the live travel.
  KB_MODE_PERFCHECK = 106,  ///< The calibration readings.
};

/// The on-screen keyboard: a picture, and over it the keys that the host adds.
///
/// Sends:
///   NOTIFY_PRESS          the key's index, or -1 for none or a refused pick; its code, or 0
///   NOTIFY_CLICK          the selected index or -1; 0
///   NOTIFY_RCLICK         the key's index or -1; its code or 0
///   NOTIFY_SELECT_CANCEL  0; 0, when the right button ends a rubber band
///
/// The sensitivities and the hexadecimal readings are drawn in the face "AlibabaPuHuiTi-Light",
/// from the fonts folder or else the installed fonts; without it, in the system's sans-serif.
///
/// A click selects a key but does not check it: that is the host's answer to NOTIFY_PRESS. Without
/// Ctrl held on the keyboard (MK_CONTROL in a message does not count) it first clears all checks.
/// Frame select and KB_MODE_ADVKEY check keys by themselves.
///
/// Operations that take a code work on the first key that has it, and do nothing without one.
/// Another thread may use the keys, and the operations on them, between EnterCriSec and
/// LeaveCriSec; only the operations that are said to lock do that for it.
class VOK_API KeyboardCtrl : public detail::KeyLayoutPanel {
 public:
  KeyboardCtrl(VObject* parent, UINT id, CRect rect, int visible);
  ~KeyboardCtrl() override;

  // The look. Files are in the skin folder. Only SetShowActuation repaints.

  /// Takes a KB_MODE.
  void SetKeyboardCtrlMode(int mode) { mode_ = mode; }
  /// Stretched to the layout's size. The picture lies in the control's corner while the keys are
  /// centred, so the two agree only in a control of that very size.
  void SetKeyboardImage(CString file);
  /// Six frames: the badges of the advanced key types.
  void SetKeyState1Image(CString file);
  /// What these four set is kept, but no mode draws it.
  void SetKeyState2Image(CString file);
  void SetKeyState3Image(CString file);
  void SetShowActuation(int show);
  void SetKeyboardColor(DWORD colorref);

  // The key table. None of these repaints.

  /// Returns the key's index. `icon_file` may be empty; `color` is a COLORREF.
  int AddKeyItem(CString name, CString name2, int code, CRect rect, CString icon_file, DWORD color);
  /// The keys themselves, which last until ClearItem.
  std::vector<KEY_INFO*> GetKeyItems() const;
  void EnterCriSec() { lock_.Enter(); }
  void LeaveCriSec() { lock_.Leave(); }
  void SetKeyColor(int code, DWORD color);
  /// The code of the first checked key, else the one last found here or right-clicked. -1 unless
  /// that lies in 1 to 255.
  int GetSelectKey();

  // These lock, and do not repaint.

  void ClearItem();
  int GetCheckItemCount() const;
  void SetKeyCheck(int code, int checked);
  /// Sets both legends.
  void SetKeyDesc(int code, CString text);
  void SetKeyItemInfo(int code, CString name, int func_type, CString tip1);
  void SetTipKey(int code, CString tip1, CString tip2);
  void ResetTipKey();

  // These lock and repaint.

  /// All three also drop the selection; the form with an argument drops the picks too.
  void ResetAllItemCheck();
  void ResetAllItemCheck(int checked);
  void InvertSelectItem();
  void ResetAllItemsColor(DWORD color);
  /// ResetAllItemsColor when `which` is 0, and nothing otherwise.
  void SetLightModeColor(int which, DWORD color);
  /// Colours the selected key, the checked ones, and those clicked later with frame select on.
  void SetAllSelectColor(DWORD color);

  // Analog settings; see KEY_INFO for the units. The setters repaint. "Keeps the host's bits" means
  // that bits 4 to 7 of `rt_mode` stay as they are.

  /// The checked keys. Locks.
  void SetKeyActuation(int actuation);
  /// The live travel of one key, not its actuation point.
  void SetKeyActuation(int code, int travel);
  /// The checked keys. Locks, and keeps the host's bits.
  void SetKeyRapidTrigger(int mode, int press, int release);
  /// Every key. Locks.
  void SetBottomrapidtrigger(int flag, int value);
  /// One key, or the checked ones. Lowers a sensitivity that is too large for its new precision.
  void SetRtPrecision(int code, int press_index, int release_index);
  void SetRtPrecision(int press_index, int release_index);
  /// One key.
  void SetKeyPerfInfo(int code, int switch_type, int mode, int actuation, int press, int release,
                      int top_deadzone, int bottom_deadzone, int deadzone_state);
  /// The checked keys.
  void SetKeyPerfInfo(int switch_type, int mode, int actuation, int press, int release,
                      int top_deadzone, int bottom_deadzone, int deadzone_state);
  /// The checked keys. Keeps the host's bits.
  void SetKeyPerfInfo(int mode, int actuation, int press, int release, int top_deadzone,
                      int bottom_deadzone, int deadzone_state);
  /// Every key with the code. Locks. With `set_rapid_trigger` it keeps the host's bits; without, it
  /// stores the whole mode and leaves the sensitivities alone.
  void SetKeyPerfInfo(int code, int mode, int actuation, int press, int release,
                      int set_rapid_trigger);
  /// Every key. Locks.
  void SetKeyPerfInfo(int mode, int actuation, int press, int release);
  /// Every key. Locks.
  void SetKeyPerfSwitchType(int switch_type);
  /// The checked keys.
  void SetKeySwitchType(int switch_type);
  /// The checked keys. Moves an actuation point out of the new dead zones.
  void SetDeadZoneValue(int top, int bottom, int state);
  /// The checked keys.
  void SetDeadZoneState(int state);
  /// The stored peak only ever grows, until ResetKeyCalibration.
  void SetKeyCalibration(int code, int first, int second, int third, int peak);
  void ResetKeyCalibration();

  /// The getters leave their outputs alone when there is no such key.
  void GetKeyPerfInfo(int code, int& switch_type, int& mode, int& actuation, int& press,
                      int& release, int& top_deadzone, int& bottom_deadzone,
                      int& deadzone_state) const;
  void GetKeyPerfInfo(int code, int& switch_type, int& mode, int& actuation, int& press,
                      int& release, int& top_deadzone, int& bottom_deadzone, int& deadzone_state,
                      int& press_index, int& release_index) const;
  void GetRtPrecision(int code, int& press_index, int& release_index) const;
  /// Of the first checked key.
  void GetRtPrecision(int& press_index, int& release_index) const;
  /// The type that the checked keys share: -1 when none is checked, -2 when they differ.
  int GetKeySwicthType() const;

  // Selecting and picking, on the window's thread. Points are in window coordinates.

  /// With it, a click toggles a key's check and light, and a drag checks the keys in a rubber band.
  void EnableFrameSelect(int enable) { frame_select_ = enable; }
  /// -1 also drops the selection and repaints.
  void SetCurrentKeyValue(int value);
  /// The code of the key last pressed or right-clicked: 0 while a press hit no key, and -1 once
  /// its release came. In KB_MODE_ADVKEY, the picked codes instead: the first key in the low 16
  /// bits and the second in the high ones, or 0 unless one or two keys are picked.
  int GetCurrentKeyValue() const;
  /// The advanced function being edited, which decides whether one key is picked or two.
  void SetAdvkeyType(int type) { advanced_type_ = type; }
  /// 0 stops clicks from picking.
  void SetAdvKeySelectFlag(int flag) { picking_ = flag; }
  /// Forgets a pick, but leaves the key checked. Returns 0 when no pick is left, else the slot set
  /// free, or -1 for a key that was not picked.
  int DeleteSelectItem(int code) { return picks_.Remove(code); }
  void ClearSelectItem() { picks_.Clear(); }
  int GetSelectKeyCount() const { return picks_.size(); }

  /// For WM_CONTROLDRAGOVER: hovers the key under the dragged picture.
  void DragMove(CPoint point);
  /// For WM_CONTROLDROP: the code of the key at the point, or 0. Repaints.
  int GetKeyCodeByPoint(CPoint point);

  void EnableKBTips(bool enable) { tips_enabled_ = enable; }
  /// Shows the tip of `key` above `rect`, or hides it. The control never does so by itself.
  void SetTips(KEY_INFO* key, CRect rect, bool show);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  /// After the first tick, hovering no longer repaints.
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlRButtonDown(UINT flags, CPoint point) override;
  int OnControlRButtonUp(UINT flags, CPoint point) override;
  /// Takes its hotkey and no other key.
  int OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) override;

 private:
  struct FreeKey {
    void operator()(KEY_INFO* key) const;
  };
  struct RubberBand {
    CRect Frame() const;

    bool active = false;
    CPoint start;
    CPoint current;
  };
  enum Locking { kUnlocked, kLocked };
  using Edit = std::function<void(KEY_INFO&)>;

  KEY_INFO* KeyAt(int index) const;
  KEY_INFO* FindKey(int code) const;
  KEY_INFO* FirstChecked() const;
  // These return whether there was a key to edit.
  bool EditKey(Locking locking, int code, const Edit& edit);
  bool EditChecked(Locking locking, const Edit& edit);
  void EditAll(Locking locking, const Edit& edit);

  CRect WindowRectOf(const KEY_INFO& key) const;
  int HitTest(CPoint point) const;
  bool MoveHover(CPoint point);
  int SelectAt(CPoint point);
  bool PressSelected();
  bool Pick(KEY_INFO& key);
  void StretchBand(CPoint point);
  void DrawBand(HDC dc) const;

  std::vector<std::unique_ptr<KEY_INFO, FreeKey>> keys_;
  detail::Lock lock_;
  std::atomic<int> hover_ = detail::kNoItem;
  std::atomic<int> selected_ = detail::kNoItem;
  int current_value_ = 0;
  int remembered_code_ = 0;

  int mode_ = KB_MODE_NONE;
  detail::ImageStrip keyboard_image_;
  std::array<detail::ImageStrip, 3> state_images_;
  int show_actuation_ = 0;
  Gdiplus::Color keyboard_color_ = 0xFFFFFFFF;

  int frame_select_ = 0;
  RubberBand band_;
  DWORD select_color_ = 0;
  detail::KeyPicks picks_;
  int advanced_type_ = -1;
  int picking_ = 1;

  bool tips_enabled_ = false;
  std::unique_ptr<CKeyboardTips> tips_;
};

}  // namespace Vok
