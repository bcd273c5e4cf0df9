#pragma once

#include <vok/control_font.h>

namespace Vok {

/// A centred label on a solid background, with an optional one-pixel frame. Sends no notifications.
class VOK_API CTextArea : public VControlFont {
 public:
  CTextArea(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled);

  /// Sets the back colour. Despite the name, it is always drawn opaque.
  void SetTransparent(int, int, COLORREF back_color);
  void SetFrame(int framed, Gdiplus::Color color, int);

 protected:
  void DrawControl(HDC& dc, CRect paint) override;

 private:
  COLORREF back_color_ = 0xFFFFFF;
  int framed_ = 0;
  Gdiplus::Color frame_color_ = 0xFF050505;
};

}  // namespace Vok
