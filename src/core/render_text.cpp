// VRender: drawing and measuring text.
#include <vok/detail/handles.h>
#include <vok/render.h>

#include <algorithm>
#include <cmath>

namespace Vok {
namespace {

using Gdiplus::Font;
using Gdiplus::REAL;
using Gdiplus::StringFormat;

// A `wrap_width` of 0 means no wrapping. `overlaid` puts all lines on top of each other, which
// keeps the width, and gets it right under Wine too.
Gdiplus::RectF OutlineBounds(const Font& font, const StringFormat& format, int wrap_width,
                             const CString& text, bool overlaid = false) {
  Gdiplus::FontFamily family;
  font.GetFamily(&family);
  Gdiplus::GraphicsPath path;
  const auto add = [&](const CString& part) {
    path.AddString(part, -1, &family, font.GetStyle(), font.GetSize(),
                   Gdiplus::Rect(0, 0, wrap_width, 0), &format);
  };
  int start = 0;
  for (int end; overlaid && (end = text.Find(L'\n', start)) >= 0; start = end + 1) {
    add(text.Mid(start, end - start));
  }
  add(text.Mid(start));
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  return bounds;
}

// Fonts are sized in pixels, so their height needs no resolution.
REAL LineHeight(const Font& font) {
  return font.GetHeight(REAL{0});
}

// Wine's GDI+ outlines only the first line of a text. This adds the others when they are missing.
void AddMissingLines(Gdiplus::RectF& bounds, const Font& font, const StringFormat& format,
                     int wrap_width, CString text) {
  const REAL line_height = LineHeight(font);
  if (bounds.Height > line_height) {
    return;
  }
  const detail::UniqueDC dc(CreateCompatibleDC(nullptr));
  Gdiplus::RectF measured;
  int lines = 0;
  Gdiplus::Graphics(dc.get()).MeasureString(text.Trim(), -1, &font,
                                            Gdiplus::RectF(0, 0, wrap_width, 0), &format, &measured,
                                            nullptr, &lines);
  if (lines > 1) {
    bounds.Width = std::max(bounds.Width, measured.Width);
    bounds.Height += (lines - 1) * line_height;
  }
}

// Pads a whole height by one pixel, and any other by `fraction_padding` before truncating it.
int Padded(REAL height, int fraction_padding) {
  return static_cast<int>(height) + (height == std::trunc(height) ? 1 : fraction_padding);
}

int RoundUp(REAL value) {
  return static_cast<int>(std::ceil(value));
}

}  // namespace

void VRender::DrawTextW(HDC dc, CRect& rect, LPCWSTR text, COLORREF color, HFONT font,
                        UINT format) {
  if (!text) {
    return;
  }
  SetBkMode(dc, TRANSPARENT);
  const COLORREF previous_color = SetTextColor(dc, color);
  const detail::Selection selection(dc, font);
  ::DrawTextW(dc, text, -1, rect, format);
  SetTextColor(dc, previous_color);
}

Gdiplus::Size VRender::GetTextBounds(const Font& font, const CString& text) {
  const StringFormat one_line(Gdiplus::StringFormatFlagsNoWrap |
                              Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
  return GetTextBounds(font, one_line, text);
}

Gdiplus::Size VRender::GetTextBounds(const Font& font, const StringFormat& format,
                                     const CString& text) {
  return {RoundUp(OutlineBounds(font, format, 0, text, /*overlaid=*/true).Width),
          Padded(LineHeight(font), 4)};
}

Gdiplus::Size VRender::GetTextBounds(const Font& font, const StringFormat& format, int width,
                                     const CString& text) {
  Gdiplus::RectF bounds = OutlineBounds(font, format, width, text);
  AddMissingLines(bounds, font, format, width, text);
  const int line = Padded(LineHeight(font), 2);
  const int block = Padded(bounds.Height, 2);
  return {RoundUp(bounds.Width), block > line ? block + 5 : line + 1};
}

}  // namespace Vok
