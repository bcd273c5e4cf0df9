/*
 * Holds a text's look as plain values and turns them into GDI+ objects when text is drawn or
 * measured. Each modifier copies the style, changes one part and drops just the cached object that
 * this part went into, so the copy shares the others with its source. font(), format() and brush()
 * fill an empty pointer and otherwise return what it holds; a changed value thus takes effect only
 * if its pointer was cleared.
 */
#include "core/text_style.h"

#include <vok/paint_manager.h>
#include <vok/render.h>

#include <algorithm>

#include "core/caches.h"
#include "core/drawing.h"

namespace Vok::detail {
namespace {

// Null for a control without a manager; the constructors then settle on the generic sans-serif
// family.
const Gdiplus::FontFamily* FamilyOf(const VControl& control) {
  PaintManager* manager = control.GetManager();
  return manager ? manager->FindTempFont(nullptr) : nullptr;
}

Gdiplus::StringAlignment ToAlignment(UINT value, UINT centre, UINT far_edge) {
  if (value == centre) {
    return Gdiplus::StringAlignmentCenter;
  }
  // Whatever is neither centre nor far edge counts as near, which covers DT_LEFT and DT_TOP.
  return value == far_edge ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear;
}

}  // namespace

TextStyle::TextStyle(const VControlFont& control)
    : TextStyle(FamilyOf(control), control.font_size_, control.text_color_) {
  style_ = control.font_style_;
  hint_ = control.text_hint_;
}

TextStyle::TextStyle(const VControlFont& control, LPCWSTR face) : TextStyle(control) {
  PaintManager* manager = control.GetManager();
  // The delegated constructor has set size, style, colour and hint, so only the family is
  // replaced. No font has been built yet, so none needs dropping.
  const Gdiplus::FontFamily* family = manager ? manager->fonts_->Find(face) : nullptr;
  family_ = family ? family : Gdiplus::FontFamily::GenericSansSerif();
}

TextStyle::TextStyle(const Gdiplus::FontFamily* family, int size, Gdiplus::Color color)
    : family_(family ? family : Gdiplus::FontFamily::GenericSansSerif()),
      size_(size),
      color_(color) {}

TextStyle TextStyle::Size(int pixels) const {
  TextStyle style = *this;
  style.size_ = pixels;
  // The copy would otherwise go on drawing with the source's font in the old size.
  style.font_.reset();
  return style;
}

TextStyle TextStyle::Style(int font_style) const {
  TextStyle style = *this;
  style.style_ = font_style;
  style.font_.reset();
  return style;
}

TextStyle TextStyle::Color(Gdiplus::Color color) const {
  // Recolouring is what a loop over items does, so the copies share one font and format.
  font();
  format();
  TextStyle style = *this;
  style.color_ = color;
  // Lets go of the copy's pointer only; the source keeps its brush.
  style.brush_.reset();
  return style;
}

TextStyle TextStyle::Hint(Gdiplus::TextRenderingHint hint) const {
  TextStyle style = *this;
  // No cached object depends on the hint, since Draw sets it on the graphics each time. All three
  // stay shared.
  style.hint_ = hint;
  return style;
}

TextStyle TextStyle::Align(UINT horizontal, UINT vertical) const {
  TextStyle style = *this;
  style.horizontal_ = horizontal;
  style.vertical_ = vertical;
  style.format_.reset();
  return style;
}

TextStyle TextStyle::Flags(int flags) const {
  TextStyle style = *this;
  style.flags_ = flags;
  style.format_.reset();
  return style;
}

void TextStyle::Draw(Gdiplus::Graphics& g, const CString& text,
                     const Gdiplus::RectF& layout) const {
  // An empty text leaves `g` untouched, its rendering hint included.
  if (!text.IsEmpty()) {
    g.SetTextRenderingHint(hint_);
    g.DrawString(text, text.GetLength(), &font(), layout, &format(), &brush());
  }
}

void TextStyle::Draw(Gdiplus::Graphics& g, const CString& text, const CRect& layout) const {
  Draw(g, text, ToRectF(layout));
}

CSize TextStyle::Measure(const CString& text) const {
  const Gdiplus::Size size = VRender::GetTextBounds(font(), format(), text);
  return {size.Width, size.Height};
}

CSize TextStyle::Measure(const CString& text, int wrap_width) const {
  const Gdiplus::Size size = VRender::GetTextBounds(font(), format(), wrap_width, text);
  return {size.Width, size.Height};
}

const Gdiplus::Font& TextStyle::font() const {
  if (!font_) {
    // GDI+ needs a size above zero, so 0 or -12 gives a font of 1 pixel.
    font_ = std::make_shared<Gdiplus::Font>(family_, static_cast<float>(std::max(size_, 1)), style_,
                                            Gdiplus::UnitPixel);
  }
  return *font_;
}

void TextStyle::Describe(detail::Digest& digest) const {
  // Adds the values and not the cached objects, so a style adds the same before and after its
  // first drawing.
  digest.Add(family_).Add(size_).Add(style_).Add(color_.GetValue()).Add(hint_);
  digest.Add(horizontal_).Add(vertical_).Add(flags_);
}

const Gdiplus::StringFormat& TextStyle::format() const {
  if (!format_) {
    format_ = std::make_shared<Gdiplus::StringFormat>(flags_);
    format_->SetAlignment(ToAlignment(horizontal_, DT_CENTER, DT_RIGHT));
    format_->SetLineAlignment(ToAlignment(vertical_, DT_VCENTER, DT_BOTTOM));
  }
  return *format_;
}

const Gdiplus::Brush& TextStyle::brush() const {
  if (!brush_) {
    brush_ = std::make_shared<Gdiplus::SolidBrush>(color_);
  }
  return *brush_;
}

}  // namespace Vok::detail
