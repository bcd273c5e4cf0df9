#include "skin/motifs.h"

namespace gallery {

using Gdiplus::PointF;
using Gdiplus::RectF;

void DrawBadge(Canvas& canvas, int kind, const RectF& rect, float font_size) {
  constexpr const wchar_t* kNames[kBadgeCount] = {L"DKS", L"MT", L"TGL", L"RS", L"SOCD", L"END"};
  canvas.Box(rect, rect.Height / 4, kAccentDeep);
  canvas.Text(kNames[kind], rect, font_size, kWhite, Gdiplus::FontStyleBold);
}

void DrawLogo(Canvas& canvas, const RectF& square) {
  canvas.Box(square, square.Width / 4, kAccent);
  canvas.Draw({"line 7 7.5 12 17 17 7.5"}, square, kWhite, 3);
}

void DrawField(Canvas& canvas, int state) {
  constexpr Gdiplus::ARGB kBorders[kStateCount] = {kHover, kOutline, kAccent, kIdle};
  canvas.Box(canvas.Bounds(), 4, kIdle, kBorders[state]);
}

void DrawLandscape(Canvas& canvas, const Daylight& light) {
  const RectF all = canvas.Bounds();
  const auto at = [&](float x, float y) { return PointF(x * all.Width, y * all.Height); };
  const Gdiplus::LinearGradientBrush air(at(0, -0.02f), at(0, 1.02f), light.sky, light.horizon);
  canvas.graphics().FillRectangle(&air, all);
  canvas.Disc(at(light.sun_x, 0.47f), all.Height / 8, light.sun);
  const PointF back[] = {at(0, 0.75f), at(0.2f, 0.5f), at(0.4f, 0.72f), at(0.66f, 0.45f),
                         at(1, 0.78f), at(1, 1),       at(0, 1)};
  const PointF front[] = {at(0, 0.9f), at(0.34f, 0.72f), at(0.62f, 0.88f),
                          at(1, 0.7f), at(1, 1),         at(0, 1)};
  canvas.Polygon(back, 0xB0141C33);
  canvas.Polygon(front, 0xFF0E1324);
}

}  // namespace gallery
