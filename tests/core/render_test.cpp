/*
 * Checks the drawing calls of VRender, and the helpers behind them, by reading pixels back from
 * the canvas of DrawingTest. A test draws through dc or graphics, then looks at single pixels with
 * At or at the bounds of everything painted with Painted. Black counts as unpainted, so a test
 * calls Clear before it measures a new shape on its own. Fades and blits read from a second
 * surface of the same size, which the fixture fills in part. Many expected values are exact
 * because the code under test divides and truncates in a fixed way.
 */
#include <vok/render.h>

#include <vector>

#include "core/drawing_test.h"
#include "core/gradient_fallback.h"
#include "core/rounded_rect.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kBlue = 0xFF0000FF;

class RenderTest : public DrawingTest {
 protected:
  // The source of the fades: blue from (40, 30) on, and black elsewhere.
  RenderTest() { VRender::FillSolidRect(source_dc, 40, 30, 40, 30, RGB(0, 0, 255)); }

  // There is no mask after the shift, so this relies on At leaving the alpha byte zero.
  int Red(int x, int y) const { return At(x, y) >> 16; }
  int Blue(int x, int y) const { return At(x, y) & 0xFF; }

  const detail::Surface source{canvas.size()};
  // Must be declared after source, which it is initialized from. Both are ready before the
  // constructor body fills the surface.
  HDC source_dc = source.dc();
};

TEST_F(RenderTest, AlignsItems) {
  // The container size comes first, then the item size. An item that is too wide gets a negative
  // origin: (10 - 15) / 2 truncates to -2, and (10 - 3) / 2 to 3.
  EXPECT_EQ(VRender::GetOriginPoint(10, 10, 15, 3, DT_CENTER, DT_VCENTER), CPoint(-2, 3));
  EXPECT_EQ(VRender::GetOriginPoint(10, 10, 4, 3, DT_RIGHT, DT_BOTTOM), CPoint(6, 7));
  // 3 is DT_CENTER | DT_RIGHT and 12 is DT_VCENTER | DT_BOTTOM. Such combinations match no single
  // alignment and fall back to the top left.
  EXPECT_EQ(VRender::GetOriginPoint(10, 10, 4, 3, 3, 12), CPoint(0, 0));
  EXPECT_EQ(VRender::GetOriginPoint({5, 7, 15, 17}, 4, 3, DT_RIGHT, DT_TOP), CPoint(11, 9));
}

TEST_F(RenderTest, OnlyPureBlackIsNudged) {
  // 256 has a zero low byte but is not black, so a test of that byte alone would wrongly change
  // it.
  for (auto [color, expected] : {std::pair<DWORD, DWORD>(0xFF000000, 0xFF000001), {256, 256}}) {
    VRender::CheckAlphaColor(color);
    EXPECT_EQ(color, expected);
  }
}

TEST_F(RenderTest, FillsTakeColorrefAndBlendsTakeArgb) {
  VRender::FillSolidRect(dc, 2, 3, 10, 20, RGB(0, 0, 200));
  // An alpha of zero draws nothing, though the color is white. Read as a COLORREF, it would fill
  // the canvas.
  VRender::DrawColor(dc, canvas.bounds(), 0x00FFFFFF);
  EXPECT_EQ(Painted(), CRect(2, 3, 12, 23));
  VRender::DrawColor(dc, {5, 5, 8, 8}, 0x80FF0000);
  // Alpha 0x80 gives 255 * 128 / 255 = 128 of red and leaves 200 * 127 / 255, about 100, of blue.
  EXPECT_NEAR(Red(7, 7), 128, 1);
  EXPECT_NEAR(Blue(7, 7), 100, 1);
  EXPECT_EQ(At(8, 8), 200u);
}

TEST_F(RenderTest, Argb32BitmapRunsBottomUp) {
  BYTE* bits = nullptr;
  const detail::UniqueBitmap bitmap(VRender::CreateARGB32Bitmap(dc, 1, 2, &bits));
  ASSERT_TRUE(bitmap && bits);
  // Byte 2 is the red of the first pixel in memory, as the order is blue, green, red, alpha. That
  // pixel is in the bottom row, so it lands at y = 5 + 1.
  bits[2] = 255;
  const detail::UniqueDC memory(VRender::CreateCompatibleDC(dc));
  // Declared last, so it is destroyed before the DC and the bitmap that it refers to.
  const detail::Selection selection(memory.get(), bitmap.get());
  EXPECT_TRUE(VRender::BitBlt(dc, 5, 5, 1, 2, memory.get(), 0, 0));
  EXPECT_EQ(At(5, 6), 0xFF0000u);
}

