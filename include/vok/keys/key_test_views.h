// Two views for trying out a keyboard. Neither takes input: the host feeds them.
#pragma once

#include <vok/detail/item_list.h>
#include <vok/detail/key_layout_panel.h>

namespace Vok {

/// A key of a KeyboardTestCtrl.
struct TEST_KEY_INFO {
  int index;
  int key_code;
  CString name;
  detail::ImageStrip image;  ///< Shown in place of the name.
  int state;
  CRect rect;  ///< Within the layout.
};

/// A keyboard in a rounded frame whose keys the host marks. The frame is 60 pixels wider than the
/// layout. Sends no notifications.
class VOK_API KeyboardTestCtrl : public detail::KeyLayoutPanel {
 public:
  KeyboardTestCtrl(VObject* parent, UINT id, CRect rect, int visible);

  /// Returns the key's index. `image_file` is in the skin folder, or empty. Does not repaint.
  int AddKeyItem(CString name, int code, CString image_file, CRect rect);
  /// Marks the first key with the code: 1 in red, 2 in green, anything else not at all.
  void SetKeyState(int code, int state);
  void ResetKeyState();
  void ClearItem();

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

  /// A key's box, with a corner `mark` if asked, and a grey bar of `bar` pixels from its top.
  void DrawRectange(Gdiplus::Graphics& g, float x, float y, float width, float height,
                    Gdiplus::Color border, Gdiplus::Color fill, bool mark, int bar);

 private:
  detail::ItemList<TEST_KEY_INFO> keys_;
};

/// A cell of a CKeyTestCtrl.
struct KEY_TEST_ITEM {
  CString name;
  int id;
  int alpha;
  CRect rect;  ///< Where it was last drawn, relative to the control.
};

/// A cell for every key pressed, newest first, that fades once the key is released. Cells fade on
/// the multimedia tick, so only after AddVTimer and SetRunTimer(1). Sends no notifications.
class VOK_API CKeyTestCtrl : public VControlFont {
 public:
  CKeyTestCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Adds a cell, also for an id that has one.
  void AddKey(CString name, int id);
  /// Starts the fade of the oldest cell with that id that is not fading yet. It lasts 41 ticks.
  void RemoveKey(int id);
  void ClearList();

  void DrawRectange(Gdiplus::Graphics& g, float x, float y, float width, float height,
                    Gdiplus::Color border, Gdiplus::Color fill);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlTimer() override;

 private:
  bool Fade();

  detail::ItemList<KEY_TEST_ITEM> cells_;  // Oldest first.
};

}  // namespace Vok
