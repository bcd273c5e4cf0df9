/*
 * Image, help and text buttons are hovered, pressed, disabled and clicked by key, and the tests
 * compare the resulting pixels, balloons and notifications. The fixture writes the skin images
 * first: a strip whose frames are plain red, green, blue and white, so that a sampled colour names
 * the frame that was drawn, and a single red image. Most checks rest on the geometry of a 10 x 10
 * image in a 40 x 40 button, whose centred place is 215 to 225 across and 115 to 125 down.
 */
#include <vok/basic/image_button.h>
#include <vok/basic/text_button.h>
#include <vok/manager.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(200, 100, 240, 140);
constexpr CPoint kInside(220, 120);
// On the button but left of a centred image, so it shows the plate or the background and never the
// image.
constexpr CPoint kOnPlate(206, 120);
constexpr CPoint kOutside(400, 300);
constexpr Gdiplus::ARGB kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kWhite = 0xFFFFFFFF;

class ImageButtonTest : public ControlTest {
 protected:
  ImageButtonTest() {
    WriteSkinStrip(L"image_button4.png", {10, 10}, {kRed, kGreen, kBlue, kWhite});
    WriteSkinStrip(L"image_button1.png", {10, 10}, {kRed});
  }

  /// In client coordinates; empty when no balloon is shown.
  CRect Balloon() {
    // With no such window the handle is null, which IsWindowVisible answers with false, and the
    // rectangle stays empty.
    const HWND balloon = FindWindowW(nullptr, L"AirBladder Window");
    CRect rect;
    if (IsWindowVisible(balloon)) {
      GetWindowRect(balloon, &rect);
      // Passing two points converts both corners of the rectangle from screen to client
      // coordinates.
      MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
  }
};

TEST_F(ImageButtonTest, ToolButtonPutsAPlateUnderItsFirstFrame) {
  auto* button = window.Add<VImageButton>(kId, kRect);
  button->SetHoverColor(kGreen, kWhite);
  button->SetDownColor(kBlue, kWhite);
  button->SetImage(L"image_button4.png", 4);
  EXPECT_EQ(window.Pixel(kOnPlate), TestWindow::kBack);
  mouse.Move(kInside);
  EXPECT_EQ(window.Pixel(kOnPlate), kGreen);
  // The second colour given to SetHoverColor is that of the plate's edge.
  EXPECT_EQ(window.Pixel({201, 120}), kWhite);
  mouse.Press(kInside);
  EXPECT_EQ(window.Pixel(kOnPlate), kBlue);
  // All 100 pixels are still red: the plate shows the state, while the image stays at its first
  // frame.
  EXPECT_EQ(window.Capture().Count({215, 115, 225, 125}, kRed), 100);
}

TEST_F(ImageButtonTest, SpaceClicksAFocusedAndEnabledToolButton) {
  auto* button = window.Add<VImageButton>(kId, kRect);
  // Three presses of Space, without focus, with focus and when disabled, yield just one press and
  // one click.
  PressKey(window.hwnd(), VK_SPACE);
  window.manager().SetFocusControl(button);
  PressKey(window.hwnd(), VK_SPACE);
  EXPECT_THAT(window.repaints(), IsEmpty());
  button->SetEnabled(0);
  PressKey(window.hwnd(), VK_SPACE);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(ImageButtonTest, StripSitsInTheCornerAndASingleImageInTheMiddle) {
  auto* button = window.Add<CImageButton>(kId, kRect, L"Never drawn", 1, 1);
  button->SetImage(L"image_button4.png", 4);
  mouse.Move(kInside);
  EXPECT_EQ(window.Capture().Count({200, 100, 210, 110}, kGreen), 100);
  // Exactly 100 pixels differ from the background, so neither the title nor a plate is drawn
  // around a strip.
  EXPECT_EQ(window.Capture().CountOtherThan(kRect, TestWindow::kBack), 100);

  button->SetImage(L"image_button1.png", 1);
  EXPECT_EQ(window.Capture().Count({215, 115, 225, 125}, kRed), 100);
  // A single image has no hover frame, so a plate marks the hover instead.
  EXPECT_EQ(window.Pixel(kOnPlate), Manager::GetNormalColor().GetValue());
  mouse.Move(kOutside);
  EXPECT_EQ(window.Pixel(kOnPlate), TestWindow::kBack);
}

TEST_F(ImageButtonTest, ImageWiderThanTheButtonStaysInItsOwnColumn) {
  WritePng(GetSkinPath() + L"image_button_wide.png", {80, 10},
           [](int x, int) { return x < 20 ? kRed : kGreen; });
  window.Add<VImageButton>(kId, kRect)->SetImage(L"image_button_wide.png", 1);
  // The centred image starts at 200 + (40 - 80) / 2 = 180, so its 20 red columns fall left of the
  // button and green fills 40 x 10 pixels. Drawn from the left edge, it would show only 200 green
  // ones.
  EXPECT_EQ(window.Capture().Count(kRect, kGreen), 400);
}

TEST_F(ImageButtonTest, BalloonFollowsTheHoverOnceItHasAPlace) {
  auto* button = window.Add<CImageButton>(kId, kRect, L"Refresh", 1, 1);
  mouse.Move(kInside);
  // A title alone brings no balloon; a mode has to be set first.
  EXPECT_TRUE(Balloon().IsRectEmpty());
  mouse.Move(kOutside);

  button->SetAlrBladderMode(AIRBLADDER_MODE_LEFT);
  mouse.Move(kInside);
  // The tolerance leaves room for the distance between the balloon and the button.
  EXPECT_NEAR(Balloon().right, kRect.left, 12);
  mouse.Move(kOutside);
  EXPECT_TRUE(Balloon().IsRectEmpty());

  button->SetAlrBladderMode(AIRBLADDER_MODE_BELOW_RIGHT);
  mouse.Move(kInside);
  EXPECT_NEAR(Balloon().left, kRect.right, 12);
  mouse.Click(kInside);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(ImageButtonTest, HelpButtonHidesOnlyItsOwnBalloon) {
  auto* help = window.Add<CHelpButton>(kId, kRect, L"Help", 1, 1);
  help->SetImage(L"image_button1.png", 1);
  // A second help button that the pointer never enters must not take away the balloon of the
  // first.
  window.Add<CHelpButton>(8, {10, 10, 30, 30}, L"Other", 1, 1);
  EXPECT_EQ(window.Pixel(kInside), kRed);
  mouse.Move(kInside);
  EXPECT_NEAR(Balloon().right, kRect.left, 12);
  mouse.Click(kInside);
  mouse.Move(kOutside);
  EXPECT_TRUE(Balloon().IsRectEmpty());

  help->SetEnabled(0);
  mouse.Move(kInside);
  EXPECT_TRUE(Balloon().IsRectEmpty());
  // Covers the earlier click as well: a help button reports neither press nor click.
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(ImageButtonTest, TextButtonIsStillDownWhileItsClickIsHandled) {
  auto* button = window.Add<CTextButton>(kId, kRect, L"H", 1, 1);
  const auto shows = [&](Gdiplus::ARGB color) { return window.Capture().Count(kRect, color) > 10; };
  button->SetFontWidth(28);
  button->SetTextButtonColor(kRed, kGreen, kBlue, kWhite);
  EXPECT_TRUE(shows(kRed));
  mouse.Press(kInside);
  // Set after the press, so the handler sees the click alone; the colour must change to hover only
  // when it has returned.
  window.on_notification = [&](const Notified&) { EXPECT_TRUE(shows(kBlue)); };
  mouse.Release(kInside);
  EXPECT_TRUE(shows(kGreen));
  button->SetEnabled(0);
  EXPECT_TRUE(shows(kWhite));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(ImageButtonTest, TextButtonFollowsItsAlignment) {
  // Taken before the button exists, so that a difference from it is the bounding box of the text.
  const Screenshot empty = window.Capture();
  auto* button = window.Add<CTextButton>(kId, {100, 100, 300, 200}, L"Link", 1, 1);
  const auto ink = [&](UINT horizontal, UINT vertical) {
    button->SetAlignment(horizontal, vertical);
    return window.Capture().Difference(empty);
  };
  const CRect first = ink(DT_LEFT, DT_TOP);
  EXPECT_NEAR(first.left, 103, 2);
  EXPECT_NEAR(ink(DT_CENTER, DT_VCENTER).CenterPoint().x, 200, 2);
  EXPECT_NEAR(ink(DT_CENTER, DT_VCENTER).CenterPoint().y, 150, 3);
  const CRect last = ink(DT_RIGHT, DT_BOTTOM);
  EXPECT_NEAR(last.right, 297, 3);
  EXPECT_NEAR(last.bottom, 195, 4);
  // An equal size in opposite corners shows that the text moves as a whole and is not cut off.
  EXPECT_EQ(last.Size(), first.Size());
}

}  // namespace
}  // namespace Vok::test
