/*
 * Renders the four-key control in its different modes and checks the picture by single pixels, by
 * counts of a colour and by the rectangle in which two pictures differ. A test changes key fields
 * directly or through the setters, then Render sets the mode, asks for an update and captures the
 * window. Sample points are relative to a key's corner, so they hold for whichever key is probed.
 * Comparing two renders isolates what a single change draws.
 */
#include <climits>
#include <functional>

#include "controls/keys/keyboard_fixture.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kFace = 0xFFE8E8E8, kMarked = 0xFFDC4F2E, kChecked = 0xFF00A1E3,
                        kBar = 0xFFC8C8C8, kGreen = 0xFF21A939, kRed = 0xFFE74250,
                        kLight = 0xFF102030, kBack = TestWindow::kBack;

class KeyboardPaintTest : public KeyboardFixture {
 protected:
  Screenshot Render(int mode) {
    keyboard->SetKeyboardCtrlMode(mode);
    // Tests also write key fields directly, which asks for no repaint, so the update is requested
    // here before the capture.
    keyboard->UpdateControl(1, 0);
    return window.Capture();
  }
  static CPoint In(int code, int x, int y) { return RectOf(code).TopLeft() + CPoint(x, y); }
  /// A column of pixels near the key's left edge, clear of its outline and its texts.
  static CRect Column(int code) { return {In(code, 3, 0), CSize(1, 60)}; }
};

TEST_F(KeyboardPaintTest, ModesDifferInFaceAndMark) {
  const struct {
    int mode, frame_select;
    Gdiplus::ARGB face, checked_corner, hovered_corner;
  } cases[] = {
      {99, 0, kBack, kBack, kBack},
      {KB_MODE_NONE, 0, kLight, kLight, kLight},
      {KB_MODE_CUSTOM, 0, kFace, kMarked, kMarked},
      {KB_MODE_ADVKEY, 0, kFace, kMarked, kFace},
      {KB_MODE_LIGHT, 0, kLight, kLight, kLight},
      {KB_MODE_LIGHT, 1, kLight, kMarked, kMarked},
      {KB_MODE_USERLIGHT, 0, kLight, kLight, kLight},
      {KB_MODE_PERF, 0, kFace, kChecked, kFace},
      {KB_MODE_PERFCHECK, 0, kFace, kFace, kFace},
  };
  // RGB keeps red in the low byte, so this COLORREF is 0x302010, and it shows up as kLight,
  // 0xFF102030, in the captured ARGB.
  keyboard->ResetAllItemsColor(RGB(0x10, 0x20, 0x30));
  keyboard->SetKeyCheck(kB, 1);
  mouse.Move(On(kC));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    keyboard->EnableFrameSelect(c.frame_select);
    const Screenshot shot = Render(c.mode);
    EXPECT_EQ(shot.At(In(kA, 5, 50)), c.face);
    // At x 46 of 50 and y 3 the sample is in the top right corner, where a mode that marks checked
    // or hovered keys puts the mark.
    EXPECT_EQ(shot.At(In(kB, 46, 3)), c.checked_corner);
    EXPECT_EQ(shot.At(In(kC, 46, 3)), c.hovered_corner);
  }
  EXPECT_EQ(Render(KB_MODE_NONE).At(In(kA, 0, 0)), kBack) << "rounded";
  EXPECT_FALSE(Render(KB_MODE_NONE).Difference(Render(KB_MODE_USERLIGHT)).IsRectEmpty());
}

TEST_F(KeyboardPaintTest, OnlyATallEnterKeyHasTwoRows) {
  // Key and RectOf go by position, so kB still finds this key after its code has changed.
  Key(kB).key_code = 0x28;
  for (const int height : {50, 51}) {
    Key(kB).rect.bottom = height;
    const Screenshot shot = Render(KB_MODE_CUSTOM);
    // Five pixels left of the key is the gap to A, which the upper row covers only when the key is
    // tall. The lower row is then set in from the left, so the next sample finds the background.
    EXPECT_EQ(shot.At(In(kB, -5, 10)), height == 51 ? kFace : kBack);
    EXPECT_EQ(shot.At(In(kB, 3, 40)), height == 51 ? kBack : kFace);
  }
  EXPECT_EQ(Render(KB_MODE_PERFCHECK).At(In(kB, -5, 10)), kBack);
  for (const int frame_select : {0, 1}) {
    keyboard->EnableFrameSelect(frame_select);
    EXPECT_EQ(Render(KB_MODE_LIGHT).At(In(kB, 2, 0)), frame_select ? kFace : kMarked);
  }
}

