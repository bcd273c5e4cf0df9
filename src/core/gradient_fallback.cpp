#include "core/gradient_fallback.h"

#include <vok/detail/surface.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Vok {

void FillBands(HDC dc, const CRect& rect, Gdiplus::Color from, Gdiplus::Color to, bool vertical,
               int steps) {
  const int bands = std::bit_floor<unsigned>(std::clamp(steps, 2, 64));
  const int length = vertical ? rect.Height() : rect.Width();
  // Bands are counted from the far edge.
  for (int i = 0; i < bands; ++i) {
    const int before = length - (i + 1) * length / bands;
    const int after = i * length / bands;
    CRect band = rect;
    if (vertical) {
      band.DeflateRect(0, before, 0, after);
    } else {
      band.DeflateRect(before, 0, after, 0);
    }
    const auto mix = [&](int start, int end) { return (start * i + end * (bands - i)) / bands; };
    const detail::UniqueBrush brush(CreateSolidBrush(RGB(
        mix(from.GetR(), to.GetR()), mix(from.GetG(), to.GetG()), mix(from.GetB(), to.GetB()))));
    FillRect(dc, band, brush.get());
  }
}

BOOL WINAPI BlendInSoftware(HDC target, int x, int y, int width, int height, HDC source,
                            int source_x, int source_y, int source_width, int source_height,
                            BLENDFUNCTION blend) {
  const CRect area(x, y, x + width, y + height);
  const detail::Surface front(area.Size());
  const detail::Surface back(area.Size());
  if (!front || !back) {
    return FALSE;
  }
  StretchBlt(front.dc(), 0, 0, width, height, source, source_x, source_y, source_width,
             source_height, SRCCOPY);
  back.CopyFrom(target, area);

  auto front_pixel = front.Pixels().begin();
  for (std::uint32_t& pixel : back.Pixels()) {
    const Gdiplus::Color over(*front_pixel++);
    const Gdiplus::Color under(pixel);
    constexpr int kFull = 255 * 255;
    const int opacity = over.GetAlpha() * blend.SourceConstantAlpha;
    const auto mix = [&](int below, int above) {
      return static_cast<BYTE>((below * (kFull - opacity) + above * opacity) / kFull);
    };
    pixel =
        Gdiplus::Color::MakeARGB(0, mix(under.GetR(), over.GetR()), mix(under.GetG(), over.GetG()),
                                 mix(under.GetB(), over.GetB()));
  }
  back.CopyTo(target, area);
  return TRUE;
}

}  // namespace Vok
