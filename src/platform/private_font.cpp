#include <vok/detail/private_font.h>

#include "platform/module.h"

namespace Vok::detail {

std::unique_ptr<PrivateFont> PrivateFont::FromFile(LPCWSTR path) {
  std::unique_ptr<PrivateFont> font(new PrivateFont);
  if (!path || font->collection_.AddFontFile(path) != Gdiplus::Ok || !font->TakeFirstFamily()) {
    return nullptr;
  }
  return font;
}

std::unique_ptr<PrivateFont> PrivateFont::FromResource(UINT id) {
  const auto bytes = ResourceBytes(LibraryModule(), id, L"ttf");
  std::unique_ptr<PrivateFont> font(new PrivateFont);
  if (bytes.empty() ||
      font->collection_.AddMemoryFont(bytes.data(), static_cast<INT>(bytes.size())) !=
          Gdiplus::Ok ||
      !font->TakeFirstFamily()) {
    return nullptr;
  }
  return font;
}

std::unique_ptr<PrivateFont> PrivateFont::Embedded() {
  constexpr UINT kFontResource = 106;
  return FromResource(kFontResource);
}

bool PrivateFont::TakeFirstFamily() {
  family_ = std::make_unique<Gdiplus::FontFamily>();
  INT found = 0;
  return collection_.GetFamilies(1, family_.get(), &found) == Gdiplus::Ok && found > 0;
}

}  // namespace Vok::detail
