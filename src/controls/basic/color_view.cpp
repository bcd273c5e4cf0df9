/*
 * Shows a fixed table of colours as a grid of swatches and lets the user pick one with the mouse.
 * InitColorView fills swatches_, and that list then holds the hover and the selection for all the
 * other methods. A mouse move sets the hover, and a button release turns the hovered swatch into
 * the selection, copies its colour to picked_ and notifies the host. DrawControl paints from the
 * same list under its lock.
 */
#include <vok/basic/color_view.h>

#include "core/drawing.h"
#include "core/ink.h"

namespace Vok {
namespace {

constexpr int kColumns = 8;
constexpr Gdiplus::ARGB kColors[] = {
    0xFFB71C1C, 0xFF4A148D, 0xFF1B237E, 0xFF00579B, 0xFF014C40, 0xFF0E5204, 0xFFF67E17, 0xFFE65100,
    0xFFD43030, 0xFF7B1FA2, 0xFF283492, 0xFF0178BB, 0xFF02685E, 0xFF056F01, 0xFFF9A824, 0xFFF06C00,
    0xFFE63936, 0xFF8C25A7, 0xFF3949AC, 0xFF049AE6, 0xFF01796C, 0xFF229B25, 0xFFFBC12E, 0xFFF77C01,
    0xFFEF5351, 0xFF9D27B0, 0xFF3F51B8, 0xFF42A5F5, 0xFF009688, 0xFF29B029, 0xFFFFEC3C, 0xFFFF9800,
    0xFFE57373, 0xFFBA68C8, 0xFF7A87CB, 0xFF4FC4F7, 0xFF4DB5AB, 0xFF71D56E, 0xFFFFF177, 0xFFFFCC80,
    0xFFEE9A9B, 0xFFCE92DB, 0xFFA0A8DA, 0xFF82D4FB, 0xFF7FCBC4, 0xFFA5E7A7, 0xFFFFF49D, 0xFFFFF4B2,
};
constexpr CRect kFirstSwatch = RectAt(11, 10, 22, 22);
// Swatches are 22 wide, so a pitch of 28 leaves a gap of 6 between neighbours.
constexpr int kPitch = 28;

constexpr Gdiplus::ARGB kBack = 0xFF1A1A1A;
constexpr Gdiplus::ARGB kBorder = 0xFF646464;
constexpr Gdiplus::ARGB kHighlight = 0xFFFBC93E;
constexpr float kRadiusDivisor = 8;
constexpr float kOutlineWidth = 2;

}  // namespace

ColorView::ColorView(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1), picked_(ToColorRef(kColors[0])) {}

void ColorView::InitColorView() {
  // Index 13 falls in column 5 of row 1, so its swatch moves by (140, 28) and starts at (151, 38).
  // Nothing is cleared first.
  for (int i = 0; i < std::ssize(kColors); ++i) {
    swatches_.Append(
        {kColors[i], Moved(kFirstSwatch, i % kColumns * kPitch, i / kColumns * kPitch)});
  }
}

void ColorView::ClearAllItem() {
  swatches_.Clear();
  Repaint();
}

void ColorView::DrawControl(HDC& dc, CRect) {
  const auto draw = [](detail::Ink& ink, const Swatch& swatch, bool lit) {
    ink.RoundedInProportion(swatch.rect, kRadiusDivisor, lit ? kHighlight : swatch.color,
                            kOutlineWidth, true, swatch.color);
  };
  const detail::Guard guard(swatches_.lock());
  auto& looks = NewItemLooks();
  swatches_.ForEach([&](const Swatch& swatch, int index) {
    // This pass draws on an Ink without a Graphics, just to learn each swatch's reach. The digest
    // takes in the colour and the lit state, the two things its look depends on.
    detail::Ink ink;
    draw(ink, swatch, swatches_.IsHot(index));
    looks.push_back({ink.reach(), detail::Digest(swatch.color.GetValue(), swatches_.IsHot(index))});
  });
  PaintItems(dc, {}, looks,
             [&](Gdiplus::Graphics& g, CRect face, const detail::ItemRedraw& redraw) {
               Fill(g, face, kBack);
               Outline(g, {0, 0, face.right - 1, face.bottom - 1}, kBorder);
               g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
               detail::Ink ink(g);
               swatches_.ForEach([&](const Swatch& swatch, int index) {
                 if (redraw.Draws(index)) {
                   draw(ink, swatch, swatches_.IsHot(index));
                 }
               });
             });
}

int ColorView::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  // A point outside counts as no item, so the highlight goes when the pointer leaves.
  if (swatches_.SetHover(Contains(point) ? swatches_.HitTest(ToLocal(point)) : detail::kNoItem)) {
    Repaint();
  }
  return 1;
}

// The point is ignored: the pick is whatever the last mouse move left hovered.
int ColorView::OnControlLButtonUp(UINT, CPoint) {
  if (!enabled_) {
    return 0;
  }
  const int before = swatches_.selected();
  if (swatches_.SelectHovered()) {
    picked_ = ToColorRef(swatches_.Selected()->color);
    // The picked swatch is lit already, as the hovered one; the one picked before no longer is.
    if (swatches_.Has(before) && before != swatches_.selected()) {
      Repaint();
    }
    Notify(NOTIFY_CLICK);
  }
  return 1;
}

}  // namespace Vok
