#pragma once

#include <vok/detail/image_strip.h>
#include <vok/detail/item_picture.h>
#include <vok/keys/key_info.h>

#include <initializer_list>

#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {

/// Draws the keys of one rendering of a KeyboardCtrl, with fonts, brushes and a pen that they all
/// share.
class KeyPainter {
 public:
  /// `figures` is the style of the sensitivities and of the hexadecimal readings.
  KeyPainter(const detail::TextStyle& text, const detail::TextStyle& figures, int mode,
             bool frame_select, const detail::ImageStrip& badges);

  /// Raises a sensitivity below 1 to 1 in the record when it shows it.
  void Draw(detail::Ink& ink, KEY_INFO& key, const CRect& rect, bool selected, bool hovered);

  /// What decides the key's look, and where drawing it in `rect` reaches: the same drawing,
  /// measured.
  detail::ItemLook Look(KEY_INFO& key, const CRect& rect, bool selected, bool hovered);

 private:
  using Color = Gdiplus::Color;

  void DrawPlain(const KEY_INFO& key, const CRect& rect);
  void DrawAssignment(const KEY_INFO& key, const CRect& rect, bool marked);
  void DrawLight(const KEY_INFO& key, const CRect& rect, bool marked);
  void DrawPerformance(KEY_INFO& key, const CRect& rect);
  void DrawPerformanceFace(const KEY_INFO& key, const CRect& rect);
  void DrawDeadZones(const KEY_INFO& key, const CRect& rect);
  void DrawCalibration(const KEY_INFO& key, const CRect& rect);

  void DrawFace(const KEY_INFO& key, const CRect& rect, Color fill, Color outline);
  void DrawBox(const CRect& rect, Color fill, Color outline);
  void DrawTravelBar(const CRect& rect, int travel);
  void DrawCornerMark(const CRect& rect, int size, Color color);
  void FillBox(const CRect& rect, Color color);
  void OutlineBox(const CRect& rect, Color color);
  void FillShape(std::initializer_list<Gdiplus::Point> corners, Color color);

  detail::Ink* ink_ = nullptr;
  const int mode_;
  const bool frame_select_;
  const detail::ImageStrip& badges_;
  Gdiplus::SolidBrush brush_{Color()};
  Gdiplus::Pen pen_{Color()};

  const detail::TextStyle legend_;
  const detail::TextStyle legend_shadow_;
  const detail::TextStyle actuation_;
  const detail::TextStyle press_;
  const detail::TextStyle release_;
  const detail::TextStyle reading_;
  const detail::TextStyle hex_reading_;
  const detail::TextStyle corner_reading_;
};

}  // namespace Vok
