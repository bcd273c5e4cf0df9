#pragma once

#include <vok/base.h>

#include <memory>

namespace Vok::detail {

/// A font that is not installed: its first family, with the collection that keeps it usable.
class VOK_API PrivateFont {
 public:
  /// Both return null when there is no such font or it holds no family.
  static std::unique_ptr<PrivateFont> FromFile(LPCWSTR path);
  /// From the library's own resources of type "ttf".
  static std::unique_ptr<PrivateFont> FromResource(UINT id);
  /// The font of the tips, in a library that was built with one.
  static std::unique_ptr<PrivateFont> Embedded();

  /// Valid, like every Gdiplus::Font made from it, as long as this object.
  Gdiplus::FontFamily* family() const { return family_.get(); }

 private:
  PrivateFont() = default;
  bool TakeFirstFamily();

  Gdiplus::PrivateFontCollection collection_;
  std::unique_ptr<Gdiplus::FontFamily> family_;  // Declared last: it must go first.
};

}  // namespace Vok::detail