// Hosts may take the address of each form, so each is an operation of its own.
TEST_F(RenderTest, BlitsWithAndWithoutARasterOperation) {
  // The pointer types pick the overloads. One function with a default argument would not do, since
  // defaults are not part of a function's type.
  int (*const copy)(HDC, int, int, int, int, HDC, int, int) = &VRender::BitBlt;
  int (*const blit)(HDC, int, int, int, int, HDC, int, int, DWORD) = &VRender::BitBlt;
  void (*const fill)(HDC&, const RECT*, COLORREF) = &VRender::FillSolidRect;
  EXPECT_TRUE(copy(dc, 0, 0, 4, 4, source_dc, 40, 30));
  // NOTSRCCOPY inverts the source, so blue arrives as yellow: red 255 and blue 0.
  EXPECT_TRUE(blit(dc, 4, 0, 4, 4, source_dc, 40, 30, NOTSRCCOPY));
  EXPECT_EQ(Blue(3, 3), 255);
  EXPECT_EQ(Red(3, 3), 0);
  EXPECT_EQ(Blue(4, 0), 0);
  EXPECT_EQ(Red(4, 0), 255);
  const RECT corner{0, 0, 1, 1};
  fill(dc, &corner, RGB(200, 0, 0));
  EXPECT_EQ(Red(0, 0), 200);
}

TEST_F(RenderTest, RectanglesHaveTheirCornersAndBorders) {
  // A border width of 0 leaves the red fill visible right up to the edge.
  VRender::DrawRoundRectange(graphics, 10, 10, 40, 30, 10, kBlue, 0, kRed);
  EXPECT_EQ(At(30, 10), 0xFF0000u);
  for (const CPoint corner : {CPoint(11, 11), {48, 11}, {11, 38}, {48, 38}}) {
    EXPECT_EQ(At(corner.x, corner.y), 0u);
  }
  VRender::DrawRoundRectange(graphics, 10, 10, 40, 30, 10, kBlue, 1, kRed);
  EXPECT_EQ(At(30, 10), 0x0000FFu);
  EXPECT_EQ(At(30, 11), 0xFF0000u);

  Clear();
  VRender::DrawRoundRectange(graphics, 10, 10, 40, 30, 0, kRed);
  EXPECT_EQ(At(10, 10), 0xFF0000u);
  // The fill color comes before the border color here, while the rounded form takes the border
  // first.
  VRender::DrawRectange(graphics, 10, 10, 40, 30, kBlue, kRed);
  EXPECT_EQ(At(10, 20), 0xFF0000u);
  EXPECT_EQ(At(11, 20), 0x0000FFu);
  // The outline runs through x + width and y + height, so it reaches one pixel past the 40 x 30
  // box.
  EXPECT_EQ(Painted(), CRect(10, 10, 51, 41));
}

TEST_F(RenderTest, CornerRadiiFromADivisorStayWithinTenOfEachOther) {
  // Half of each side over the divisor gives the radii. They differ by 9 and are kept, so at x = 5
  // the arc is still below row 0.
  VRender::DrawRoundRectange(graphics, 0, 0, 28, 10, 1, kBlue, 1, true, kRed);  // 14 and 5
  EXPECT_EQ(At(5, 0), 0u);
  EXPECT_EQ(At(14, 5), 0xFF0000u);
  Clear();
  // Radii 25 apart are brought together. An arc 30 wide would lie about two rows down at x = 5,
  // but the outline is already in row 0 there. Nothing is filled, so (14, 5) stays black.
  VRender::DrawRoundRectange(graphics, 0, 0, 60, 10, 1, kBlue, 1, false, kRed);  // 30 and 5
  EXPECT_EQ(At(5, 0), 0x0000FFu);
  EXPECT_EQ(At(14, 5), 0u);
}

