// Keycaps for the full-keyboard pickers, and the icons of the special functions.
#include "skin/skin.h"

namespace gallery {
namespace {

// Small enough for the 35-pixel cells. The pickers draw their keys light, whatever the theme.
constexpr Vok::CSize kKeycapSize(30, 30);
constexpr Gdiplus::ARGB kKeycapInks[] = {kInk, 0xFFDC4F2E};

constexpr Glyph kBackspace{
    "line 8 6 22 6 22 18 8 18 2 12 8 6; line 12 9.5 17 14.5; line 17 9.5 12 14.5"};
constexpr Glyph kEnter{"line 20 5 20 14 4 14; line 9 9 4 14 9 19"};
constexpr Glyph kTab{"line 3 12 17 12; line 12 7 17 12 12 17; line 21 6 21 18"};
constexpr Glyph kShift{"line 12 4 21 13 16 13 16 20 8 20 8 13 3 13 12 4"};
constexpr Glyph kSpace{"line 3 11 3 16 21 16 21 11"};
constexpr Glyph kTransparent{"line 4 6 20 6 12 19 4 6"};
constexpr Glyph kCalculator{
    "box 5 3 14 18 2; line 9 7.5 15 7.5; dot 9.5 12.5 1.2; dot 14.5 12.5 1.2; dot 9.5 16.5 1.2;"
    "dot 14.5 16.5 1.2"};
constexpr Glyph kPlayPause{"fill 3 5 13 12 3 19; line 16 6 16 18; line 21 6 21 18"};
constexpr Glyph kQuieter{"fill 3 9 7 9 12 4.5 12 19.5 7 15 3 15; line 16 12 22 12"};
constexpr Glyph kLouder{"fill 3 9 7 9 12 4.5 12 19.5 7 15 3 15; line 16 12 22 12; line 19 9 19 15"};
constexpr Glyph kStar{
    "line 12 3 14.8 9 21 9.7 16.4 14.1 17.6 20.5 12 17.3 6.4 20.5 7.6 14.1 3 9.7 9.2 9 12 3"};

constexpr std::pair<int, Glyph> kDrawnKeys[] = {{0x03, kTransparent},
                                                {0x28, kEnter},
                                                {0x2A, kBackspace},
                                                {0x2B, kTab},
                                                {0x2C, kSpace},
                                                {0x4F, glyph::kArrowRight},
                                                {0x50, glyph::kArrowLeft},
                                                {0x51, glyph::kArrowDown},
                                                {0x52, glyph::kArrowUp},
                                                {0x58, kEnter},
                                                {0x65, glyph::kList},
                                                {0xE1, kShift},
                                                {0xE5, kShift}};

/// From the usage 0x1E on: the shifted symbol and the plain one. Blanks stand for other keys.
constexpr int kFirstSymbolKey = 0x1E;
constexpr std::wstring_view kUpperSymbols = L"!@#$%^&*()     _+{}| :\"~<>?";
constexpr std::wstring_view kLowerSymbols = L"1234567890     -=[]\\ ;'`,./";

constexpr std::pair<const wchar_t*, Glyph> kFunctionIcons[] = {
    {L"icon\\icon_pc.png", glyph::kComputer},
    {L"icon\\icon_cal.png", kCalculator},
    {L"icon\\icon_email.png", glyph::kMail},
    {L"icon\\icon_multimedia.png", glyph::kMusic},
    {L"icon\\icon_playpause.png", kPlayPause},
    {L"icon\\icon_stop.png", glyph::kStop},
    {L"icon\\icon_pre.png", glyph::kPrevious},
    {L"icon\\icon_next.png", glyph::kNext},
    {L"icon\\icon_vol_up.png", kLouder},
    {L"icon\\icon_vol_down.png", kQuieter},
    {L"icon\\icon_vol_mute.png", glyph::kMute},
    {L"icon\\icon_home.png", glyph::kHome},
    {L"icon\\icon_web_refresh.png", glyph::kRefresh},
    {L"icon\\icon_web_stop.png", glyph::kClose},
    {L"icon\\icon_web_backward.png", glyph::kArrowLeft},
    {L"icon\\icon_web_foreward.png", glyph::kArrowRight},
    {L"icon\\icon_favorites.png", kStar},
    {L"icon\\icon_web_search.png", glyph::kSearch}};

constexpr std::pair<const wchar_t*, Glyph> kTypeIcons[] = {
    {L"types\\Keyboard.png", glyph::kKeyboard}, {L"types\\Mouse.png", glyph::kMouse},
    {L"types\\Media.png", glyph::kMusic},       {L"types\\Browser.png", glyph::kGlobe},
    {L"types\\Macro.png", glyph::kList},        {L"types\\Layer.png", glyph::kLayers},
    {L"types\\Lighting.png", glyph::kPalette},  {L"types\\Launch.png", glyph::kWindow},
    {L"types\\Profile.png", glyph::kUser},      {L"types\\Turbo.png", glyph::kBolt},
    {L"types\\Text.png", glyph::kTextCursor},   {L"types\\Timer.png", glyph::kClock},
    {L"types\\Battery.png", glyph::kBattery},   {L"types\\Volume.png", glyph::kVolume},
    {L"types\\Mail.png", glyph::kMail}};

void Keycap(Skin& skin, int usage, const std::function<void(Canvas&, Gdiplus::ARGB ink)>& draw) {
  skin.Strip(Vok::CString::Formatted(L"character\\key_0x%x.png", usage), kKeycapSize, 2,
             [&](Canvas& canvas, int frame) { draw(canvas, kKeycapInks[frame]); });
}

void DrawKeycaps(Skin& skin) {
  constexpr int kUsageOfA = 0x04;
  for (wchar_t letter[] = L"A"; letter[0] <= L'Z'; ++letter[0]) {
    Keycap(skin, kUsageOfA + letter[0] - L'A', [&](Canvas& canvas, Gdiplus::ARGB ink) {
      canvas.Text(letter, canvas.Bounds(), 15, ink, Gdiplus::FontStyleBold);
    });
  }
  for (int i = 0; i < std::ssize(kUpperSymbols); ++i) {
    const wchar_t upper[] = {kUpperSymbols[i], 0}, lower[] = {kLowerSymbols[i], 0};
    if (upper[0] != L' ') {
      Keycap(skin, kFirstSymbolKey + i, [&](Canvas& canvas, Gdiplus::ARGB ink) {
        canvas.Text(upper, {0, 1, 30, 15}, 11, ink);
        canvas.Text(lower, {0, 14, 30, 16}, 13, ink, Gdiplus::FontStyleBold);
      });
    }
  }
  for (const auto& key : kDrawnKeys) {
    Keycap(skin, key.first, [&](Canvas& canvas, Gdiplus::ARGB ink) {
      canvas.Draw(key.second, canvas.Centered(18), ink);
    });
  }
}

const SkinFamily kPickers([](Skin& skin) {
  DrawKeycaps(skin);
  for (const auto& [name, icon] : kFunctionIcons) {
    skin.Icon(name, icon, 20);
  }
  for (const auto& [name, icon] : kTypeIcons) {
    skin.Picture(name, {32, 36}, [icon = icon](Canvas& canvas) {
      canvas.Draw(icon, {2, 7, 28, 28}, kText, 1.6f);
    });
  }
  skin.Icon(L"icon\\mode_tgl.png", glyph::kRefresh, 22);
  skin.Icon(L"icon\\mode_dks.png", glyph::kLayers, 22);
  skin.Icon(L"icon\\mode_mt.png", glyph::kClock, 22);
  skin.Icon(L"icon\\mode_socd.png", glyph::kBolt, 22);
  skin.Strip(L"btn_group_arrow.png", {20, 20}, 3, [](Canvas& canvas, int frame) {
    canvas.Draw(frame == 2 ? glyph::kChevronRight : glyph::kChevronDown, canvas.Centered(16),
                kText);
  });
});

}  // namespace
}  // namespace gallery
