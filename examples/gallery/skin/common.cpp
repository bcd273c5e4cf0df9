// The pictures of the gallery's frame, and those that the library asks every skin for.
#include <array>

#include "page.h"
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

using Gdiplus::PointF;
using StateColors = std::array<Gdiplus::ARGB, kStateCount>;

// Without a border argument each border colour is 0, which is fully transparent, so the button
// shows its fill alone.
void DrawButton(Skin& skin, const wchar_t* name, StateColors fill, StateColors border = {}) {
  skin.Strip(name, {32, kControlHeight}, kStateCount, [&](Canvas& canvas, int state) {
    canvas.Box(canvas.Bounds(), kRadius, fill[state], border[state]);
  });
}

const SkinFamily kButtons([](Skin& skin) {
  DrawButton(skin, L"btn_push.png", {kLine, kHover, kAccentWash, kIdle},
             {kHover, kOutline, kAccent, kIdle});
  DrawButton(skin, L"btn_accent.png", {kAccentDeep, kAccent, kAccentWash, kIdle},
             {kClear, kClear, kAccent, kClear});
  DrawButton(skin, L"btn_flat.png", {kClear, kIdle, kHover, kClear});
  // The same look in each state, so the marked button does not react to the mouse.
  DrawButton(skin, L"btn_current.png", {kAccentWash, kAccentWash, kAccentWash, kAccentWash});

  skin.Strip(L"img_sys_close.png", {28, 28}, kStateCount, [](Canvas& canvas, int state) {
    // Normal and disabled have no fill, so only the cross shows there. The red appears on hover
    // and darkens when pressed.
    constexpr StateColors kFill = {kClear, kDanger, 0xFFA83339, kClear};
    constexpr StateColors kCross = {kTextMuted, kWhite, kWhite, kTextDisabled};
    canvas.Box(canvas.Bounds(), kRadius, kFill[state]);
    canvas.Draw(glyph::kClose, canvas.Centered(20), kCross[state]);
  });
  skin.Strip(L"img_sys_min.png", {28, 28}, kStateCount, [](Canvas& canvas, int state) {
    constexpr StateColors kFill = {kClear, kIdle, kHover, kClear};
    canvas.Box(canvas.Bounds(), kRadius, kFill[state]);
    canvas.Draw(glyph::kMinus, canvas.Centered(20), kGlyphColors[state]);
  });
});

const SkinFamily kFrame([](Skin& skin) {
  skin.Plate(L"img_card.png", 8, kCard, kLine);
  skin.Plate(L"img_paper.png", kRadius, kPaper);
  skin.Plate(L"img_stage.png", kRadius, kIdle);
  skin.Icon(L"img_stage_mark.png", glyph::kWindow, 48, kHover);
  skin.Picture(L"img_logo.png", {22, 22},
               [](Canvas& canvas) { DrawLogo(canvas, canvas.Bounds()); });
  // Each page gets a muted and an accented icon from the same glyph. A page added to Pages() needs
  // no change here.
  for (const PageEntry& page : Pages()) {
    skin.Icon(page.IconFile(false), page.info.glyph, 18, kTextMuted);
    skin.Icon(page.IconFile(true), page.info.glyph, 18, kAccentBright);
  }
});

const SkinFamily kTips([](Skin& skin) {
  skin.Plate(L"img_tip_bk.png", 5, kLine, kOutline);
  // Fills the triangle, then outlines two of its sides. Line does not close the shape, so the side
  // from the last corner back to the first stays open and the arrow merges with the tip's plate,
  // which has the same two colours. The corners must therefore start and end on the side that
  // touches the plate.
  const auto arrow = [&](const wchar_t* name, Vok::CSize size, std::array<PointF, 3> corners) {
    skin.Picture(name, size, [&](Canvas& canvas) {
      canvas.Polygon(corners, kLine);
      canvas.Line(corners, kOutline);
    });
  };
  // The point is at x = 1, not 0, which leaves room for the outline. The open side is the right
  // edge, at x = 8.
  arrow(L"img_tip_arrow_left.png", {8, 14}, {{{8, 0}, {1, 7}, {8, 14}}});
  arrow(L"img_tip_arrow_right.png", {8, 14}, {{{0, 0}, {7, 7}, {0, 14}}});
  arrow(L"img_tip_arrow_top.png", {14, 8}, {{{0, 8}, {7, 1}, {14, 8}}});
});

// What the scroll bars of a window use after SetScrollResID(0, 0).
const SkinFamily kScrollBars([](Skin& skin) {
  // The track, then the thumb when idle, hovered and dragged.
  static constexpr Gdiplus::ARGB kParts[] = {kIdle, kOutline, kTextMuted, kAccent};
  // This strip holds only the thumb: frame 0 takes kParts[1], which skips the track. The array is
  // static because a lambda without captures could not index a local one at run time.
  skin.Strip(L"img_scroll_v.png", {4, 72}, 3,
             [](Canvas& canvas, int frame) { canvas.Box(canvas.Bounds(), 2, kParts[frame + 1]); });
  // Here a single frame holds all four parts as rows 5 pixels high, the track at the top and the
  // dragged thumb at the bottom. The frame number is unused, so the three frames are alike.
  skin.Strip(L"img_scroll_h.png", {22, 20}, 3, [](Canvas& canvas, int) {
    for (int row = 0; row < 4; ++row) {
      canvas.Box({0, 5.0f * row, 22, 5}, 2.5f, kParts[row]);
    }
  });
});

}  // namespace
}  // namespace gallery
