// GDI fonts with the settings of GDI+ ones.
#pragma once

#include <vok/detail/handles.h>
#include <vok/string.h>

namespace Vok {

constexpr int FontStyleOf(int bold, int underline, int italic) {
  return (bold ? Gdiplus::FontStyleBold : 0) | (underline ? Gdiplus::FontStyleUnderline : 0) |
         (italic ? Gdiplus::FontStyleItalic : 0);
}

/// The stock GUI font in `face`, with the bold, italic and underline bits of a GDI+ font style. Its
/// characters are `size` pixels high; a negative size is the height of their cell.
inline LOGFONTW DescribeGdiFont(const CString& face, int size, int font_style) {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = -size;
  if (font_style & Gdiplus::FontStyleBold) {
    font.lfWeight += FW_BOLD;
  }
  font.lfItalic = (font_style & Gdiplus::FontStyleItalic) != 0;
  font.lfUnderline = (font_style & Gdiplus::FontStyleUnderline) != 0;
  return font;
}

inline detail::UniqueFont MakeGdiFont(const CString& face, int size, int font_style) {
  const LOGFONTW font = DescribeGdiFont(face, size, font_style);
  return detail::UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace Vok
