/*
 * Implements two colour pickers. VPalette keeps hue, saturation and lightness as whole steps: a
 * field sets hue across and lightness down, a bar beside it sets saturation, and GetSelectColor
 * builds the colour from the three. CirclePalette does no colour arithmetic but reads the pixel
 * under the pointer from its wheel image. In both, a press starts a drag, moves carry it on and
 * the release ends it.
 */
#include <vok/basic/palette.h>
#include <vok/paint_manager.h>

#include <cmath>
#include <span>
#include <vector>

#include "controls/basic/color_model.h"
#include "core/drawing.h"
#include "platform/arithmetic.h"

namespace Vok {
namespace {

constexpr int kDegrees = 360;
constexpr int kSteps = 200;  // Of saturation and of lightness.
constexpr int kDarkest = 20;
// The field leaves out the darkest 20 steps, so its 180 rows stand for lightness 20 to 199.
constexpr int kFieldRows = kSteps - kDarkest;

constexpr int kBarWidth = 16;
constexpr int kBarThumbRoom = 16;
constexpr int kBarGap = 6;
constexpr int kRingSize = 8;
constexpr Gdiplus::ARGB kRingColor = 0xFEFFFFFF;
constexpr Gdiplus::ARGB kRingShadow = 0xFE808080;
constexpr Gdiplus::ARGB kDisabledVeil = 0x0A808080;

constexpr int kWheelRadius = 80;
constexpr int kWheelDragStep = 5;
constexpr CSize kWheelThumbSize(10, 10);
constexpr CPoint kWheelThumbHome(100, 30);

constexpr COLORREF ColorOf(int hue, int saturation, int lightness) {
  return HslToRgb(static_cast<float>(hue) / kDegrees, static_cast<float>(saturation) / kSteps,
                  static_cast<float>(lightness) / kSteps);
}

/// Never pure black, which would be a hole in a layered window.
constexpr RGBQUAD PixelOf(int hue, int saturation, int lightness) {
  // Black is the only COLORREF below RGB(1, 0, 0), which has the value 1, so no other colour is
  // altered.
  const COLORREF color = std::max<COLORREF>(ColorOf(hue, saturation, lightness), RGB(1, 0, 0));
  return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

/// The field is the same for every palette, so it is worked out once.
std::span<const RGBQUAD> FieldPixels() {
  // Being static, the vector outlives each span that is handed out. It holds 360 by 180 pixels,
  // 64800 in all.
  static const std::vector<RGBQUAD> pixels = [] {
    std::vector<RGBQUAD> rows;
    rows.reserve(kDegrees * kFieldRows);
    for (int lightness = kDarkest; lightness < kSteps; ++lightness) {
      for (int hue = 0; hue < kDegrees; ++hue) {
        rows.push_back(PixelOf(hue, kSteps, lightness));
      }
    }
    return rows;
  }();
  return pixels;
}

// Saturation grows downwards, with one row of 16 equal pixels for each of 200 steps. The pixels
// depend on hue and lightness, so they are built again for each drawing.
std::vector<RGBQUAD> BarPixels(int hue, int lightness) {
  std::vector<RGBQUAD> rows;
  for (int saturation = 0; saturation < kSteps; ++saturation) {
    rows.insert(rows.end(), kBarWidth, PixelOf(hue, saturation, lightness));
  }
  return rows;
}

/// `pixels` are rows of `width`, from the top.
void StretchPixels(HDC dc, const CRect& target, std::span<const RGBQUAD> pixels, int width) {
  if (target.IsRectEmpty()) {
    return;
  }
  const int height = static_cast<int>(pixels.size()) / width;
  BITMAPINFO format{};
  // The negative height says that the rows run from the top; a positive one would turn the picture
  // upside down. At 32 bits a pixel, the rows need no padding.
  format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  SetStretchBltMode(dc, HALFTONE);
  // Windows asks for the brush origin to be set again after HALFTONE mode is chosen, or the brush
  // may be misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, target.left, target.top, target.Width(), target.Height(), 0, 0, width, height,
                pixels.data(), &format, DIB_RGB_COLORS, SRCCOPY);
}

void DrawRing(Gdiplus::Graphics& g, CPoint corner) {
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The second ring lies one pixel to the right and below, so a light and a dark line show up on
  // both dark and bright colours.
  for (const Gdiplus::ARGB color : {kRingColor, kRingShadow}) {
    const Gdiplus::Pen pen{Gdiplus::Color(color)};
    g.DrawEllipse(&pen, Gdiplus::Rect(corner.x, corner.y, kRingSize, kRingSize));
    corner.Offset(1, 1);
  }
}

COLORREF ColorUnderPointer(const PaintManager* manager) {
  const HWND window = manager ? manager->GetPaintWnd() : nullptr;
  CPoint pointer;
  CRect frame;
  if (!window || !GetCursorPos(&pointer) || !GetWindowRect(window, frame) ||
      !frame.PtInRect(pointer)) {
    return CLR_INVALID;
  }
  // A layered window's own DC holds nothing; its picture is only on the screen.
  const HWND source = manager->IsLayered() ? nullptr : window;
  // The pointer is in screen coordinates. With a null source it stays so, to match the screen's
  // DC; otherwise it becomes a client point of the window.
  MapWindowPoints(nullptr, source, &pointer, 1);
  return GetPixel(detail::WindowDC(source).get(), pointer.x, pointer.y);
}

}  // namespace

VPalette::VPalette(VObject* parent, UINT id, CRect rect, int visible)
    : VControlFont(parent, id, rect, L"", visible, 1, 1) {
  LayOut();
}

void VPalette::InitControl(PaintManager*) {
  PlaceRing();
}

void VPalette::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  LayOut();
  RepaintWithThumb();
}

