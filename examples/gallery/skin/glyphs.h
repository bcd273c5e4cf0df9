// Small line drawings for icons. See Canvas::Draw.
#pragma once

namespace gallery {

/// Strokes on a grid of 24 x 24, separated by semicolons:
///   line x y x y ...        an open line through the points
///   fill x y x y ...        a filled polygon
///   box x y w h radius      the outline of a rounded rectangle
///   ring x y radius         a circle around a point
///   dot x y radius          a filled circle
///   arc x y radius from to  part of a circle, in degrees clockwise from three o'clock
struct Glyph {
  const char* strokes;
};

namespace glyph {

constexpr Glyph kClose{"line 6 6 18 18; line 18 6 6 18"};
constexpr Glyph kAdd{"line 12 5 12 19; line 5 12 19 12"};
constexpr Glyph kMinus{"line 5 12 19 12"};
constexpr Glyph kCheck{"line 5 12.5 10 17.5 19 7"};
constexpr Glyph kEdit{"line 4 20 5 15 16 4 20 8 9 19 4 20; line 13 7 17 11"};
constexpr Glyph kDelete{
    "line 4 7 20 7; line 9 7 9 4 15 4 15 7; line 6 7 7 20 17 20 18 7; line 12 11 12 16"};
constexpr Glyph kUndo{"line 8 5 4 9 8 13; line 4 9 14 9; arc 14 14 5 -90 90; line 14 19 9 19"};
constexpr Glyph kRefresh{"arc 12 12 8 20 325; line 19.5 3.5 19.5 8.5 14.5 8.5"};
constexpr Glyph kDownload{"line 12 4 12 15; line 7 10 12 15 17 10; line 5 20 19 20"};
constexpr Glyph kSearch{"ring 10.5 10.5 6.5; line 15.5 15.5 20 20"};
constexpr Glyph kHelp{"ring 12 12 9; arc 12 9.8 2.7 180 450; line 12 12.5 12 13.5; dot 12 16.8 1"};

constexpr Glyph kChevronUp{"line 6 15 12 9 18 15"};
constexpr Glyph kChevronDown{"line 6 9 12 15 18 9"};
constexpr Glyph kChevronLeft{"line 15 6 9 12 15 18"};
constexpr Glyph kChevronRight{"line 9 6 15 12 9 18"};
constexpr Glyph kArrowUp{"line 12 20 12 4; line 6 10 12 4 18 10"};
constexpr Glyph kArrowDown{"line 12 4 12 20; line 6 14 12 20 18 14"};
constexpr Glyph kArrowLeft{"line 20 12 4 12; line 10 6 4 12 10 18"};
constexpr Glyph kArrowRight{"line 4 12 20 12; line 14 6 20 12 14 18"};

constexpr Glyph kKeyboard{
    "box 2 6 20 13 2.5; dot 6.5 10.5 1; dot 10.2 10.5 1; dot 13.8 10.5 1; dot 17.5 10.5 1;"
    "line 8 15 16 15"};
constexpr Glyph kKey{"box 4 4 16 16 3; line 9 15.5 12 8 15 15.5; line 10 13.5 14 13.5"};
constexpr Glyph kMouse{"box 6 3 12 18 6; line 12 7 12 10.5"};
constexpr Glyph kComputer{"box 3 4 18 12 2; line 12 16 12 20; line 8 20 16 20"};
constexpr Glyph kBattery{"box 2 7 17 10 2; line 22 10.5 22 13.5; fill 5 10 12 10 12 14 5 14"};
constexpr Glyph kBolt{"line 13 3 5 13.5 11.5 13.5 11 21 19 10.5 12.5 10.5 13 3"};
constexpr Glyph kTarget{"ring 12 12 9; ring 12 12 4.5; dot 12 12 1.3"};
constexpr Glyph kClock{"ring 12 12 9; line 12 7 12 12 15.5 14"};

constexpr Glyph kPlay{"fill 7 4.5 19.5 12 7 19.5"};
constexpr Glyph kPause{"fill 6 5 10 5 10 19 6 19; fill 14 5 18 5 18 19 14 19"};
constexpr Glyph kStop{"fill 6 6 18 6 18 18 6 18"};
constexpr Glyph kNext{"fill 5 5 16 12 5 19; line 18 6 18 18"};
constexpr Glyph kPrevious{"fill 19 5 8 12 19 19; line 6 6 6 18"};
constexpr Glyph kVolume{
    "fill 3 9 7 9 12 4.5 12 19.5 7 15 3 15; arc 12 12 4.5 -40 40; arc 12 12 9 -40 40"};
constexpr Glyph kMute{"fill 3 9 7 9 12 4.5 12 19.5 7 15 3 15; line 16 9 21 15; line 21 9 16 15"};
constexpr Glyph kMusic{"line 9 17 9 6 19 4 19 15; dot 6.7 17.5 3; dot 16.7 15.5 3"};

constexpr Glyph kHome{"line 4 11 12 4 20 11 20 20 14.5 20 14.5 14 9.5 14 9.5 20 4 20 4 11"};
constexpr Glyph kMail{"box 3 5 18 14 2; line 4 7 12 13 20 7"};
constexpr Glyph kFolder{"line 3 19 3 5 9 5 11 8 21 8 21 19 3 19"};
constexpr Glyph kGlobe{"ring 12 12 9; line 3 12 21 12; box 8.5 3 7 18 3.5"};
constexpr Glyph kUser{"ring 12 8 4; arc 12 23 8 200 340"};
constexpr Glyph kPicture{"box 3 4 18 16 2; dot 8.5 9 1.7; line 4 18 10 13 13 15.5 16 12 20 16"};
constexpr Glyph kPalette{"ring 12 12 9; dot 12 8 2; dot 8.4 14.2 2; dot 15.6 14.2 2"};
constexpr Glyph kSliders{"line 4 8 20 8; line 4 16 20 16; dot 9 8 3; dot 15 16 3"};
constexpr Glyph kLayers{"line 12 4 21 9 12 14 3 9 12 4; line 3 14.5 12 19.5 21 14.5"};
constexpr Glyph kList{
    "line 9 6 20 6; line 9 12 20 12; line 9 18 20 18; dot 4.5 6 1.3; dot 4.5 12 1.3;"
    "dot 4.5 18 1.3"};
constexpr Glyph kTextCursor{"line 5 8 5 5 19 5 19 8; line 12 5 12 19; line 9 19 15 19"};
constexpr Glyph kWindow{"box 3 4 18 16 2; line 3 9 21 9"};
constexpr Glyph kButton{"box 2 7 20 10 3; line 8 12 16 12"};
constexpr Glyph kGrid{"box 4 4 6 6 1.5; box 14 4 6 6 1.5; box 4 14 6 6 1.5; box 14 14 6 6 1.5"};

}  // namespace glyph
}  // namespace gallery