TEST_F(KeyboardPaintTest, EachTextStaysOnItsOwnLine) {
  enum Alignment { kCentred, kLeft };
  const struct {
    int mode;
    std::function<void(KEY_INFO&)> change;
    CRect line;  // Relative to the key's corner.
    Alignment alignment;
  } cases[] = {
      {KB_MODE_NONE, [](KEY_INFO& key) { key.name = L"Wg"; }, {1, 5, 51, 35}, kCentred},
      {KB_MODE_CUSTOM, [](KEY_INFO& key) { key.name = L"Wg"; }, {1, 5, 51, 35}, kCentred},
      {KB_MODE_LIGHT, [](KEY_INFO& key) { key.name = L"Wg"; }, {1, 1, 51, 21}, kCentred},
      {KB_MODE_PERF, [](KEY_INFO& key) { key.name = L"Wg"; }, {1, 1, 51, 16}, kCentred},
      {KB_MODE_PERF, [](KEY_INFO& key) { key.actuation = 188; }, {1, 12, 51, 28}, kCentred},
      {KB_MODE_PERF, [](KEY_INFO& key) { key.rt_press = 170; }, {1, 25, 26, 41}, kCentred},
      {KB_MODE_PERF, [](KEY_INFO& key) { key.rt_release = 170; }, {26, 25, 51, 41}, kCentred},
      {KB_MODE_PERFCHECK, [](KEY_INFO& key) { key.name = L"Wg"; }, {1, 1, 51, 16}, kCentred},
      {KB_MODE_PERFCHECK,
       [](KEY_INFO& key) { key.calibration[2] = 188; },
       {1, 20, 51, 35},
       kCentred},
      {KB_MODE_PERFCHECK,
       [](KEY_INFO& key) { key.calibration[3] = 0xABC; },
       {1, 35, 51, 50},
       kCentred},
      {KB_MODE_PERFCHECK, [](KEY_INFO& key) { key.calibration[1] = -1; }, {1, 2, 51, 17}, kLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << &c - cases);
    KEY_INFO& key = Key(kA);
    // Blank texts and equal small values make a neutral picture, in which only the changed field
    // can cause a difference.
    key.name = key.name2 = L"";
    key.rt_mode = 1;
    key.actuation = key.rt_press = key.rt_release = 10;
    std::ranges::fill(key.calibration, 0);
    const Screenshot before = Render(c.mode);
    c.change(key);
    const CRect text = Render(c.mode).Difference(before);
    const CRect line = c.line + RectOf(kA).TopLeft();
    ASSERT_FALSE(text.IsRectEmpty());
    // The union equals the line only if the text lies wholly inside it.
    EXPECT_EQ(text | line, line);
    // A sum of opposite edges is twice the centre, so 8 lets the text sit 4 pixels off. For a line
    // from 5 to 35 the centre may be anywhere from 16 to 24.
    EXPECT_NEAR(text.top + text.bottom, line.top + line.bottom, 8) << "vertically centred";
    if (c.alignment == kLeft) {
      EXPECT_LE(text.left - line.left, 4);
    } else {
      EXPECT_NEAR(text.left + text.right, line.left + line.right, 8);
    }
  }
}