void VPalette::LayOut() {
  const CRect rect = GetRect();
  // The bar's rectangle includes the room for the thumb, so a press on the thumb there counts as
  // one on the bar. For a control from 0 to 300 the bar runs from 268 to 300, its painted part
  // ends at 284, and the field ends at 262.
  bar_ = {rect.right - kBarThumbRoom - kBarWidth, rect.top, rect.right, rect.top + height_};
  field_ = {rect.left, rect.top, bar_.left - kBarGap, bar_.bottom};
  PlaceRing();
}

void VPalette::PlaceRing() {
  // Turns hue and lightness into a point: in a field 262 wide, hue 180 lies 131 pixels in.
  // Lightness below 20 has no row, so the ring stays at the top.
  ring_ = field_.TopLeft() + CPoint(Scale(field_.Width(), hue_, kDegrees),
                                    std::max(Scale(lightness_ - kDarkest, height_, kFieldRows), 0));
}

void VPalette::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) != enabled) {
    // Switching the control on or off ends a drag, so it can't go on afterwards.
    drag_ = Drag::kNone;
    Repaint();
  }
}

COLORREF VPalette::GetSelectColor() const {
  return ColorOf(hue_, saturation_, lightness_);
}

void VPalette::SetSelectColor(COLORREF color) {
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  RgbToHsl(color, hue, saturation, lightness);
  // The exact colour is kept here, because the steps below are cut to whole numbers and
  // GetSelectColor may return a slightly different one. The host isn't notified.
  reported_ = color;
  hue_ = static_cast<int>(hue * kDegrees);
  saturation_ = static_cast<int>(saturation * kSteps);
  lightness_ = static_cast<int>(lightness * kSteps);
  PlaceRing();
  RepaintWithThumb();
}

int VPalette::SetThumbImage(LPCWSTR file) {
  bar_thumb_ = detail::ImageStrip::FromSkin(file, 4);
  return 0;
}

void VPalette::SetPalletHeight(int height) {
  height_ = height;
  RepaintWithThumb();
}

CRect VPalette::BarThumbRect(int saturation) const {
  // The thumb's middle lies level with its step: with a height of 200, saturation 50 is 50 pixels
  // down, and a thumb 10 high starts at 45.
  const int middle = bar_.top + Scale(height_, saturation, kSteps);
  return {{bar_.left + kBarWidth, middle - bar_thumb_.height() / 2}, bar_thumb_.frame_size()};
}

// At either end of the bar the thumb sticks out of the control, and would leave a trail there.
void VPalette::RepaintWithThumb() {
  UpdateControl(GetRect() | BarThumbRect(0) | BarThumbRect(kSteps), 0, 1);
}

void VPalette::PickFromField(CPoint point) {
  // The reverse of PlaceRing: 131 pixels into a field 262 wide gives hue 180. The ring takes the
  // pointer's own position, since going back from whole steps could shift it.
  hue_ = std::clamp(Scale(point.x - field_.left, kDegrees, field_.Width()), 0, kDegrees);
  lightness_ =
      std::clamp(Scale(point.y - field_.top, kFieldRows, height_), 0, kFieldRows) + kDarkest;
  ring_ = {point.x, std::min(point.y, field_.top + height_)};
}

void VPalette::PickFromBar(CPoint point) {
  // The clamp matters during a drag, which goes on when the pointer is above or below the bar.
  saturation_ = std::clamp(Scale(point.y - bar_.top, kSteps, height_), 0, kSteps);
}

int VPalette::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // Any press first drops an earlier drag, even one that lands outside or in the gap between field
  // and bar.
  drag_ = Drag::kNone;
  if (!Contains(point)) {
    return 1;
  }
  if (field_.PtInRect(point)) {
    PickFromField(point);
    drag_ = Drag::kField;
  } else if (bar_.PtInRect(point)) {
    PickFromBar(point);
    drag_ = Drag::kBar;
  }
  // The exchange stores the new colour and yields the last one, so pressing on the same colour
  // again sends nothing.
  if (const COLORREF color = GetSelectColor(); std::exchange(reported_, color) != color) {
    Notify(NOTIFY_COLOR_CHANGED, color);
  }
  RepaintWithThumb();
  return 1;
}

