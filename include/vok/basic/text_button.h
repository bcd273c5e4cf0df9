#pragma once

#include <vok/detail/button_base.h>

namespace Vok {

/// A link-like button: only its title, placed by the alignment, in a colour for each state. It
/// leaves the cursor alone, and still looks pressed while the host handles the click.
///
/// Sends NOTIFY_PRESS (0, 0) and NOTIFY_CLICK (0, 0).
class VOK_API CTextButton : public detail::ButtonBase {
 public:
  CTextButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  void SetTextButtonColor(Gdiplus::Color normal, Gdiplus::Color hover, Gdiplus::Color down,
                          Gdiplus::Color disabled);

 protected:
  int OnControlLButtonUp(UINT flags, CPoint point) override;
  void DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) override;

 private:
  Gdiplus::Color hover_color_ = 0xFF3769FA;
  Gdiplus::Color down_color_ = 0xFF3769FA;
  Gdiplus::Color disabled_color_ = detail::kDisabledText;
};

}  // namespace Vok
