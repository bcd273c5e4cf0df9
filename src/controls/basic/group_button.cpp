/*
 * Draws four kinds of button that belong to a group, where the column passed to DrawColumn selects
 * the look. Radio and select buttons share DrawOption, which puts an image frame beside the title.
 * Key layer buttons show their state by text colour alone, and colour buttons paint a swatch.
 * CColorButton also handles the mouse itself, to keep its check and its pressed state together.
 */
#include <vok/basic/group_button.h>
#include <vok/manager.h>
#include <vok/render.h>

#include "core/cursor.h"
#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

// A frame at the left and the title beside it. The alignment takes no account of the frame.
void DrawOption(Gdiplus::Graphics& g, VControlFont& button, const detail::ImageStrip& strip,
                int column, const CRect& cell, Gdiplus::Color color) {
  constexpr int kGap = 8;
  // The text box may run 5 pixels past the cell's right edge, which leaves the title a little more
  // room.
  constexpr int kOverhang = 5;
  strip.DrawFrame(g, column, AtLeftMiddle(strip.frame_size(), cell));

  UINT horizontal = 0;
  UINT vertical = 0;
  button.GetAlignment(horizontal, vertical);
  const CString title = button.GetTitle();
  const detail::TextStyle style = detail::TextStyle(button).Color(color);
  const CSize size = style.Measure(title);
  // The origin is worked out for the whole cell, then moved right by the frame and the gap. With a
  // left-aligned title at 0 and a frame 16 wide, the text starts at 24.
  const CPoint at = VRender::GetOriginPoint(cell, size.cx, size.cy, horizontal, vertical);
  style.Draw(
      g, title,
      CRect(at.x + strip.frame_width() + kGap, at.y, cell.right + kOverhang, at.y + size.cy));
}

}  // namespace

CRadioButton::CRadioButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                           int enabled)
    : GroupButton(parent, id, rect, title, visible, enabled) {}

void CRadioButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  DrawOption(g, *this, image_, column, cell,
             IsDisabledColumn(column) ? detail::kDisabledText : text_color_);
}

CSelectButton::CSelectButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                             int enabled)
    : GroupButton(parent, id, rect, title, visible, enabled) {
  image_count_ = detail::kLookCount;
  text_color_ = 0xFEFFFFFF;
  spares_inactive_ = true;
}

void CSelectButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  DrawOption(g, *this, image_, column, cell,
             IsDisabledColumn(column) ? detail::kDisabledText : text_color_);
}

KeyLayerButton::KeyLayerButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                               int enabled)
    : GroupButton(parent, id, rect, title, visible, enabled) {
  // Each of these buttons starts out in the same named group.
  group_ = L"KeyLayerButton";
}

void KeyLayerButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  const Gdiplus::Color bright = 0xFFFFFFFF;
  const Gdiplus::Color dim = 0xC8FFFFFF;
  const Gdiplus::Color checked = Manager::GetSelectColor();
  // One colour for each of eight columns, so column must be 0 to 7. Columns 4 and 5 take the
  // manager's select colour, and column 0 is the brightest of the rest.
  const Gdiplus::Color colors[] = {bright, dim, dim, dim, checked, checked, dim, dim};
  detail::TextStyle(*this).Centered().Color(colors[column]).Draw(g, title_, cell);
}

CColorButton::CColorButton(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : GroupButton(parent, id, rect, L"", visible, enabled) {
  tab_stop_ = 0;
  image_count_ = detail::kLookCount;
  image_repaints_ = true;
  spares_inactive_ = true;
}

// A checked swatch counts as down, so a host that checks it on the press still gets the click.
void CColorButton::StoreCheck(int check) {
  check_ = check;
  check ? state_.Press() : state_.Rest();
}

int CColorButton::OnControlMouseMove(UINT, CPoint point) {
  // A checked swatch is down too, so moving over it changes neither its look nor the pointer.
  if (!enabled_ || state_.down()) {
    return 0;
  }
  const bool inside = Contains(point);
  inside ? ShowHandPointer() : ShowArrowPointer();
  return state_.Move(inside);
}

int CColorButton::OnControlLButtonDown(UINT flags, CPoint point) {
  if (enabled_ && Contains(point)) {
    // The check is written directly and not through StoreCheck, which would press state_ before
    // the base handler has seen this press. The group is reset after check_ is set and before the
    // base handler runs.
    check_ = 1;
    ResetGroupCheck();
  }
  return ButtonBase::OnControlLButtonDown(flags, point);
}

int CColorButton::OnControlLButtonUp(UINT flags, CPoint point) {
  return ButtonBase::OnControlLButtonUp(flags, point);
}

int CColorButton::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  return ButtonBase::OnControlKeyDown(key, repeat, modifiers);
}

void CColorButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr Gdiplus::ARGB kOuterBorder = 0xFFEBEBEB;
  constexpr Gdiplus::ARGB kInnerBorder = 0xFF050505;
  constexpr Gdiplus::ARGB kOutlines[] = {0xFFB4B4B4, 0xFF333333, 0xFF333333, 0xFF808080};
  if (fixed_border_) {
    // Three nested fills leave a light edge of 1 pixel, a dark one of 2 and the colour inside: a
    // cell 20 wide has 14 pixels of colour. This path ignores both the image and the column, so
    // each look is the same.
    Fill(g, cell, kOuterBorder);
    Fill(g, Inset(cell, 1), kInnerBorder);
    Fill(g, Inset(cell, 3), Opaque(color_));
    return;
  }
  // An image takes the place of the colour; the outline on top still shows the look.
  if (image_) {
    image_.StretchWhole(g, cell);
  } else {
    Fill(g, Inset(cell, 1), Opaque(color_));
  }
  Outline(g, Inset(cell, 1), kOutlines[column], 2);
}

}  // namespace Vok