int VPalette::OnControlMouseMove(UINT flags, CPoint point) {
  // A field drag follows only while the left button is held and the pointer is inside the field; a
  // bar drag has neither limit.
  if (drag_ == Drag::kField && (flags & MK_LBUTTON) && field_.PtInRect(point)) {
    PickFromField(point);
    RepaintWithThumb();
  } else if (drag_ == Drag::kBar) {
    PickFromBar(point);
    Notify(NOTIFY_COLOR_CHANGED);
    RepaintWithThumb();
  }
  return enabled_ != 0;
}

int VPalette::OnControlLButtonUp(UINT, CPoint) {
  if (!enabled_) {
    return 0;
  }
  drag_ = Drag::kNone;
  RepaintWithThumb();
  return 1;
}

int VPalette::OnControlScroll(int, UINT, CPoint) {
  return 1;
}

void VPalette::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    StretchPixels(picture_.dc(), {0, 0, field_.Width(), height_}, FieldPixels(), kDegrees);
    // The picture starts at the control's corner, so the bar's place is taken relative to the
    // field, which starts there too.
    StretchPixels(picture_.dc(), RectAt(bar_.left - field_.left, 0, kBarWidth, height_),
                  BarPixels(hue_, lightness_), kBarWidth);
    // ring_ is the centre of the ring, but DrawRing wants its corner, 4 pixels up and to the left.
    DrawRing(g, ToLocal(ring_) - CPoint(kRingSize / 2, kRingSize / 2));
    if (!enabled_) {
      Fill(g, face, kDisabledVeil);
    }
  });
  // The thumb can stick out of the control, so it is drawn straight to dc and not into the cached
  // picture.
  if (bar_thumb_) {
    Gdiplus::Graphics g(dc);
    bar_thumb_.DrawFrame(g, 0, BarThumbRect(saturation_).TopLeft());
  }
}

CirclePalette::CirclePalette(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {}

int CirclePalette::SetImage(UINT resource_id, CString resource_type, int frames) {
  return TakeImage(resource_id, resource_type, frames);
}

int CirclePalette::SetImage(LPCWSTR file, int frames) {
  return TakeImage(file, frames);
}

void CirclePalette::SetControlRect(CRect rect) {
  if (rect != GetRect()) {
    VControlFont::SetControlRect(rect);
    // A new rectangle puts the thumb back at its home, 100 across and 30 down from the corner.
    // color_ stays as it was, and no notification goes out.
    thumb_ = {rect.TopLeft() + kWheelThumbHome, kWheelThumbSize};
    Repaint();
  }
}

int CirclePalette::GetDistanse(CPoint point) const {
  const CRect rect = GetRect();
  const double dx = static_cast<double>(point.x) - (rect.left + rect.Width() / 2);
  const double dy = static_cast<double>(point.y) - (rect.top + rect.Height() / 2);
  // The distance from the centre loses its fraction: offsets of 30 and 40 give 50, and 80.9 counts
  // as 80, still within the wheel. Working in double keeps the squares from overflowing.
  return Saturate(static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy)));
}

int CirclePalette::MoveThumbPos(CPoint point) {
  if (GetDistanse(point) > kWheelRadius) {
    return 0;
  }
  last_point_ = point;
  const CRect thumb(point - CPoint(kWheelThumbSize.cx / 2, kWheelThumbSize.cy / 2),
                    kWheelThumbSize);
  // Stores the new place and stops if the thumb was there already, so the host isn't told twice.
  if (std::exchange(thumb_, thumb) == thumb) {
    return 0;
  }
  // The pixel is read before the repaint, while the ring isn't yet drawn at its new place. The
  // read uses the pointer's present position, not point, and a failed one keeps the last colour.
  const COLORREF color = ColorUnderPointer(GetManager());
  if (color != CLR_INVALID) {
    color_ = color;
  }
  Repaint();
  Notify(NOTIFY_COLOR_CHANGED, 0, color_);
  return 0;
}

int CirclePalette::OnControlLButtonDown(UINT, CPoint point) {
  dragging_ = enabled_ != 0;
  return dragging_ ? MoveThumbPos(point) : 0;
}

int CirclePalette::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_ || !dragging_) {
    return 0;
  }
  // Small moves are skipped, which saves a pixel read, a repaint and a notification for each.
  if (FartherThan(kWheelDragStep, point, last_point_)) {
    MoveThumbPos(point);
  }
  return 1;
}

int CirclePalette::OnControlLButtonUp(UINT, CPoint) {
  // The drag ends even when the control was disabled meanwhile; only the click depends on
  // enabled_.
  dragging_ = false;
  if (enabled_) {
    Notify(NOTIFY_CLICK, 0, color_);
  }
  return 0;
}

void CirclePalette::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    image_.StretchFrame(g, 0, face);
    // An empty thumb has not been placed yet, so no ring is drawn.
    if (!thumb_.IsRectEmpty()) {
      DrawRing(g, ToLocal(thumb_.TopLeft()));
    }
  });
}

}  // namespace Vok
