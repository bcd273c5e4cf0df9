// VRender: fades and gradients.
#include <vok/detail/surface.h>
#include <vok/render.h>

#include <algorithm>
#include <cmath>

#include "core/gradient_fallback.h"

namespace Vok {
namespace {

using Gdiplus::Color;

constexpr BYTE kOpaque = 255;

// Uses one opacity for the whole piece. The alpha format of 0 makes GDI ignore any alpha stored in
// the source pixels.
void Blend(HDC target, CPoint to, HDC source, CPoint from, CSize size, BYTE alpha) {
  AlphaBlend(target, to.x, to.y, size.cx, size.cy, source, from.x, from.y, size.cx, size.cy,
             {AC_SRC_OVER, 0, alpha, 0});
}

// Copies the area line by line, each with its own opacity. `first` and `last` are transparencies
// in percent, and must lie within 0 to 100 for the opacity to fit a byte. From 0 to 100 over 100
// lines the step is 2, so the opacity runs from 255 down to 57. The result is the opacity of the
// last line drawn, or 255 for an empty area.
int Fade(HDC target, HDC source, const CRect& area, CPoint from, int first, int last,
         bool vertical) {
  // Also keeps the division by `lines` below from dividing by zero.
  if (area.IsRectEmpty()) {
    return kOpaque;
  }
  const int lines = vertical ? area.Height() : area.Width();
  const CSize line = vertical ? CSize(area.Width(), 1) : CSize(1, area.Height());
  const int strongest = static_cast<int>(255 - std::min(first, last) * 255.0 / 100);
  const int weakest = static_cast<int>((100.0 - std::max(first, last)) * 255 / 100);
  // A whole step: the far end falls short of its opacity by up to one step per line.
  const int step = (strongest - weakest) / lines;

  BYTE alpha = kOpaque;
  for (int i = 0; i < lines; ++i) {
    alpha = static_cast<BYTE>(first < last ? strongest - i * step : weakest + i * step);
    const CSize offset = vertical ? CSize(0, i) : CSize(i, 0);
    Blend(target, area.TopLeft() + offset, source, from + offset, line, alpha);
  }
  return alpha;
}

template <class Function>
Function* FindInMsimg32(const char* name) {
  // GetModuleHandleW doesn't load the library, so this finds a function only if msimg32.dll is
  // already in the process. Callers must handle null.
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"msimg32.dll"), name);
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// GDI wants 16 bits per channel, so 0x80 becomes 0x8000. The alpha is fixed at full; DrawGradient
// applies the real opacity later.
TRIVERTEX Vertex(CPoint at, Color color) {
  const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
  return {at.x,          at.y, widen(color.GetR()), widen(color.GetG()), widen(color.GetB()),
          widen(kOpaque)};
}

void FillGradient(HDC dc, const CRect& area, Color from, Color to, bool vertical, int steps) {
  // Looked up once and kept. `steps` matters only to the fallback, as GDI's own gradient is
  // smooth.
  static auto* const gradient_fill = FindInMsimg32<decltype(GradientFill)>("GradientFill");
  if (!gradient_fill) {
    FillBands(dc, area, from, to, vertical, steps);
    return;
  }
  TRIVERTEX corners[] = {Vertex(area.TopLeft(), from), Vertex(area.BottomRight(), to)};
  // Indices into `corners`: the upper left vertex, then the lower right.
  GRADIENT_RECT mesh{0, 1};
  gradient_fill(dc, corners, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

}  // namespace

int VRender::DrawVerticalTransition(HDC& target, HDC& source, const CRect& target_rect,
                                    const CRect& source_rect, int first, int last) {
  return Fade(target, source, target_rect, source_rect.TopLeft(), first, last, true);
}

int VRender::DrawHorizontalTransition(HDC& target, HDC& source, const CRect& target_rect,
                                      const CRect& source_rect, int first, int last) {
  return Fade(target, source, target_rect, source_rect.TopLeft(), first, last, false);
}

void VRender::DrawRightBottomTransition(HDC& target, HDC& source, CRect rect, int radius,
                                        COLORREF) {
  if (rect.IsRectEmpty()) {
    return;
  }
  for (int i = 0; i < radius; ++i) {
    for (int j = 0; j < radius; ++j) {
      // Capped at the radius so that the opacity ends at 0 instead of wrapping around in the byte.
      // With radius 10, the pixel at (3, 4) is 5 away and gets 127, while those 10 or more away
      // get 0.
      const double distance = std::min<double>(radius, std::hypot(i, j));
      const CPoint at(rect.Width() - radius + i, rect.Height() - radius + j);
      Blend(target, at, source, at, {1, 1}, static_cast<BYTE>(255 - 255.0 / radius * distance));
    }
  }
}

void VRender::DrawGradient(HDC dc, const RECT& rect, DWORD argb_from, DWORD argb_to, bool vertical,
                           int steps) {
  const CRect area = rect;
  const Color from(argb_from);
  const Color to(argb_to);
  // One opacity serves the whole gradient, the mean of both ends: 255 and 0 give an even 127, not
  // a fade. Only two opaque colors reach 255 and take the direct path.
  const auto alpha = static_cast<BYTE>((from.GetAlpha() + to.GetAlpha()) / 2);
  if (alpha == 0 || area.IsRectEmpty()) {
    return;
  }
  if (alpha == kOpaque) {
    FillGradient(dc, area, from, to, vertical, steps);
    return;
  }

  // A translucent gradient is painted opaque on a layer first, then blended onto the target in one
  // go.
  const detail::Surface layer(area.Size());
  if (!layer) {
    return;
  }
  FillGradient(layer.dc(), layer.bounds(), from, to, vertical, steps);
  // Bands are painted with GDI brushes, which leave the alpha at 0.
  for (std::uint32_t& pixel : layer.Pixels()) {
    // AC_SRC_ALPHA expects premultiplied colors, and at full alpha plain colors are just that.
    pixel |= Color::MakeARGB(kOpaque, 0, 0, 0);
  }
  static auto* const alpha_blend = FindInMsimg32<decltype(AlphaBlend)>("AlphaBlend");
  (alpha_blend ? alpha_blend : BlendInSoftware)(
      dc, area.left, area.top, area.Width(), area.Height(), layer.dc(), 0, 0, area.Width(),
      area.Height(), {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA});
}

}  // namespace Vok
