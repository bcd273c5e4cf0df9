/*
 * Still, framed, sliding and animated pictures are drawn in both kinds of window and measured by
 * counting pixels of known colours. The fixture writes an image of two frames, blue with a red
 * corner mark and plain green, so that the place and number of the marks reveal how the first
 * frame was laid out. Sliding and animation advance only through window.Tick, which makes their
 * timing exact. The controls that move are given a timer with AddVTimer before they run.
 */
#include <vok/basic/animated_picture.h>
#include <vok/basic/picture.h>
#include <vok/manager.h>

#include "support/control_test.h"
#include "support/gif.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr UINT kResourcePng = 9001;
constexpr CRect kRect(10, 10, 110, 50);
constexpr CPoint kInside(60, 30);
constexpr Gdiplus::ARGB kCorner = 0xFFFF0000, kBody = 0xFF0000FF, kSecondFrame = 0xFF00FF00,
                        kSlideBack = 0xFFF2F2F2;

class PictureTest : public BothKindsTest {
 protected:
  // Two frames of 30 x 30; the first has a 6 x 6 mark in its top-left corner.
  PictureTest() {
    WritePng(GetSkinPath() + L"picture.png", {60, 30}, [](int x, int y) {
      return x >= 30 ? kSecondFrame : x < 6 && y < 6 ? kCorner : kBody;
    });
  }

  int Count(const CRect& rect, Gdiplus::ARGB color) { return window.Capture().Count(rect, color); }

  // SetImage of an animated picture is expected to return 0 here, where VPicture returns 1 for an
  // image that loads.
  CGifPicture* AddGif(int frames) {
    CString name;
    name.Format(L"picture%d.gif", frames);
    WriteBytes(GetSkinPath() + name, MakeGif(frames));
    auto* gif = window.Add<CGifPicture>(kId, kRect);
    gif->AddVTimer();
    EXPECT_EQ(gif->SetImage(name, 1), 0);
    return gif;
  }
};

INSTANTIATE_TEST_SUITE_P(, PictureTest, kBothWindowKinds, WindowKindName);

TEST_P(PictureTest, EachShowModePlacesTheFirstFrame) {
  auto* picture = window.Add<VPicture>(kId, kRect);
  ASSERT_EQ(picture->SetImage(L"picture.png", 2), 1);
  picture->SetAlignment(DT_RIGHT, DT_BOTTOM);
  EXPECT_EQ(Count({80, 20, 86, 26}, kCorner), 36);
  // Values that name no alignment centre the frame: 10 + (100 - 30) / 2 = 45 across and 10 + (40 -
  // 30) / 2 = 15 down.
  picture->SetAlignment(9, 9);
  EXPECT_EQ(Count({45, 15, 51, 21}, kCorner), 36);

  EXPECT_EQ(picture->SetShowMode(SHOW_MODE_TILE, 4), 1);
  EXPECT_EQ(picture->SetShowMode(SHOW_MODE_TILE, 6), 0);
  EXPECT_EQ(Count({100, 40, 106, 46}, kCorner), 36);
  // Tiles start at 10, 40, 70 and 100 across and at 10 and 40 down, which makes eight marks; the
  // refused call before changed nothing.
  EXPECT_EQ(Count(kRect, kCorner), 8 * 36);
  EXPECT_EQ(Count(kRect, kBody), 100 * 40 - 8 * 36);

  picture->SetShowMode(SHOW_MODE_STRETCH, 0);
  // The mark of 6 x 6 grows to 20 x 8 pixels and so covers this point.
  EXPECT_EQ(window.Pixel({24, 14}), kCorner);
  EXPECT_EQ(window.Pixel({100, 45}), kBody);

  picture->SetShowMode(SHOW_MODE_FRAME, 2);
  EXPECT_EQ(window.Pixel({18, 11}), kCorner);
  EXPECT_EQ(picture->SetShowMode(SHOW_MODE_FRAME, 8), 1);
  // Edges of 8 pixels are copied unscaled, and the whole mark fits into one corner.
  EXPECT_EQ(Count(kRect, kCorner), 36);

  picture->SetShowModeMID(2, 8, 3, 3);
  // The top 8 rows keep their height, so the mark ends with row 15, but it is stretched sideways
  // past its own 6 columns.
  EXPECT_EQ(window.Pixel({18, 15}), kCorner);
  EXPECT_EQ(window.Pixel({18, 16}), kBody);

  // Lies beyond column 30 of the image, in the second frame, so the part shown is green
  // throughout.
  picture->SetCustomRect({35, 5, 45, 15});
  picture->SetShowMode(SHOW_MODE_PART, 0);
  EXPECT_EQ(Count(kRect, kSecondFrame), 100 * 40);
  picture->SetShowMode(static_cast<enumShowMode>(6), 0);
  EXPECT_EQ(Count(kRect, TestWindow::kBack), 100 * 40);
}

TEST_P(PictureTest, ImageThatIsMissingOrHasNoWidthLeavesThePictureEmpty) {
  auto* picture = window.Add<VPicture>(kId, kRect);
  picture->SetShowMode(SHOW_MODE_TILE, 0);
  const std::function<bool()> kWays[] = {
      [&] { return picture->SetImage(L"missing.png", 1) == 0; },
      [&] { return picture->SetImage(4321, L"PNG", 1) == 0; },
      [&] { return picture->SetImage(L"picture.png", 61) == 1; },
  };
  for (const auto& spoil : kWays) {
    // A valid picture is loaded before each attempt, so that the attempt is seen to clear it.
    EXPECT_EQ(picture->SetImage(kResourcePng, L"PNG", 0), 1);
    EXPECT_EQ(Count(kRect, TestWindow::kBack), 0);
    EXPECT_TRUE(spoil());
    EXPECT_EQ(Count(kRect, TestWindow::kBack), 100 * 40);
  }
}