// GDI+ fails on corners whose radii run to hundreds of thousands of pixels: on x64 an outline ends
// the process. Such radii are bounded where GDI+ still draws, and below that nothing changes. Each
// case is drawn in the divisor form and, with the radius that it should come to, in the form that
// takes a radius, which fills with a transparent brush where the first only outlines.
TEST_F(RenderTest, CornerRadiiFromADivisorStopWhereGdiplusStillDraws) {
  constexpr float kMost = kMostCornerRadius;
  const struct {
    Gdiplus::RectF box;
    float divisor;
    bool filled, smoothed;
    // The radius expected from half of each side over the divisor. Where the two are far apart the
    // smaller serves for both: 50 / 0.01 = 5000 and 30 / 0.01 = 3000 give 3000. A negative divisor
    // or box side gives a negative radius.
    float pen, radius;
  } cases[] = {
      {{10, 10, 100, 60}, 0.0001f, false, false, 1, kMost},  // 500,000 and 300,000
      {{10, 10, 100, 60}, 0.0001f, true, true, 3, kMost},
      {{10, 10, 100, 60}, -0.0001f, false, true, 1, -kMost},
      {{70, 50, -100, -60}, 0.0001f, true, false, 2, -kMost},
      {{10, 10, 3, 3}, 1e-7f, false, false, 1, kMost},
      {{10, 10, 100, 60}, 1e-30f, true, false, 1, kMost},
      {{10, 10, 129, 129}, 1.0f / 2048, false, false, 1, kMost},  // 132,096
      // Up to the bound.
      {{10, 10, 128, 128}, 1.0f / 2048, false, true, 2, 131072},
      {{10, 10, 127, 127}, 1.0f / 2048, false, false, 1, 130048},
      {{10, 10, 127, 127}, 1.0f / 2048, true, true, 1, 130048},
      {{10, 10, 100, 60}, 0.01f, false, true, 2, 3000},
      {{10, 10, 100, 60}, 1, true, false, 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "divisor " << c.divisor << ", width " << c.box.Width << ", pen " << c.pen);
    graphics.SetSmoothingMode(c.smoothed ? Gdiplus::SmoothingModeAntiAlias
                                         : Gdiplus::SmoothingModeNone);
    const auto [x, y, width, height] = c.box;
    Clear();
    VRender::DrawRoundRectange(graphics, x, y, width, height, c.divisor, kBlue, c.pen, c.filled,
                               kRed);
    // A copy, because the second drawing overwrites the same pixels.
    const std::vector<std::uint32_t> divided(canvas.Pixels().begin(), canvas.Pixels().end());
    // Without this, two empty canvases would compare as equal.
    EXPECT_NE(Painted(), CRect());
    Clear();
    // The missing bool selects the overload that reads the fifth number as a radius and not as a
    // divisor.
    VRender::DrawRoundRectange(graphics, x, y, width, height, c.radius, kBlue, c.pen,
                               c.filled ? kRed : 0);
    EXPECT_TRUE(std::ranges::equal(canvas.Pixels(), divided));
  }
}

// A radius that a host gives is bounded the same way. Each case is drawn through the forms that
// take a radius and compared with the shape drawn straight with `drawn`: the bound for radii past
// it, and the radius itself below about 146,000 px, where GDI+ still draws and the bound must
// change nothing.
TEST_F(RenderTest, CornerRadiiGivenStopWhereGdiplusStillDraws) {
  constexpr float kMost = kMostCornerRadius;
  const struct {
    Gdiplus::RectF box;
    float radius, drawn;
    bool smoothed;
    float pen;
  } cases[] = {
      {{10, 10, 100, 60}, 300000, kMost, false, 1},
      {{10, 10, 100, 60}, 1e9f, kMost, true, 3},
      {{10, 10, 100, 60}, -300000, -kMost, false, 1},
      {{70, 50, -100, -60}, 300000, kMost, true, 2},
      {{10, 10, 3, 3}, 300000, kMost, false, 1},
      {{10, 10, 1, 0}, 300000, kMost, false, 1},
      // Still drawn by GDI+, and bounded.
      {{10, 10, 100, 60}, 140000, 140000, false, 1},
      {{10, 10, 100, 60}, 140000, 140000, true, 2},
      {{10, 10, 3, 3}, -140000, -140000, false, 1},
  };
  const auto pixels = [&] {
    return std::vector<std::uint32_t>(canvas.Pixels().begin(), canvas.Pixels().end());
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", width " << c.box.Width);
    graphics.SetSmoothingMode(c.smoothed ? Gdiplus::SmoothingModeAntiAlias
                                         : Gdiplus::SmoothingModeNone);
    const auto [x, y, width, height] = c.box;
    const RoundedRect shape(c.box, c.drawn, c.drawn);
    Clear();
    shape.Fill(graphics, kRed);
    // The outline goes over the fill and must come second, as it does in the call compared with
    // it. With smoothing, the reverse order would blend the edge pixels differently.
    shape.Outline(graphics, kBlue, c.pen);
    const auto outlined = pixels();
    Clear();
    shape.Fill(graphics, kRed);
    const auto filled = pixels();

    Clear();
    VRender::DrawRoundRectange(graphics, x, y, width, height, c.radius, kBlue, c.pen, kRed);
    EXPECT_EQ(pixels(), outlined);
    Clear();
    // The form without a pen fills only, so it is compared with the canvas taken before any
    // outline.
    VRender::DrawRoundRectange(graphics, x, y, width, height, c.radius, kRed);
    EXPECT_EQ(pixels(), filled);
  }
}

