/*
 * Colour conversion is checked by itself, then two controls that pick colours are driven with the
 * mouse. VPalette has a field for hue and lightness and a bar for saturation, and its tests follow
 * which presses and drags report a colour. CirclePalette reads the pixel under the real system
 * pointer, so its fixture moves that pointer separately from the simulated mouse. Colours in
 * notifications have red in the lowest byte, whereas captured pixels have it above green and blue.
 */
#include <vok/basic/palette.h>

#include "controls/basic/color_model.h"
#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;

TEST(ColorModelTest, ResultsAreThoseOfSinglePrecision) {
  // Lightness 0.6 at full saturation runs from 0.2 to 1, which gives 0x33 and 0xFF; the 0xFE comes
  // from rounding and truncation. In the grey below, 127.5 is cut to 0x7F.
  EXPECT_EQ(HslToRgb(0.5f, 1, 0.6f), 0xFEFF33u);
  EXPECT_EQ(HslToRgb(0.3f, 0, 0.5f), 0x7F7F7Fu);
  // A third of the circle falls just short of 120 degrees in single precision, so the cast gives
  // 119 for green.
  for (const auto& [color, degrees] : {std::pair(0x0000FF, 0), {0x00FF00, 119}, {0xFF0000, 240}}) {
    float hue = 0, saturation = 0, lightness = 0;
    RgbToHsl(color, hue, saturation, lightness);
    EXPECT_EQ(static_cast<int>(hue * 360), degrees);
    EXPECT_EQ(saturation, 1);
    EXPECT_EQ(lightness, 0.5f);
  }
}

// One pixel of the field is one degree across and one step of lightness down.
class PaletteTest : public BothKindsTest {
 protected:
  PaletteTest() {
    palette->SetPalletHeight(180);
    palette->SetRect(10, 20, 398, 180);
  }

  VPalette* palette = window.Add<VPalette>(kId, {});
};

INSTANTIATE_TEST_SUITE_P(, PaletteTest, kBothWindowKinds, WindowKindName);

TEST_P(PaletteTest, PressReportsTheColourThatTheFieldShowsThere) {
  EXPECT_EQ(palette->GetSelectColor(), 0xFEFF33u);
  for (const CPoint point : {CPoint(10, 100), {100, 40}, {300, 170}}) {
    // Read before the click, so that nothing drawn for the selection can alter it.
    const Gdiplus::Color shown = window.Pixel(point);
    mouse.Click(point);
    // The second click finds the same colour selected and must stay silent.
    mouse.Click(point);
    EXPECT_THAT(window.notifications(),
                ElementsAre(Notified(kId, NOTIFY_COLOR_CHANGED, shown.ToCOLORREF())));
  }
  // Lies between the field and the bar and selects nothing.
  mouse.Click({372, 100});
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(PaletteTest, FieldDragIsSilentAndBarDragIsNot) {
  mouse.Press({200, 50});
  window.notifications();
  mouse.Move({10, 100});
  mouse.Release({500, 100});
  // The colour is that of the last move; the release far outside picks nothing.
  EXPECT_EQ(palette->GetSelectColor(), RGB(255, 0, 0));
  EXPECT_THAT(window.notifications(), IsEmpty());

  mouse.Drag({380, 110}, {380, 20});
  EXPECT_EQ(palette->GetSelectColor(), 0x7F7F7Fu);
  // Half saturation at lightness 0.5 spans 0.25 to 0.75, which gives 0x3F for green and blue and
  // 0xBF for red.
  const Notified half(kId, NOTIFY_COLOR_CHANGED, 0x3F3FBF);
  EXPECT_THAT(window.notifications(), ElementsAre(half, Notified(kId, NOTIFY_COLOR_CHANGED)));
  // The drag told of no colour, so a press where it ended does.
  mouse.Click({380, 20});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_COLOR_CHANGED, 0x7F7F7F)));
  mouse.Click({380, 20});
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(PaletteTest, BarThumbFollowsTheColourAndLeavesNoTrail) {
  WriteSkinStrip(L"palette_thumb.png", {8, 12}, {0xFF123456, 0, 0, 0});
  palette->SetThumbImage(L"palette_thumb.png");
  EXPECT_EQ(window.CaptureFresh().At({395, 203}), 0xFF123456);
  palette->SetSelectColor(0);
  EXPECT_EQ(palette->GetSelectColor(), 0u);
  const Screenshot shown = window.Capture();
  // Black has no saturation, so the thumb goes from the bottom of the bar to its top.
  EXPECT_EQ(shown.At({395, 17}), 0xFF123456);
  // Equality with a fresh render proves that the thumb's old place was painted over.
  EXPECT_TRUE(shown.Difference(window.CaptureFresh()).IsRectEmpty());
}

class CirclePaletteTest : public BothKindsTest {
 protected:
  CirclePaletteTest() {
    WriteSkinStrip(L"wheel.png", {200, 200}, {0xFF112233});
    wheel->SetImage(L"wheel.png", 1);
    window.Paint();
    GetCursorPos(&pointer_before);
  }
  // Puts the user's pointer back where the constructor found it.
  ~CirclePaletteTest() override { SetCursorPos(pointer_before.x, pointer_before.y); }

  void PutPointer(CPoint point) {
    window.ClientToScreen(&point);
    SetCursorPos(point.x, point.y);
  }

  CirclePalette* wheel = window.Add<CirclePalette>(kId, {0, 0, 200, 200});
  CPoint pointer_before;
};

INSTANTIATE_TEST_SUITE_P(, CirclePaletteTest, kBothWindowKinds, WindowKindName);

TEST_P(CirclePaletteTest, PicksThePixelUnderThePointerWithinItsRadius) {
  PutPointer({120, 100});
  mouse.Click({181, 100});
  // The press is 81 pixels from the centre, so nothing is picked and the click carries the initial
  // colour.
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 0x0000FF)));

  const Notified picked(kId, NOTIFY_COLOR_CHANGED, 0, 0x332211);
  const Notified released(kId, NOTIFY_CLICK, 0, 0x332211);
  mouse.Press({180, 100});
  mouse.Move({175, 105});
  mouse.Release({174, 100});
  mouse.Click({174, 100});
  // Presses and moves 80 and about 75 pixels from the centre pick, even when the colour is the
  // same again; at 74 pixels only the click is reported.
  EXPECT_THAT(window.notifications(), ElementsAre(picked, picked, released, released));
}

TEST_P(CirclePaletteTest, KeepsItsColourWhenThePixelCannotBeRead) {
  PutPointer({700, 100});
  mouse.Click({100, 100});
  EXPECT_EQ(wheel->GetSelectColor(), 0x0000FFu);
}

}  // namespace
}  // namespace Vok::test
