/*
 * Keeps the numbers of a scroll bar (range, position, page and row) and lays out its arrow
 * buttons. The setters store new values and then call SetRange or SetRangeEx, which do nothing
 * here. ScrollBar has its own versions, which bring the position into range and place the thumb.
 */
#include <vok/scroll.h>

#include "platform/arithmetic.h"

namespace Vok {
namespace {

enum ArrowId : UINT { kLeftArrow = 4, kRightArrow = 5, kTopArrow = 6, kBottomArrow = 7 };

}  // namespace

VScroll::VScroll(VObject* parent, UINT id, CRect rect, int visible)
    : VControlFont(parent, id, rect, L"", visible, 1, 1) {}

void VScroll::DrawControl(HDC&, CRect) {}
int VScroll::MoveRange(int) {
  return 0;
}
int VScroll::SetRange() {
  return 0;
}
int VScroll::SetRangeEx() {
  return 0;
}

LRESULT VScroll::OnMessage(UINT id, UINT, WPARAM, LPARAM lparam) {
  if (lparam == NOTIFY_CLICK && id >= 1 && id <= 4) {
    MoveRange(id % 2 == 1 ? -row_ : row_);
  }
  return 0;
}

void VScroll::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  // Comes before the loop because ScrollBar's version updates active_, which decides whether the
  // children are shown.
  SetRange();
  for (VControl* child : children_.controls.Walk()) {
    child->SetVisible(active_);
    CRect arrow = rect;
    switch (child->GetControlID()) {
      case kLeftArrow:
        arrow.right = rect.left + arrow_size_;
        break;
      case kRightArrow:
        arrow.left = rect.right - arrow_size_;
        break;
      case kTopArrow:
        arrow.bottom = rect.top + arrow_size_;
        break;
      case kBottomArrow:
        arrow.top = rect.bottom - arrow_size_;
        break;
      default:
        // Children that aren't arrows keep their rectangle, but their visibility has been set
        // above.
        continue;
    }
    child->SetRect(arrow);
  }
}

int VScroll::SetScrollCurrentPos(int position) {
  position_ = position;
  SetRange();
  return 1;
}

int VScroll::SetScrollCurrentPosEx(int position) {
  position_ = position;
  SetRangeEx();
  return 1;
}

int VScroll::SetScrollMaxRange(int range) {
  range_ = range;
  if (automatic_page_) {
    // Makes the next SetRange work out a page for the new range. A page the caller chose is kept.
    page_ = 0;
  }
  SetRange();
  return 1;
}

int VScroll::SetScrollSize(int page, int row) {
  // Here a page of 0 asks for an automatic one, whereas in SetScrollInfo it keeps the current
  // page.
  page_ = 0;
  SetPageAndRow(page, row);
  return 1;
}

int VScroll::SetScrollInfo(int range, int position, int page, int row) {
  range_ = range;
  position_ = position;
  SetPageAndRow(page, row);
  return 1;
}

void VScroll::SetPageAndRow(int page, int row) {
  if (page != 0) {
    page_ = page;
    automatic_page_ = false;
  }
  if (row != 0) {
    row_ = row;
  }
  SetRange();
}

int VScroll::ScrollRow(int rows) {
  const int before = position_;
  // Computed in 64 bits, so a huge row count can't overflow. At position 95 of 100, three rows of
  // 10 want 125 and end at 100. The result is 0 if the position didn't change.
  const int wanted = Saturate(before + std::int64_t{rows} * row_);
  SetScrollCurrentPos(std::clamp(wanted, 0, std::max(range_, 0)));
  return position_ != before;
}

}  // namespace Vok
