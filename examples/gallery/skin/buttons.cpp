// The pictures of the buttons, the check family and the picture controls.
#include <cmath>
#include <numbers>

#include "skin/gif.h"
#include "skin/skin.h"

namespace gallery {
namespace {

using Gdiplus::PointF;

constexpr Gdiplus::ARGB kOffBorders[kStateCount] = {kOutline, kTextMuted, kAccent, kLine};
constexpr Gdiplus::ARGB kOffFills[kStateCount] = {kIdle, kLine, kAccentWash, kIdle};
constexpr Gdiplus::ARGB kOnFills[kStateCount] = {kAccent, kAccentBright, kAccentDeep, kHover};

Gdiplus::ARGB MarkColor(int state) {
  return state == kStateDisabled ? kTextMuted : kWhite;
}

/// The four states unchecked, then checked.
void DrawCheckStrip(Skin& skin, const wchar_t* name, float radius, Glyph mark) {
  skin.Strip(name, {20, 20}, 2 * kStateCount, [&](Canvas& canvas, int frame) {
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
  DrawCheckStrip(skin, L"btn_radio.png", 9, {"dot 12 12 5.5"});
  skin.Strip(L"btn_select.png", {20, 20}, kStateCount, [](Canvas& canvas, int state) {
    canvas.Draw(glyph::kUser, canvas.Bounds(), kGlyphColors[state]);
  });
  skin.Strip(L"btn_switch_on.png", {40, 22}, kStateCount, [](Canvas& canvas, int state) {
    canvas.Box(canvas.Bounds(), 11, kOnFills[state]);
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
    constexpr Gdiplus::ARGB kFills[] = {kAccentWash, kAccentDeep, kHover, kIdle};
    canvas.Box(canvas.Bounds(), kRadius, kFills[state]);
  });
});

void DrawLandscape(Canvas& canvas) {
  const Gdiplus::RectF all = canvas.Bounds();
  const auto at = [&](float x, float y) { return PointF(x * all.Width, y * all.Height); };
  const Gdiplus::LinearGradientBrush sky(at(0, -0.1f), at(0, 1.1f), 0xFF123A63, 0xFFF0935A);
  canvas.Box(all, 0, sky);
  canvas.Disc(at(0.72f, 0.42f), all.Height / 7, 0xFFFFE2A8);
  const PointF back[] = {at(0, 0.75f), at(0.28f, 0.35f), at(0.55f, 0.72f), at(0.75f, 0.56f),
                         at(1, 0.8f),  at(1, 1),         at(0, 1)};
  const PointF front[] = {at(0, 0.88f), at(0.45f, 0.7f), at(1, 0.94f), at(1, 1), at(0, 1)};
  canvas.Polygon(back, 0xFF2C3558);
  canvas.Polygon(front, 0xFF171D33);
}

constexpr int kSpinnerFrames = 16;
constexpr int kSpinnerSide = 64;

/// A ring that fades out behind its head.
float Spinner(int frame, int x, int y) {
  const float dx = x - (kSpinnerSide - 1) / 2.0f;
  const float dy = y - (kSpinnerSide - 1) / 2.0f;
  const float turn = std::atan2(dy, dx) /
                     (2 * std::numbers::pi_v<float>)-static_cast<float>(frame) / kSpinnerFrames;
  return std::fmin(3.5f - std::abs(std::hypot(dx, dy) - 24), 1.0f) * (turn - std::floor(turn));
}

const SkinFamily kPictures([](Skin& skin) {
  skin.Picture(L"img_photo.png", {152, 96}, DrawLandscape);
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
