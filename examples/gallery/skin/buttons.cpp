// The pictures of the buttons, the check family and the picture controls.
#include <cmath>
#include <numbers>

#include "skin/gif.h"
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

// The columns follow the state number: normal, hover, down, disabled. A strip's painter gets that
// number as its index, so a new colour table must keep this order.
constexpr Gdiplus::ARGB kOffBorders[kStateCount] = {kOutline, kTextMuted, kAccent, kLine};
constexpr Gdiplus::ARGB kOffFills[kStateCount] = {kIdle, kLine, kAccentWash, kIdle};
constexpr Gdiplus::ARGB kOnFills[kStateCount] = {kAccent, kAccentBright, kAccentDeep, kHover};

Gdiplus::ARGB MarkColor(int state) {
  return state == kStateDisabled ? kTextMuted : kWhite;
}

/// The four states unchecked, then checked.
void DrawCheckStrip(Skin& skin, const wchar_t* name, float radius, Glyph mark) {
  skin.Strip(name, {20, 20}, 2 * kStateCount, [&](Canvas& canvas, int frame) {
    // Frames 0 to 3 are unchecked and 4 to 7 checked. Frame 6, for example, is state 2 in its
    // checked look.
    const int state = frame % kStateCount;
    if (frame < kStateCount) {
      canvas.Box(canvas.Bounds(1), radius, kOffFills[state], kOffBorders[state], 1.5f);
    } else {
      canvas.Box(canvas.Bounds(1), radius, kOnFills[state]);
      canvas.Draw(mark, canvas.Centered(16), MarkColor(state), 3);
    }
  });
}

const SkinFamily kChecks([](Skin& skin) {
  DrawCheckStrip(skin, L"btn_checkbox.png", 4, glyph::kCheck);
  // A radius of 9 is half of the 18 pixels that Bounds(1) leaves of 20, which turns the box into a
  // circle.
  DrawCheckStrip(skin, L"btn_radio.png", 9, {"dot 12 12 5.5"});
  skin.IconStrip(L"btn_select.png", glyph::kUser, 20);
  skin.Strip(L"btn_switch_on.png", {40, 22}, kStateCount, [](Canvas& canvas, int state) {
    canvas.Box(canvas.Bounds(), 11, kOnFills[state]);
    // The knob sits 11 pixels from the right end, the centre of the track's round cap. When off it
    // mirrors this at the left with a smaller disc.
    canvas.Disc({29, 11}, 8, MarkColor(state));
  });
  skin.Strip(L"btn_switch_off.png", {40, 22}, kStateCount, [](Canvas& canvas, int state) {
    canvas.Box(canvas.Bounds(), 11, kOffFills[state], kOffBorders[state], 1.5f);
    canvas.Disc({11, 11}, 6, kGlyphColors[state]);
  });
});

const SkinFamily kButtonIcons([](Skin& skin) {
  skin.IconStrip(L"btn_refresh.png", glyph::kRefresh, 24);
  skin.Icon(L"img_tool_edit.png", glyph::kEdit, 18);
  skin.Icon(L"img_tool_folder.png", glyph::kFolder, 18);
  skin.Icon(L"img_tool_bolt.png", glyph::kBolt, 18, kAccentBright);
  skin.Icon(L"img_tool_help.png", glyph::kHelp, 22, kTextMuted);
  skin.Strip(L"btn_download.png", {32, kControlHeight}, kStateCount, [](Canvas& canvas, int state) {
    // The hover frame also draws the part that is done. Down is framed as on the other buttons.
    constexpr Gdiplus::ARGB kFills[] = {kAccentWash, kAccentDeep, kAccentWash, kIdle};
    constexpr Gdiplus::ARGB kBorders[] = {kClear, kClear, kAccent, kClear};
    canvas.Box(canvas.Bounds(), kRadius, kFills[state], kBorders[state]);
  });
});

// The head moves on by 1/16 of a turn per frame, so a frame 16 would look like frame 0 and the
// last step is as large as the others.
constexpr int kSpinnerFrames = 16;
constexpr int kSpinnerSide = 64;

/// A ring that fades out behind its head.
float Spinner(int frame, int x, int y) {
  // The centre lies between pixels, at 31.5. The offsets are therefore never both zero and the
  // angle is defined for each pixel.
  const float dx = x - (kSpinnerSide - 1) / 2.0f;
  const float dy = y - (kSpinnerSide - 1) / 2.0f;
  const float head = static_cast<float>(frame) / kSpinnerFrames;
  // The angle in whole turns, from -0.5 to 0.5, measured from the head. As y grows downwards,
  // larger angles lie clockwise.
  const float turn = std::atan2(dy, dx) / std::numbers::pi_v<float> / 2 - head;
  // The first factor is the ring: full up to 2.5 pixels from radius 24, zero at 3.5 and negative
  // beyond, which WriteGif clamps to zero. The second wraps the angle into 0 to 1. In frame 4 the
  // head is at 0.25, so a pixel at angle 0 gives -0.25 and gets 0.75, while one just past the head
  // gets almost nothing.
  return std::fmin(3.5f - std::abs(std::hypot(dx, dy) - 24), 1.0f) * (turn - std::floor(turn));
}

const SkinFamily kPictures([](Skin& skin) {
  skin.Picture(L"img_photo.png", {152, 96}, [](Canvas& canvas) { DrawLandscape(canvas, kDawn); });
  skin.Picture(L"img_sample.png", {48, 48}, [](Canvas& canvas) {
    canvas.Box(canvas.Bounds(1), 10, kAccentWash, kAccent, 2);
    canvas.Draw(glyph::kPicture, canvas.Centered(22), kAccentBright);
  });
  skin.Strip(L"img_photo_frame.png", {32, 32}, 2,
             [](Canvas& canvas, int) { canvas.Box(canvas.Bounds(), 0, kClear, kText, 4); });
  skin.File(L"img_spinner.gif", [](const std::filesystem::path& path) {
    WriteGif(path, {kSpinnerSide, kSpinnerSide}, kSpinnerFrames, kCard, kAccentBright, Spinner);
  });
});

}  // namespace
}  // namespace gallery
