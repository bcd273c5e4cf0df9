#include <vok/detail/key_picker.h>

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

}  // namespace Vok::detail