TEST_P(PictureTest, PhotoFrameLaysItsSecondFrameOverThePhotoAndClicks) {
  WritePng(GetSkinPath() + L"photo_frame.png", {60, 30},
           [](int x, int y) { return x >= 30 && y < 2 ? kSecondFrame : 0; });
  auto* frame = window.Add<CPhotoFrame>(kId, kRect);
  EXPECT_EQ(frame->SetPhotoFrame(L"picture.png", 2), 1);
  EXPECT_EQ(frame->SetImage(L"photo_frame.png", 2), 1);
  frame->SetShowMode(SHOW_MODE_TILE, 0);
  const Screenshot idle = window.Capture();
  // Two rows of 100 pixels: the frame is laid over the photo once, not repeated with the tiles.
  EXPECT_EQ(idle.Count(kRect, kSecondFrame), 200);
  EXPECT_EQ(idle.At(kInside), kBody);

  mouse.Click(kInside);
  frame->SetEnabled(0);
  mouse.Click(kInside);
  EXPECT_TRUE(window.Capture().Difference(idle).IsRectEmpty());
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

// The speed follows the length: 300 pixels take 100 ticks, so 20 ticks show 60, while 30 pixels
// take 30 ticks. The end that leads comes in first: from the left that is the right end, without
// the mark, and from the right it is the marked left end.
TEST_P(PictureTest, SlideComesInFromItsEdgeAndThenHides) {
  const struct {
    SLIDER_MODE mode;
    CRect rect;
    CRect band;  // After 20 ticks.
    int marks;   // The pixels of corner marks in it, which tell the picture's ends apart.
    int ticks;
  } kCases[] = {
      {SLIDER_MODE_LEFT_TO_RIGHT, {10, 10, 310, 40}, {10, 10, 70, 40}, 72, 100},
      {SLIDER_MODE_LEFT_TO_RIGHT, {10, 10, 40, 40}, {10, 10, 30, 40}, 0, 30},
      {SLIDER_MODE_TOP_TO_BOTTOM, {10, 10, 40, 40}, {10, 10, 40, 30}, 0, 30},
      {SLIDER_MODE_RIGHT_TO_LEFT, {10, 10, 40, 40}, {20, 10, 40, 40}, 36, 30},
  };
  auto* slide = window.Add<CSliderPicture>(kId, kRect, 0, 1);
  slide->AddVTimer();
  slide->SetImage(L"picture.png", 2);
  slide->SetShowMode(SHOW_MODE_TILE, 0);
  const auto area = [](const CRect& rect) { return rect.Width() * rect.Height(); };
  for (const auto& [mode, rect, band, marks, ticks] : kCases) {
    slide->SetRect(rect);
    // The round before ended with the picture hidden.
    slide->SetVisible(1);
    EXPECT_EQ(slide->SetRun(1, mode), 1);
    EXPECT_EQ(Count(rect, kSlideBack), area(rect));
    window.Tick(20);
    EXPECT_EQ(Count(band, kCorner), marks);
    EXPECT_EQ(Count(band, kBody), area(band) - marks);
    EXPECT_EQ(Count(rect, kSlideBack), area(rect) - area(band));

    // Together with the 20 ticks above this stops one short of the end, so the next tick must hide
    // the picture.
    window.Tick(ticks - 21);
    window.Paint();
    EXPECT_TRUE(slide->IsVisible());
    window.Tick();
    window.Paint();
    EXPECT_FALSE(slide->IsVisible());
    EXPECT_EQ(Count(rect, TestWindow::kBack), area(rect));
  }
  slide->SetEnabled(0);
  EXPECT_EQ(slide->SetRun(1, SLIDER_MODE_LEFT_TO_RIGHT), 0);
}

TEST_P(PictureTest, GifShowsEachFrameForFiveTicks) {
  auto* gif = AddGif(3);
  // Ticks alone do not start the animation.
  window.Tick(5);
  EXPECT_EQ(window.Pixel(kInside), kGifColors[0]);
  EXPECT_EQ(gif->SetRunState(1, 1), 1);
  // The looks come after 4, 9, 14 and 19 ticks, each on the last tick before the frame changes,
  // and the sequence wraps from 2 to 0.
  for (const int frame : {1, 2, 0, 1}) {
    window.Tick(4);
    EXPECT_EQ(window.Pixel(kInside), kGifColors[frame]);
    window.Tick();
  }
  gif->SetRunState(0, 0);
  gif->ActiveNextFrame();
  window.Tick(5);
  EXPECT_EQ(window.Pixel(kInside), kGifColors[0]);

  auto* still = AddGif(1);
  // A single frame leaves nothing to animate, so the start is refused.
  EXPECT_FALSE(still->IsAnimate());
  EXPECT_EQ(still->SetRunState(1, 0), 0);
}

TEST_P(PictureTest, GifCanPlayOnlyUnderARestingPointer) {
  AddGif(3)->SetMouseMoveActive(true);
  // One pixel of movement inside the picture resets it to the first frame just as leaving it does.
  for (const CPoint next : {CPoint(61, 30), CPoint(300, 300)}) {
    mouse.Move(kInside);
    window.Tick(5);
    EXPECT_EQ(window.Pixel(kInside), kGifColors[1]);
    mouse.Move(next);
    EXPECT_EQ(window.Pixel(kInside), kGifColors[0]);
  }
  window.Tick(5);
  EXPECT_EQ(window.Pixel(kInside), kGifColors[0]);
}

}  // namespace
}  // namespace Vok::test
