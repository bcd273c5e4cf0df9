#include <vok/detail/key_picker.h>

#include "controls/keys/tiles.h"

namespace Vok::detail {

void KeyPicker::InitControl(PaintManager* manager) {
  ScrollingPanel::InitControl(manager);
  SetControlRect(GetRect());
}

int KeyPicker::SetImage(LPCWSTR file, int frames) {
  image_ = ImageStrip::FromSkin(file, frames);
  if (!image_) {
    return 0;
  }
  SetImageCount(frames);
  return 1;
}

HBITMAP KeyPicker::CellPicture(CRect cell) {
  cell.InflateRect(1, 1, 2, 2);
  return tile::DragPicture(*this, cell);
}

}  // namespace Vok::detail
