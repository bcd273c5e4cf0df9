#pragma once

#include <vok/detail/scrolling_panel.h>

namespace Vok::detail {

/// The base of the pickers that bring their own table of keys.
class VOK_API KeyPicker : public ScrollingPanel {
 public:
  void InitControl(PaintManager* manager) override;
  using ScrollingPanel::SetImage;
  /// Loads an image of the picker's own, past the window's cache, and does not repaint. On failure
  /// it returns 0 and the picker has no image.
  int SetImage(LPCWSTR file, int frames) override;

 protected:
  using ScrollingPanel::ScrollingPanel;

  /// The picker's own flag, whatever child is under the pointer.
  int IsDragDrop() override { return drag_source_; }
  int ContentHeight() const override { return content_height_; }

  int content_height_ = 0;
};

}  // namespace Vok::detail