TEST_F(RenderTest, FadesRunLinearlyBetweenTwoTransparencies) {
  const CRect from(40, 30, 80, 60);
  // Steps of a whole 255 / 10.
  EXPECT_EQ(VRender::DrawVerticalTransition(dc, source_dc, {5, 5, 9, 15}, from, 0, 100), 30);
  EXPECT_EQ(Painted(), CRect(5, 5, 9, 15));
  EXPECT_EQ(Blue(8, 5), 255);
  EXPECT_EQ(Blue(8, 10), 130);

  Clear();
  EXPECT_EQ(VRender::DrawHorizontalTransition(dc, source_dc, {5, 5, 15, 9}, from, 100, 0), 225);
  // The first column has alpha 0 and stays unpainted, so the bounds start at x = 6.
  EXPECT_EQ(Painted(), CRect(6, 5, 15, 9));
  EXPECT_EQ(VRender::DrawVerticalTransition(dc, source_dc, {5, 5, 9, 15}, from, 50, 50), 127);
}

TEST_F(RenderTest, CornerFadeFollowsAQuarterCircleAndIgnoresThePosition) {
  // Only the size of the rectangle, 60 x 50, matters: the fade fills the last 10 x 10 pixels of an
  // area that starts at (0, 0).
  VRender::DrawRightBottomTransition(dc, source_dc, {7, 7, 67, 57}, 10, 0);
  EXPECT_EQ(Painted(), CRect(50, 40, 60, 50));
  EXPECT_EQ(Blue(50, 40), 255);
  // (53, 44) is 3 across and 4 down from the start of the fade, so 5 of the 10 pixels away and at
  // half strength. (58, 48) is more than 11 away and gets nothing.
  EXPECT_EQ(Blue(53, 44), 127);
  EXPECT_EQ(Blue(58, 48), 0);
}

TEST_F(RenderTest, EmptyRectanglesDrawNothing) {
  // No height, no width, both sides reversed, and the height alone reversed.
  for (const CRect empty : {CRect(0, 0, 60, 0), {0, 0, 0, 50}, {60, 50, 45, 35}, {0, 50, 60, 35}}) {
    const CRect from(40, 30, 80, 60);
    // With nothing to draw the result is 255, not the 127 that an end transparency of 50 would
    // give.
    EXPECT_EQ(VRender::DrawVerticalTransition(dc, source_dc, empty, from, 0, 50), 255);
    EXPECT_EQ(VRender::DrawHorizontalTransition(dc, source_dc, empty, from, 0, 50), 255);
    VRender::DrawRightBottomTransition(dc, source_dc, empty, 5, 0);
    VRender::DrawGradient(dc, empty, kRed, kBlue, true, 64);
    VRender::DrawGradient(dc, empty, 0x80FF0000, kBlue, true, 64);
    EXPECT_EQ(Painted(), CRect());
  }
}

TEST_F(RenderTest, GradientHasTheMeanAlphaOfItsColors) {
  const CRect area(10, 10, 70, 50);
  // The mean of alpha 1 and 0 truncates to 0, so nothing is drawn.
  VRender::DrawGradient(dc, area, 0x01FF0000, 0x000000FF, true, 64);
  EXPECT_EQ(Painted(), CRect());

  VRender::DrawGradient(dc, area, kRed, kBlue, true, 64);
  EXPECT_EQ(Painted(), area);
  EXPECT_NEAR(Red(69, 10), 255, 8);
  EXPECT_NEAR(Blue(10, 49), 255, 8);

  VRender::FillSolidRect(dc, canvas.bounds(), RGB(0, 0, 200));
  VRender::DrawGradient(dc, area, kRed, 0x00000000, false, 64);
  // One alpha, (255 + 0) / 2 = 127, holds for the whole area. The blue beneath therefore drops
  // evenly to about 100, even where the first color is opaque.
  EXPECT_NEAR(Red(10, 49), 127, 4);
  EXPECT_NEAR(Red(69, 10), 0, 4);
  EXPECT_NEAR(Blue(40, 30), 100, 1);
}

