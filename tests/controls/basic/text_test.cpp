/*
 * Checks where a text label puts its text, icon, background and marked part by measuring the
 * pixels it draws. Ink() gives the bounds of everything that differs from the window without the
 * label, and Where() the bounds of one exact colour. Text is blue and marks are red, so the two
 * can be told apart. Positions are compared with some tolerance where they depend on the font's
 * glyphs.
 */
#include <vok/basic/text.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 310, 210);
constexpr Gdiplus::ARGB kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

class TextLabelTest : public ControlTest {
 protected:
  TextLabelTest() {
    text->SetFontWidth(30);
    text->SetTextColor(kBlue);
  }

  CRect Ink() { return window.CaptureFresh().Difference(empty); }
  CRect Where(Gdiplus::ARGB color) {
    const Screenshot shot = window.Capture();
    CRect bounds;
    for (int y = kRect.top; y < kRect.bottom; ++y) {
      for (int x = kRect.left; x < kRect.right; ++x) {
        // Joining an empty rectangle changes nothing, so a colour that is not found gives CRect().
        bounds |= shot.At({x, y}) == color ? CRect(x, y, x + 1, y + 1) : CRect();
      }
    }
    return bounds;
  }

  // Members are initialised in the order of their declaration. This one has to stay above the
  // label, or the picture of the empty window would already contain its text.
  Screenshot empty = window.Capture();
  VText* text = window.Add<VText>(kId, kRect, L"HH", 1);
};

TEST_F(TextLabelTest, AlignsAndMakesRoomForIconAndShadow) {
  const CRect plain = Ink();
  EXPECT_NEAR(plain.CenterPoint().y, 110, 4);
  text->EnableShadow(1);
  // The shadow reaches one pixel further to the right and down.
  EXPECT_EQ(Ink(), CRect(plain.left, plain.top, plain.right + 1, plain.bottom + 1));

  const CRect without_icon = Where(kBlue);
  WriteSkinStrip(L"text_icon.png", {16, 16}, {kRed, kBlue});
  text->SetImage(L"text_icon.png", 2);
  // 16 pixels centred on the label's middle at 110 run from 102 to 118. The text then moves right
  // by the icon's width and 5 more.
  EXPECT_EQ(Where(kRed), CRect(10, 102, 26, 118));
  EXPECT_EQ(Where(kBlue).left, without_icon.left + 21);

  text->SetAlignment(DT_RIGHT, DT_BOTTOM);
  EXPECT_NEAR(Where(kBlue).right, kRect.right - 6, 6);
  EXPECT_NEAR(Where(kBlue).bottom, kRect.bottom - 6, 6);
}

TEST_F(TextLabelTest, WrapsOnlyWhenAsked) {
  text->SetVAlignment(DT_TOP);
  text->SetTitle(L"HHHHHHH HHHHHHH HHHHHHH");
  EXPECT_LT(Ink().Height(), 30);
  text->EnableMultiLine(1);
  EXPECT_GT(Ink().Height(), 50);
  EXPECT_LT(Ink().top, 30);
  text->EnableVCenter(1);
  EXPECT_NEAR(Ink().CenterPoint().y, 110, 5);
}

TEST_F(TextLabelTest, BackgroundTakesItsColourOnlyWhenSwitched) {
  text->EnableTextBack(1, kRed);
  // The background is already on, so this colour is ignored.
  text->EnableTextBack(1, kBlue);
  EXPECT_EQ(Where(kRed), kRect);
  text->EnableTextBack(0, kRed);
  EXPECT_EQ(Where(kRed), CRect());
}

TEST_F(TextLabelTest, MarkIsTheFirstMatchFromTheStart) {
  text->SetMarkText(L"HH EE HH EE", L"EE", kRed, 0);
  const CRect first = Where(kRed);
  EXPECT_GT(first.left, 50);
  EXPECT_LT(first.Width(), 45);
  EXPECT_GT(first.Height(), 18);
  EXPECT_LT(first.top, 30);
  // Index 4 is the second letter of the first EE, so the search finds the one at index 9, to the
  // right of all unmarked text.
  text->SetMarkText(L"EE", kRed, 4);
  EXPECT_GT(Where(kRed).left, Where(kBlue).right);

  // From index 10 only one E is left. None of these finds a match, and the title is drawn as plain
  // text, centred again.
  for (const auto& [mark, start] :
       {std::pair(L"EE", 10), {L"EE", -1}, {L"EE", 99}, {L"ee", 0}, {L"", 0}}) {
    text->SetMarkText(mark, kRed, start);
    EXPECT_EQ(Where(kRed), CRect()) << start;
    EXPECT_NEAR(Ink().CenterPoint().y, 110, 4);
  }
  window.repaints();
  text->SetTitleMarkText(L"HH EE HH EE", nullptr, 5);
  EXPECT_THAT(window.repaints(), IsEmpty());
}

TEST_F(TextLabelTest, MarkedTitleKeepsItsSpacesAndIsAlignedAsOneLine) {
  text->SetMarkText(L"HHEE", L"EE", kRed, 0);
  const int tight = Where(kRed).left;
  // The mark outlives the change of title and is looked for in the new one.
  text->SetTitle(L"HH EE HH");
  EXPECT_GT(Where(kRed).left, tight + 5);

  const CSize size = Ink().Size();
  text->SetAlignment(DT_CENTER);
  // Pieces that were centred one by one would overlap or drift apart and change the size of the
  // whole.
  EXPECT_EQ(Ink().Size(), size);
  EXPECT_NEAR(Ink().CenterPoint().x, 160, 5);
}

}  // namespace
}  // namespace Vok::test
