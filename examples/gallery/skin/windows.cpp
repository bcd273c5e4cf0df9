// The pictures of the menu and the splash.
#include <cmath>
#include <numbers>

#include "skin/gif.h"
#include "skin/motifs.h"
#include "skin/skin.h"

namespace gallery {
namespace {

constexpr int kLoadingFrames = 24;

/// Five dots with a wave running through them.
float LoadingDots(int frame, int x, int y) {
  constexpr int kDots = 5;
  constexpr int kPitch = 28;
  constexpr int kLeft = (232 - kDots * kPitch) / 2;
  if (x < kLeft || x >= kLeft + kDots * kPitch) {
    return 0;
  }
  const float phase = static_cast<float>(frame) / kLoadingFrames - (x - kLeft) / kPitch / 7.0f;
  const float swell = (1 + std::sin(2 * std::numbers::pi_v<float> * phase)) / 2;
  const float distance = std::hypot((x - kLeft) % kPitch - 13.5f, y - 28.5f);
  return std::fmin(4 + 4 * swell - distance + 0.5f, 1.0f) * (0.4f + 0.6f * swell);
}

const SkinFamily kWindows([](Skin& skin) {
  skin.Plate(L"img_menu_bk.png", 0, kChrome, kOutline);
  skin.Plate(L"img_splash_bk.png", 8, kChrome, kOutline);
  skin.Picture(L"logo\\logo_loading.png", {120, 36}, [](Canvas& canvas) {
    DrawLogo(canvas, {8, 0, 36, 36});
    canvas.Text(L"Vok", {46, 0, 74, 36}, 26, kText, Gdiplus::FontStyleBold);
  });
  skin.File(L"loading\\loading.gif", [](const std::filesystem::path& path) {
    WriteGif(path, {232, 58}, kLoadingFrames, kChrome, kAccentBright, LoadingDots);
  });
});

}  // namespace
}  // namespace gallery
