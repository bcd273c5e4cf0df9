// Three controls of the gallery's own, derived the way any host would. None takes the mouse.
#pragma once

#include <vok/vok.h>

namespace gallery {

/// Text on whatever lies beneath, after the icon that SetImage gave it, if any. It breaks only at
/// line feeds, and follows the horizontal alignment.
class Label : public Vok::VControlFont {
 public:
  Label(Vok::VObject* parent, Vok::CRect rect, const wchar_t* text, int size, Gdiplus::ARGB color);

 protected:
  void DrawControl(HDC& dc, Vok::CRect paint) override;
};

/// A plate behind other controls: the picture that SetImage gave it, with its corners kept.
class Card : public Vok::VControlFont {
 public:
  Card(Vok::VObject* parent, Vok::CRect rect);

 protected:
  void DrawControl(HDC& dc, Vok::CRect paint) override;
};

/// A rectangle of one opaque colour.
class Block : public Vok::VControl {
 public:
  Block(Vok::VObject* parent, Vok::CRect rect, Gdiplus::ARGB color);

 protected:
  void DrawControl(HDC& dc, Vok::CRect paint) override;

 private:
  Gdiplus::Color color_;
};

}  // namespace gallery
