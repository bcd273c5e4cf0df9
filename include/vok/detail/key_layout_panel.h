#pragma once

#include <vok/panel.h>

namespace Vok::detail {

/// The base of the keyboards that a host lays out key by key: it centres the layout in the control
/// and never scrolls.
class VOK_API KeyLayoutPanel : public VPanel {
 public:
  void InitControl(PaintManager* manager) override;
  /// Unlike that of other controls, this one repaints.
  void SetControlRect(CRect rect) override;

  /// The size of the layout. Until it is known, keys lie 6 pixels right of and below their
  /// rectangles. Does not repaint.
  void SetWidthAndHeight(int width, int height);

 protected:
  KeyLayoutPanel(VObject* parent, UINT id, CRect rect, int visible);

  /// A rectangle of the layout, relative to the control's corner.
  CRect GetRealRect(CRect rect) const { return rect + origin_; }
  CSize layout_size() const { return layout_size_; }

 private:
  void CenterLayout();

  CSize layout_size_;
  CPoint origin_{6, 6};
};

}  // namespace Vok::detail
