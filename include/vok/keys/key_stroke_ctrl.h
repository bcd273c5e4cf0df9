#pragma once

#include <vok/control_font.h>
#include <vok/detail/key_travel.h>

#include <array>
#include <atomic>

namespace Vok {

/// The travel editor: a track on which the actuation point and the two dead zones of a key are
/// dragged or wheeled, beside the key's live travel and a picture of its switch. Its layout is
/// fixed and needs about 360 x 270 pixels. Travel is in 0.01 mm. Call SetKeyStrokeInfo first.
///
/// Sends:
///   NOTIFY_POS_CHANGING  0; the actuation point, for every step of a drag or of the wheel
///   NOTIFY_CLICK         0; 0, on release, and when the wheel has rested for 200 ms
///   NOTIFY_SUB_ITEM      0; the index of a button, on press and on release
///
/// The wheel's NOTIFY_CLICK needs AddVTimer and SetRunTimer(1), and comes on the timer thread. The
/// values belong to the window's thread, so post the commit there before reading them.
class VOK_API KeyStrokeCtrl : public VControlFont {
 public:
  KeyStrokeCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Also removes the bottom dead zone, and loads "icon\axis_N.png" for the types 0 to 6 except 4.
  /// Does nothing for a `max_travel` below 1.
  void SetKeyStrokeInfo(int switch_type, int max_travel);
  /// Both count as 0 while the dead zones are hidden. `bottom` is measured from the switch type's
  /// own full travel, not from the one given to SetKeyStrokeInfo.
  void SetDeadzoneValue(int top, int bottom);
  void GetDeadzoneValue(int& top, int& bottom) const;
  /// The actuation point, which is taken as it is.
  void SetCurKeyActuation(int actuation) { SetAndRepaint(travel_.actuation, actuation); }
  int GetCurKeyActuation() const { return travel_.actuation; }
  /// The live travel, from 0 at rest to 40 fully down.
  void SetKeyActuation(int travel) { SetAndRepaint(live_travel_, travel); }
  void ShowDeadZone(int show) { SetAndRepaint(show_deadzones_, show); }
  /// Whether to show the live travel, as at first.
  void ShowRelkeystroke(int show) { SetAndRepaint(show_live_travel_, show); }
  /// Non-zero keeps an edited actuation point 0.1 mm clear of the bottom dead zone.
  void SetBottomrapidtriggerMode(int mode) { travel_.bottom_trigger = mode; }
  /// Kept for derived controls.
  void SetCurDevType(int type) { device_type_ = type; }

  using VControlFont::SetImage;
  /// Neither picture is drawn, but the dead-zone handles stand 66 pixels beyond the width of the
  /// first: one that is 234 wide puts them beside the track.
  void SetImage(CString file1, CString file2);
  /// The picture of the switch, from the skin folder. Does not repaint.
  void SetThumbImage(CString file);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;

  /// Relative to the control, and empty until a derived control lays out and draws its buttons.
  CRect button_strip_;
  std::array<CRect, 4> buttons_;
  int device_type_ = 0;

 private:
  using Part = detail::KeyTravel::Part;
  static constexpr int kTrackTop = 50;

  bool UseButtonAt(CPoint point);
  Part HandleAt(CPoint point) const;
  int ValueAt(CPoint point) const;
  void ReportChange();
  void DrawTrack(Gdiplus::Graphics& g);
  void DrawHandles(Gdiplus::Graphics& g, const detail::TextStyle& text);

  detail::KeyTravel travel_;
  int switch_type_ = 0;
  int live_travel_ = 0;
  int show_deadzones_ = 0;
  int show_live_travel_ = 1;
  std::array<detail::ImageStrip, 2> pictures_;
  detail::ImageStrip switch_picture_;

  // Relative to the control, and empty until they are first drawn.
  CRect track_area_;
  CRect top_handle_area_;
  CRect bottom_handle_area_;

  Part dragged_ = Part::kNothing;
  int last_drag_y_ = 0;
  std::atomic<DWORD> wheel_stamp_ = 0;  // 0 when no commit is pending.
};

}  // namespace Vok