TEST_F(KeyboardPaintTest, DrawsThePictureIconsAndBadges) {
  constexpr Gdiplus::ARGB kPicture = 0xFF405060, kIcon = 0xFF00FFFF;
  WriteSkinStrip(L"keyboard_body.png", {360, 180}, {kPicture});
  WriteSkinStrip(L"keyboard_glyph.png", {10, 10}, {kIcon});
  // Six frames of 8 x 8, each in its own colour, so a pixel tells which frame was drawn: type 16
  // shows the third and type 19 the sixth.
  WriteSkinStrip(L"keyboard_badges.png", {8, 8},
                 {0xFF000010, 0xFF000011, 0xFF000012, 0xFF000013, 0xFF000014, 0xFF000015});
  keyboard->SetKeyboardImage(L"keyboard_body.png");
  keyboard->SetKeyState1Image(L"keyboard_badges.png");
  Key(kA).func_type = 16;
  Key(kB).func_type = 19;
  keyboard->AddKeyItem(L"", L"", 8, {0, 80, 50, 140}, L"keyboard_glyph.png", 0);
  keyboard->AddKeyItem(L"F", L"", 9, {70, 80, 120, 140}, L"keyboard_glyph.png", 0);

  const Screenshot plain = Render(KB_MODE_NONE);
  // This is two pixels in from the control's corner at (20, 30) and outside the layout, which
  // starts at (40, 40), so the picture reaches beyond the area of the keys.
  EXPECT_EQ(plain.At({22, 32}), kPicture);
  EXPECT_EQ(plain.At(On(kA)), 0xFF000012);
  EXPECT_EQ(plain.Count(RectOf(kB), 0xFF000015), 0);
  // Key 8 spans y 80 to 140 of the layout, so 110 is its middle. Key 9 has a legend too, and its
  // icon is looked for lower down, at 125.
  EXPECT_EQ(plain.At(In(kA, 25, 110)), kIcon);
  EXPECT_EQ(plain.At(In(kB, 25, 125)), kIcon);
  // An 8 x 8 badge: centred on a plain key, 2 pixels above the bottom of an assignment key.
  for (const CPoint inside : {In(kA, 21, 26), In(kA, 28, 33)}) {
    EXPECT_EQ(plain.At(inside), 0xFF000012);
  }
  EXPECT_NE(plain.At(In(kA, 29, 34)), 0xFF000012);
  const Screenshot custom = Render(KB_MODE_CUSTOM);
  // The badge covers x 21 to 28 and y 50 to 57 of a key 60 high, and the two probes after the loop
  // are one pixel outside it.
  for (const CPoint inside : {In(kB, 21, 50), In(kB, 28, 57)}) {
    EXPECT_EQ(custom.At(inside), 0xFF000015);
  }
  EXPECT_NE(custom.At(In(kB, 21, 58)), 0xFF000015);
  EXPECT_NE(custom.At(In(kB, 20, 50)), 0xFF000015);
}

TEST_F(KeyboardPaintTest, PerformanceShowsTravelDeadZonesAndSwitchType) {
  Key(kA).checked = 1;
  keyboard->SetKeyActuation(kA, 20);
  keyboard->SetKeyPerfInfo(kB, 6, 0, 36, 2, 5, 20, 15, 1);
  keyboard->SetKeyPerfInfo(kC, 7, 0, 36, 2, 5, 5, 0, 1);
  const Screenshot shot = Render(KB_MODE_PERF);
  EXPECT_EQ(shot.At(In(kA, 3, 28)), kBar);
  EXPECT_EQ(shot.At(In(kA, 3, 31)), kFace);
  EXPECT_EQ(shot.Count(Column(kB), kGreen), 8);
  EXPECT_EQ(shot.Count(Column(kB), kRed), 4);  // The fifth row lies on the key's lower edge.
  EXPECT_EQ(shot.Count(Column(kC), kGreen), 0);
  EXPECT_EQ(shot.At(In(kB, 25, 55)), 0xFF3456E0);
  EXPECT_EQ(shot.At(In(kC, 25, 55)), kFace);
}

TEST_F(KeyboardPaintTest, SensitivitiesAreShownInMillimetresAndAreAtLeastOneStep) {
  keyboard->SetKeyPerfInfo(kA, 0x10, 36, 0, 0, 0);
  const Screenshot off = Render(KB_MODE_PERF);
  // The -4 is raised to 1, so both stored sensitivities end up as 1.
  keyboard->SetKeyPerfInfo(kA, 1, 36, 0, -4, 1);
  const Screenshot one_coarse_step = Render(KB_MODE_PERF);
  EXPECT_EQ(std::pair(Key(kA).rt_press, Key(kA).rt_release), std::pair(1, 1));
  // Difference returns one rectangle around all changes, so a top at row 25 or lower proves that
  // the legend and actuation above it stayed as they were.
  EXPECT_GE(one_coarse_step.Difference(off).top, RectOf(kA).top + 25);

  keyboard->SetKeyPerfInfo(kA, 1, 36, 2, 10, 1);
  keyboard->SetRtPrecision(kA, 1, 2);
  EXPECT_EQ(Render(KB_MODE_PERF).Difference(one_coarse_step), CRect());
}

