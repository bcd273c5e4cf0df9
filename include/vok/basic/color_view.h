#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_list.h>

namespace Vok {

/// A fixed grid of 48 colours to pick one from. It needs 240 x 182 pixels, and is empty until
/// InitColorView.
///
/// Sends NOTIFY_CLICK (0, 0) for a pick; read the colour with GetSelectColor.
class VOK_API ColorView : public VControlFont {
 public:
  ColorView(VObject* parent, UINT id, CRect rect, int visible, int enabled);

  /// Appends the swatches. Call it once, before the first paint: it does not repaint.
  void InitColorView();
  /// Removes the swatches and keeps the colour of the last pick.
  void ClearAllItem();
  /// A COLORREF; that of the first swatch until something is picked.
  int GetSelectColor() const { return static_cast<int>(picked_); }

 protected:
  void DrawControl(HDC& dc, CRect paint) override;
  int OnControlMouseMove(UINT flags, CPoint point) override;
  int OnControlLButtonDown(UINT, CPoint) override { return enabled_ != 0; }
  int OnControlLButtonUp(UINT flags, CPoint point) override;

 private:
  struct Swatch {
    Gdiplus::Color color;
    CRect rect;
  };

  detail::ItemList<Swatch> swatches_;
  COLORREF picked_;
};

}  // namespace Vok
