#pragma once

#include <vok/panel.h>

namespace Vok::detail {

/// The base of lists and pickers: a panel that draws its own content, scrolled by its vertical bar.
/// A derived class says how high the content is, calls UpdateScrollBar when that changes, and
/// draws ViewRect() moved up by ContentOffset().
class VOK_API ScrollingPanel : public VPanel {
 public:
  /// Repaints when a bar moves, and passes every notification on.
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  void SetControlRect(CRect rect) override;

 protected:
  using VPanel::VPanel;

  /// Ten of the bar's rows a notch. Returns 0 when the content fits.
  int OnControlScroll(int bar, UINT down, CPoint point) override;

  virtual int ContentHeight() const = 0;

  void UpdateScrollBar() { FitScrollBar(ContentHeight()); }
  int ContentOffset() const { return VerticalOffset(ContentHeight()); }
};

}  // namespace Vok::detail
