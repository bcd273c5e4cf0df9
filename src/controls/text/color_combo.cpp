#include <vok/text/combo_box.h>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kBorder = 0xFE050505;
constexpr Gdiplus::ARGB kDisabledBorder = 0xFE808080;
constexpr Gdiplus::ARGB kStrikeColor = 0xFEFF0000;

}  // namespace

CColorCombo::CColorCombo(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ButtonBase(parent, id, rect, L"", visible, enabled) {
  hand_cursor_ = false;
}

void CColorCombo::SetControlEnabled(int enabled) {
  if (enabled_.exchange(enabled) != enabled && state_.Enable(enabled != 0)) {
    Repaint();
  }
}

void CColorCombo::SetAreaColor(Gdiplus::Color color) {
  area_color_ = color;
  Repaint();
}

void CColorCombo::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  const bool disabled = column == detail::kDisabled;
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Fill(g, cell, area_color_);
  Outline(g, {cell.left, cell.top, cell.right - 1, cell.bottom - 1},
          disabled ? kDisabledBorder : kBorder);
  if (disabled) {
    const Gdiplus::Pen pen(kStrikeColor);
    g.DrawLine(&pen, Gdiplus::Point(cell.left, cell.bottom), Gdiplus::Point(cell.right, cell.top));
  }
}

int CColorCombo::OnControlLButtonUp(UINT, CPoint point) {
  const bool inside = Contains(point);
  const int changed = ShowState(state_.Release(inside));
  if (enabled_ && inside) {
    Notify(NOTIFY_CLICK);
  }
  return changed;
}

}  // namespace Vok
