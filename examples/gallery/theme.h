// The gallery's colours and measures, shared by its pages and its skin.
#pragma once

#include <vok/vok.h>

namespace gallery {

// From the back to the front. kIdle and kHover are the library's own defaults.
constexpr Gdiplus::ARGB kChrome = 0xFF0C0D0D;
constexpr Gdiplus::ARGB kBackground = 0xFF121313;
constexpr Gdiplus::ARGB kCard = 0xFF191A1A;
constexpr Gdiplus::ARGB kIdle = 0xFF232323;
constexpr Gdiplus::ARGB kLine = 0xFF2B2D2C;
constexpr Gdiplus::ARGB kHover = 0xFF3F4440;
constexpr Gdiplus::ARGB kOutline = 0xFF565C58;

// For the controls that are light whatever the theme: their ground and their text.
constexpr Gdiplus::ARGB kPaper = 0xFFDFE2E0;
constexpr Gdiplus::ARGB kInk = 0xFF2B2D2C;

constexpr Gdiplus::ARGB kText = 0xFFE8EBE9;
constexpr Gdiplus::ARGB kTextMuted = 0xFF9AA19D;
constexpr Gdiplus::ARGB kTextDisabled = 0xFF5C615E;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kClear = 0x00000000;

constexpr Gdiplus::ARGB kAccent = 0xFF00A1E3;
constexpr Gdiplus::ARGB kAccentBright = 0xFF35B9F0;
constexpr Gdiplus::ARGB kAccentDeep = 0xFF0079AD;
constexpr Gdiplus::ARGB kAccentWash = 0xFF0F2C38;
constexpr Gdiplus::ARGB kDanger = 0xFFD9434A;

/// What the user can choose a light's colour from.
constexpr Gdiplus::ARGB kSwatches[] = {kDanger, 0xFFF2A33C, 0xFFF5DE4B, 0xFF3FBF6F,
                                       kAccent, 0xFF9A6BF2, kWhite};

/// The frames of a button's strip, in order.
enum State { kStateNormal, kStateHover, kStateDown, kStateDisabled, kStateCount };

/// The colour of a glyph in each State.
constexpr Gdiplus::ARGB kGlyphColors[kStateCount] = {kTextMuted, kWhite, kAccent, kTextDisabled};

/// For the controls that take a COLORREF.
constexpr COLORREF Rgb(Gdiplus::ARGB color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

constexpr int kFigureFont = 40;
constexpr int kTitleFont = 22;
constexpr int kBodyFont = 14;
constexpr int kCaptionFont = 12;

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

// The part of the window that belongs to the page.
constexpr int kPageLeft = 220;
constexpr int kPageTop = 116;
constexpr int kPageWidth = 1040;
constexpr int kPageHeight = 640;

constexpr int kGap = 16;          ///< Between cards, and from a card's edge to its content.
constexpr int kCardHeading = 44;  ///< From a card's top to its content.
constexpr int kControlHeight = 32;
constexpr int kCaptionHeight = 20;
constexpr int kRadius = 6;

/// A rectangle measured from the top-left corner of the page.
inline Vok::CRect At(int x, int y, int width, int height) {
  return {kPageLeft + x, kPageTop + y, kPageLeft + x + width, kPageTop + y + height};
}

/// A rectangle measured from the top-left corner of `area`, such as the content of a card.
inline Vok::CRect At(const Vok::CRect& area, int x, int y, int width, int height) {
  return {area.left + x, area.top + y, area.left + x + width, area.top + y + height};
}

/// `count` of the page's twelve columns, from `first` on. It ends at the foot of the page unless it
/// is given a height.
inline Vok::CRect Columns(int first, int count, int top = 0, int height = 0) {
  constexpr int kPitch = (kPageWidth + kGap) / 12;
  return At(first * kPitch, top, count * kPitch - kGap, height > 0 ? height : kPageHeight - top);
}

inline Vok::CRect Centered(const Vok::CRect& area, int width, int height) {
  return At(area, (area.Width() - width) / 2, (area.Height() - height) / 2, width, height);
}

}  // namespace gallery
