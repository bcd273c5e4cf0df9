#include "controls/common/edit_window.h"

#include "platform/gdi_font.h"

namespace Vok {

int CEditWindow::SetEditColor(COLORREF back, COLORREF text) {
  back_color_ = back;
  text_color_ = text;
  return 1;
}

HFONT CEditWindow::GetEditFont() {
  constexpr int kCellPadding = 6;
  if (const VControlFont* list = owner(); list && !font_) {
    font_ = MakeGdiFont(list->GetTextFont(), -(list->GetFontWidth() + kCellPadding),
                        list->GetFontStyle());
  }
  return font_.get();
}

NativeEdit::Options CEditWindow::GetOptions() {
  return {.font = GetEditFont(), .limit = limit_, .number_only = number_only_, .band_offset = 0};
}

}  // namespace Vok