TEST_F(RenderTest, BandsEndInTheSecondColor) {
  // Three bands come to two of 32 pixels. Each takes the color at its end, so the first is already
  // halfway and the second is pure blue.
  FillBands(dc, {4, 0, 68, 1}, kRed, kBlue, false, 3);
  EXPECT_EQ(Painted(), CRect(4, 0, 68, 1));
  EXPECT_EQ(At(35, 0), 0x7F007Fu);
  EXPECT_EQ(At(36, 0), 0x0000FFu);

  // A request for 100 comes to 64 bands of one pixel. The first is 1/64 of the way: blue 255 / 64
  // truncates to 3, and red 251.02 to 251.
  FillBands(dc, {4, 0, 68, 1}, kRed, kBlue, false, 100);
  EXPECT_EQ(At(4, 0), 0xFB0003u);
  EXPECT_EQ(At(66, 0), 0x0300FBu);

  FillBands(dc, {0, 10, 1, 20}, kRed, kBlue, true, 4);
  // Ten rows do not divide evenly by four. The third band ends at 7.5, rounded up to 8, so row 17
  // still has its color, three quarters of the way to blue.
  EXPECT_EQ(At(0, 17), 0x3F00BFu);
  EXPECT_EQ(At(0, 18), 0x0000FFu);
}

TEST_F(RenderTest, SoftwareBlendMultipliesBothAlphas) {
  const detail::Surface front({1, 1});
  front.Pixels()[0] = 0x80FF0000;
  VRender::FillSolidRect(dc, canvas.bounds(), RGB(0, 0, 200));
  EXPECT_TRUE(
      BlendInSoftware(dc, 3, 4, 2, 2, front.dc(), 0, 0, 1, 1, {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA}));
  // 128 * 128 / 255 gives an alpha of 64. Red is 255 * 64 / 255 = 64, or 0x40, and blue is 200 *
  // 191 / 255 = 149, or 0x95.
  EXPECT_EQ(At(4, 5), 0x400095u);
  EXPECT_EQ(At(5, 5), 200u);
}

TEST_F(RenderTest, TextLeavesTheFontAndColorOfTheDc) {
  // Without antialiasing the strokes have solid pixels, so the red check below does not hit a
  // faint edge.
  const detail::UniqueFont font(CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                            NONANTIALIASED_QUALITY, 0, L"Tahoma"));
  const HGDIOBJ previous_font = GetCurrentObject(dc, OBJ_FONT);
  SetTextColor(dc, RGB(1, 2, 3));
  CRect area(20, 10, 70, 50);
  VRender::DrawTextW(dc, area, nullptr, RGB(255, 0, 0), font.get(), DT_LEFT);
  VRender::DrawTextW(dc, area, L"H", RGB(255, 0, 0), font.get(), DT_RIGHT);

  const CRect glyph = Painted();
  // The glyph must lie within the right 20 pixels. Empty bounds would pass this line, but the red
  // check after it would then read a black pixel.
  EXPECT_EQ(glyph & CRect(50, 10, 70, 50), glyph);
  EXPECT_GT(Red(glyph.left + 1, glyph.CenterPoint().y), 128);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), previous_font);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
}

TEST_F(RenderTest, MeasuresOneLineAndWrappedText) {
  const Gdiplus::Font font(Gdiplus::FontFamily::GenericSansSerif(), 14, Gdiplus::FontStyleRegular,
                           Gdiplus::UnitPixel);
  const float line_height = font.GetHeight(96.0f);
  // A whole line height could not tell truncating from rounding up, and the heights expected below
  // build on the truncated value.
  ASSERT_NE(line_height, std::trunc(line_height));
  const int line = static_cast<int>(line_height);
  const Gdiplus::StringFormat format;

  const Gdiplus::Size word = VRender::GetTextBounds(font, L"Hold");
  EXPECT_NEAR(word.Width, 28, 8);
  EXPECT_EQ(word.Height, line + 4);
  EXPECT_EQ(VRender::GetTextBounds(font, L"").Width, 0);
  EXPECT_GT(VRender::GetTextBounds(font, format, L"Hold Hold Hold").Width, 3 * word.Width);
  EXPECT_NEAR(VRender::GetTextBounds(font, L".\nHold\n").Width, word.Width, 1) << "the widest line";

  // A width of 500 holds all three words on one line. This form adds 3 to the line height, where
  // the one without a width adds 4.
  EXPECT_EQ(VRender::GetTextBounds(font, format, 500, L"Hold Hold Hold").Height, line + 3);
  // 45 pixels have room for one word but not for two, so the text wraps to three lines.
  const Gdiplus::Size wrapped = VRender::GetTextBounds(font, format, 45, L"Hold Hold Hold");
  EXPECT_GE(wrapped.Width, word.Width);
  EXPECT_LE(wrapped.Width, 45);
  EXPECT_NEAR(wrapped.Height, 3 * line, 8);
}

}  // namespace
}  // namespace Vok::test
