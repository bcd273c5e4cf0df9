#pragma once

#include <vok/control_font.h>
#include <vok/detail/item_picture.h>

#include <memory>

namespace Vok::detail {

/// Everything it takes to draw a text: font, colour, alignment and rendering hint. A style starts
/// as one unwrapped line at the top left, and each modifier returns a changed copy:
///
///   const TextStyle caption = TextStyle(*this).Size(12).Centered();
///   caption.Draw(g, item.text, cell);
///
/// The GDI+ objects are made on first use, so a style built outside a loop makes them once. Do not
/// keep a style from one paint to the next.
class TextStyle {
 public:
  static constexpr int kOneLine =
      Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;
  static constexpr int kWrapped =
      Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsMeasureTrailingSpaces;

  /// The control's size, font style, colour and hint, but not its alignment.
  explicit TextStyle(const VControlFont& control);
  /// The same in another face: one the window loaded under that name, else an installed one, else
  /// the system's sans-serif.
  TextStyle(const VControlFont& control, LPCWSTR face);
  /// A null family stands for the system's sans-serif one.
  TextStyle(const Gdiplus::FontFamily* family, int size, Gdiplus::Color color);

  [[nodiscard]] TextStyle Size(int pixels) const;
  [[nodiscard]] TextStyle Style(int font_style) const;
  [[nodiscard]] TextStyle Color(Gdiplus::Color color) const;
  [[nodiscard]] TextStyle Hint(Gdiplus::TextRenderingHint hint) const;
  /// Takes DT_LEFT, DT_CENTER or DT_RIGHT, and DT_TOP, DT_VCENTER or DT_BOTTOM.
  [[nodiscard]] TextStyle Align(UINT horizontal, UINT vertical) const;
  [[nodiscard]] TextStyle Centered() const { return Align(DT_CENTER, DT_VCENTER); }
  /// Replaces kOneLine by other string format flags; 0 wraps.
  [[nodiscard]] TextStyle Flags(int flags) const;

  /// Leaves the style's rendering hint set on `g`.
  void Draw(Gdiplus::Graphics& g, const CString& text, const Gdiplus::RectF& layout) const;
  void Draw(Gdiplus::Graphics& g, const CString& text, const CRect& layout) const;

  /// The size that VRender::GetTextBounds gives.
  CSize Measure(const CString& text) const;
  CSize Measure(const CString& text, int wrap_width) const;

  UINT horizontal() const { return horizontal_; }
  UINT vertical() const { return vertical_; }
  Gdiplus::TextRenderingHint hint() const { return hint_; }

  /// Adds all that decides how a text in this style looks.
  void Describe(detail::Digest& digest) const;

  const Gdiplus::Font& font() const;
  const Gdiplus::StringFormat& format() const;
  const Gdiplus::Brush& brush() const;

 private:
  const Gdiplus::FontFamily* family_;
  int size_;
  int style_ = Gdiplus::FontStyleRegular;
  Gdiplus::Color color_;
  Gdiplus::TextRenderingHint hint_ = Gdiplus::TextRenderingHintAntiAlias;
  UINT horizontal_ = DT_LEFT;
  UINT vertical_ = DT_TOP;
  int flags_ = kOneLine;

  mutable std::shared_ptr<Gdiplus::Font> font_;
  mutable std::shared_ptr<Gdiplus::StringFormat> format_;
  mutable std::shared_ptr<Gdiplus::SolidBrush> brush_;
};

}  // namespace Vok::detail
