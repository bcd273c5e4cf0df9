// The gallery's artwork is drawn by the code in this folder, into PNG files in the skin folder.
//
// To add pictures, add a source file here:
//
//   const SkinFamily kSwitches([](Skin& skin) {
//     skin.Strip(L"btn_switch.png", {40, 20}, 2, [](Canvas& canvas, int frame) {
//       canvas.Box(canvas.Bounds(), 10, frame == 0 ? kIdle : kAccent);
//     });
//   });
#pragma once

#include <vok/vok.h>

#include <filesystem>
#include <functional>
#include <span>

#include "skin/glyphs.h"
#include "theme.h"

namespace gallery {

/// One picture, or one frame of a strip. It starts transparent and is measured in pixels. Whatever
/// is drawn on it comes out anti-aliased, through graphics() too.
class Canvas {
 public:
  Canvas(Gdiplus::Graphics& graphics, Vok::CSize size) : graphics_(graphics), size_(size) {}

  Gdiplus::Graphics& graphics() { return graphics_; }
  /// The whole canvas, less a margin on every side.
  Gdiplus::RectF Bounds(float margin = 0) const;
  /// A square in the middle of the canvas.
  Gdiplus::RectF Centered(float side) const;

  /// A rounded rectangle. The border lies inside `rect`.
  void Box(Gdiplus::RectF rect, float radius, Gdiplus::ARGB fill, Gdiplus::ARGB border = kClear,
           float border_width = 1);
  void Box(const Gdiplus::RectF& rect, float radius, const Gdiplus::Brush& brush);
  void Disc(Gdiplus::PointF center, float radius, Gdiplus::ARGB color);
  void Polygon(std::span<const Gdiplus::PointF> points, Gdiplus::ARGB color);
  /// A line with round ends and corners.
  void Line(std::span<const Gdiplus::PointF> points, Gdiplus::ARGB color, float width = 1);
  /// A glyph scaled to `square`. `weight` is the width of its lines on its own grid.
  void Draw(Glyph glyph, const Gdiplus::RectF& square, Gdiplus::ARGB color, float weight = 2);
  /// Centred text in the gallery's face.
  void Text(const wchar_t* text, const Gdiplus::RectF& rect, float size, Gdiplus::ARGB color,
            Gdiplus::FontStyle style = Gdiplus::FontStyleRegular);

 private:
  Gdiplus::Graphics& graphics_;
  Vok::CSize size_;
};

/// Writes pictures into the skin folder, leaving alone those that are newer than the program.
/// A name may start with a folder ("icon\\axis_0.png"). Failures are thrown.
class Skin {
 public:
  /// Runs every SkinFamily.
  static void Update();

  void Picture(const wchar_t* name, Vok::CSize size, const std::function<void(Canvas&)>& draw);
  /// `frames` pictures of `frame_size`, side by side.
  void Strip(const wchar_t* name, Vok::CSize frame_size, int frames,
             const std::function<void(Canvas&, int frame)>& draw);
  /// A box that a control stretches around its corners.
  void Plate(const wchar_t* name, float radius, Gdiplus::ARGB fill, Gdiplus::ARGB border = kClear);
  /// A glyph that fills a square picture.
  void Icon(const wchar_t* name, Glyph glyph, int side, Gdiplus::ARGB color = kText);
  /// A strip of a glyph in the colour of each State.
  void IconStrip(const wchar_t* name, Glyph glyph, int side);
  /// A file of any other kind, which `write` creates at the path that it is given.
  void File(const wchar_t* name, const std::function<void(const std::filesystem::path&)>& write);

 private:
  Skin();

  std::filesystem::path folder_;
  std::filesystem::file_time_type program_time_;
};

/// Define one at namespace scope to have its pictures drawn at start-up.
struct SkinFamily {
  explicit SkinFamily(void (*draw)(Skin&));
};

/// Returns false when the file could not be written.
bool SavePng(Gdiplus::Image& image, const std::filesystem::path& path);

}  // namespace gallery
