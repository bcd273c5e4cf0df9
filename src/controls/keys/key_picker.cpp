#include <vok/detail/key_picker.h>

namespace Vok::detail {

void KeyPicker::InitControl(PaintManager* manager) {
  ScrollingPanel::InitControl(manager);
  SetControlRect(GetRect());
}

int KeyPicker::SetImage(LPCWSTR file, int frames) {
  image_ = ImageStrip::FromSkin(file, frames);
  ForgetItems();  // The new image may take the address of one that was shown before.
  if (!image_) {
    return 0;
  }
  SetImageCount(frames);
  return 1;
}

}  // namespace Vok::detail