TEST_F(KeyboardPaintTest, SensitivitiesAndHexReadingsAreInTheLightFace) {
  keyboard->SetKeyPerfInfo(kA, 1, 36, 2, 3, 1);
  keyboard->SetKeyCalibration(kA, 0, 0x80, 188, 0xABC);
  const auto line = [](int top, int height) { return CRect(In(kA, 1, top), CSize(50, height)); };
  // A single rectangle around all changes would merge the text lines, so this looks for a changed
  // pixel inside one given area.
  const auto changed = [](const Screenshot& a, const Screenshot& b, const CRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (a.At({x, y}) != b.At({x, y})) {
          return true;
        }
      }
    }
    return false;
  };
  // Both baselines have to be captured before the font is added, because the test does not take it
  // out again.
  const Screenshot performance = Render(KB_MODE_PERF);
  const Screenshot calibration = Render(KB_MODE_PERFCHECK);
  // The library's embedded font stands for a light face in the fonts folder.
  if (!window.manager().AddTempFont(L"AlibabaPuHuiTi-Light", 106)) {
    GTEST_SKIP() << "No font is embedded that differs from the fallback.";
  }
  const Screenshot light_performance = Render(KB_MODE_PERF);
  const Screenshot light_calibration = Render(KB_MODE_PERFCHECK);

  EXPECT_FALSE(changed(performance, light_performance, line(0, 25))) << "legend and actuation";
  EXPECT_TRUE(changed(performance, light_performance, line(25, 16))) << "sensitivities";
  EXPECT_FALSE(changed(calibration, light_calibration, line(17, 18))) << "depth";
  EXPECT_TRUE(changed(calibration, light_calibration, line(35, 15))) << "peak";
  EXPECT_TRUE(changed(calibration, light_calibration, {In(kA, 1, 2), CSize(14, 15)})) << "progress";
}

TEST_F(KeyboardPaintTest, CalibrationColoursTheFace) {
  keyboard->SetKeyCalibration(kA, 2, 0x80, 0, 0);
  keyboard->SetKeyCalibration(kB, 30, 255, 0, 0);
  const Screenshot shot = Render(KB_MODE_PERFCHECK);
  EXPECT_EQ(shot.At(In(kA, 4, 55)), 0xFFFFD700);
  EXPECT_EQ(shot.At(In(kB, 4, 55)), kGreen);
  EXPECT_EQ(shot.At(In(kB, 4, 40)), kBar);
}

TEST_F(KeyboardPaintTest, HugeValuesStayInsideTheKey) {
  for (const int mode : {KB_MODE_PERF, KB_MODE_PERFCHECK}) {
    for (const int checked : {0, 1}) {
      Key(kB).checked = checked;
      Key(kB).deadzone_state = Key(kB).live_travel = Key(kB).calibration[0] = 0;
      const Screenshot calm = Render(mode);
      Key(kB).deadzone_state = !checked;
      // INT_MAX times a key height of 60 does not fit in an int, so a plain 32-bit product would
      // overflow before the result could be limited to the key.
      Key(kB).top_deadzone = Key(kB).bottom_deadzone = INT_MAX;
      Key(kB).live_travel = Key(kB).calibration[0] = INT_MAX;
      const CRect changed = Render(mode).Difference(calm);
      // The outline may take one pixel beyond the right and lower edges, hence 51 x 61 for a key
      // of 50 x 60.
      const CRect with_outline(RectOf(kB).TopLeft(), CSize(51, 61));
      // The extremes must really show, since a view that ignored them would pass the next check.
      EXPECT_GT(changed.Height(), 50);
      EXPECT_EQ(changed | with_outline, with_outline);
    }
  }
}

TEST_F(KeyboardPaintTest, DeadZonesOfATallKeyFillTheirRows) {
  KEY_INFO& key = Key(kB);
  key.rect.bottom = 20'000;
  key.top_deadzone = 50'000;
  key.bottom_deadzone = 30'000;  // Too few rows to reach the window.
  key.deadzone_state = 1;
  const Screenshot shot = Render(KB_MODE_PERF);
  // The column covers the first 60 of 20,000 rows, and green has to fill each of them without
  // spreading to A beside it.
  EXPECT_EQ(shot.Count(Column(kB), kGreen), 60);
  EXPECT_EQ(shot.Count(Column(kA), kGreen), 0);
}

}  // namespace
}  // namespace Vok::test
