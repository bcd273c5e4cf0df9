// Pictures of the connected devices. Both controls load their pictures from the paths they are
// given, not from the skin folder.
#pragma once

#include <vok/detail/button_state.h>
#include <vok/detail/item_list.h>
#include <vok/detail/scrolling_panel.h>

#include <vector>

namespace Vok {

namespace detail {
class Ink;
}

/// A device's picture and name that work as a button. It starts unavailable: with a grey name, and
/// deaf to the mouse. Released outside, it keeps its pressed look until the next release inside.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API CDeviceCtrl : public VControlFont {
 public:
  CDeviceCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  using VControlFont::SetImage;
  /// Only the first frame is shown. A failure leaves the control without a picture.
  int SetImage(LPCWSTR path, int frames) override;
  /// The background of the wide card. Does not repaint.
  void SetBackColor(Gdiplus::Color color) { back_color_ = color; }
  /// 0 means that the device is not available.
  void SetDeviceStatus(int status);
  /// 0 puts the name below the picture; any other mode beside it, on a wide card.
  void SetShowMode(int mode) { SetAndRepaint(show_mode_, mode); }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT flags, CPoint point) override;
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  bool IsAvailable() const { return enabled_ && status_ != 0; }
  void DrawDevice(Gdiplus::Graphics& g, const CRect& face) const;
  void ShowLook(detail::Look look);
  int OnButton(CPoint point, detail::Look look, UINT code);

  detail::Look look_ = detail::kNormal;
  Gdiplus::Color back_color_ = 0x3CFFFFFF;
  int status_ = 0;
  int show_mode_ = 0;
};

/// A row of cards, one for each device whose state is above 0. Cards that do not fit are cut off.
/// Indexes count all devices, shown or not.
///
/// Sends NOTIFY_CLICK (0, 0) when the user picks a card; read it with GetSelectDevice.
class VOK_API CDeviceList : public detail::ScrollingPanel {
 public:
  CDeviceList(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  void SetControlRect(CRect rect) override { VControl::SetControlRect(rect); }

  /// Returns the index of the new device, whose state is 0. The hovered and the selected card show
  /// the highlight picture.
  int AddDevice(CString name, int device_id, CString picture_path, CString highlight_path);
  void ClearList();
  int GetItemCount() const { return devices_.size(); }

  /// 0 for an unknown id.
  int GetDeviceState(int device_id) const;
  void SetDeviceState(int device_id, int state);
  void SetAllDeviceState(int state);

  /// Falls back on the first device that is shown, and then on none (-1).
  void SetSelectDevice(int device_id);
  /// The selected device's id, or 0 for an empty list. Without a selection it selects index 0.
  int GetSelectDevice();
  int GetSelectItem() const { return devices_.selected(); }

  /// The same as ImageView::GetImageRect.
  static CRect GetImageRect(int width, int height, CRect box);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT, CPoint) override { return enabled_; }
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  int OnControlScroll(int bar, UINT down, CPoint point) override;
  int ContentHeight() const override { return 0; }

 private:
  struct DeviceItem {
    bool IsShown() const { return state > 0; }

    CString name;
    int id = 0;
    int state = 0;
    detail::ImageStrip picture;
    detail::ImageStrip highlight;
    CRect rect;  // Of its card in the last paint.
  };

  /// Draws a card, or measures where drawing it reaches, with the devices locked.
  void DrawCard(detail::Ink& ink, const DeviceItem& device, const CRect& card, bool highlighted);

  detail::ItemList<DeviceItem> devices_;
  std::vector<CRect> cards_;  // Where the next paint puts each card.
};

}  // namespace Vok
