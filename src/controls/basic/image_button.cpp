/*
 * Implements buttons that show an image, some with a plate behind it while hovered or pressed, and
 * some with a balloon that shows the title. The balloon belongs to the PaintManager, so
 * ShowBalloon and HideBalloon reach it through the control and do nothing when there is no
 * manager. A key goes with each show and hide request: CImageButton uses a common one, CHelpButton
 * its control ID.
 */
#include <vok/basic/image_button.h>
#include <vok/manager.h>
#include <vok/paint_manager.h>

#include "core/drawing.h"
#include "core/shapes.h"

namespace Vok {
namespace {

constexpr int kAnyBalloon = 0;

bool HasPlate(int column) {
  return column == detail::kHover || column == detail::kDown;
}

void ShowBalloon(VControlFont& control, CPoint anchor, AIRBLADDER_MODE mode, int key) {
  if (PaintManager* manager = control.GetManager()) {
    // The anchor arrives in the paint window's coordinates, and this by-value copy is turned into
    // screen coordinates.
    ClientToScreen(manager->GetPaintWnd(), &anchor);
    manager->SetAirBladderMsg(control.GetTitle(), anchor, AIRBLADDER_TYPE_BUTTON, mode);
  }
  // Making the balloon deactivates the window, which the host may answer by closing it.
  if (PaintManager* manager = control.GetManager()) {
    manager->ShowAirBladder(SW_SHOW, key);
  }
}

void HideBalloon(const VControl& control, int key) {
  if (PaintManager* manager = control.GetManager()) {
    manager->ShowAirBladder(SW_HIDE, key);
  }
}

// Left and right anchor at the middle of that side, above and below at the centre of the button.
// For a button from (10, 20) to (50, 40) these are (10, 30), (50, 30) and (30, 30).
CPoint BalloonAnchor(const CRect& button, AIRBLADDER_MODE mode) {
  const int middle = button.top + button.Height() / 2;
  switch (mode) {
    case AIRBLADDER_MODE_LEFT:
      return {button.left, middle};
    case AIRBLADDER_MODE_BELOW:
    case AIRBLADDER_MODE_ABOVE:
      return {button.left + button.Width() / 2, middle};
    default:
      return {button.right, middle};
  }
}

}  // namespace

VImageButton::VImageButton(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ButtonBase(parent, id, rect, L"", visible, enabled) {}

int VImageButton::OnControlKeyDown(UINT key, UINT repeat, UINT modifiers) {
  // Only a plain space on an enabled, focused button is handled here, and it doesn't reach the
  // base class as well.
  if (key != VK_SPACE || modifiers != 0 || !enabled_ || !(focused_ || IsFocusControl())) {
    return ButtonBase::OnControlKeyDown(key, repeat, modifiers);
  }
  Notify(NOTIFY_PRESS);
  Notify(NOTIFY_CLICK);
  return 1;
}

void VImageButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr float kRadius = 2;
  if (HasPlate(column)) {
    const Plate& plate = column == detail::kHover ? hover_plate_ : down_plate_;
    DrawRounded(g, Inset(cell, 1), kRadius, plate.border, 1, plate.fill);
  }
  // Frame 0 serves for each look; only the plate behind it differs.
  image_.DrawFrame(g, 0, AtCenter(image_.frame_size(), cell));
}

CImageButton::CImageButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                           int enabled)
    : VButton(parent, id, rect, title, visible, enabled) {}

int CImageButton::OnControlMouseMove(UINT flags, CPoint point) {
  const int changed = VButton::OnControlMouseMove(flags, point);
  // The base handler has already updated state_, so its look is the new one. The balloon is
  // touched only on a change, not on each move inside the button.
  if (changed && balloon_mode_ != AIRBLADDER_MODE_NONE && !title_.IsEmpty()) {
    if (state_.look() == detail::kHover) {
      ShowBalloon(*this, BalloonAnchor(GetRect(), balloon_mode_), balloon_mode_, kAnyBalloon);
    } else {
      HideBalloon(*this, kAnyBalloon);
    }
  }
  return changed;
}

void CImageButton::DrawColumn(Gdiplus::Graphics& g, int column, CRect cell) {
  constexpr int kPlateMargin = 3;
  constexpr float kRadiusDivisor = 6;
  // With an image count other than 1, the column picks a frame, drawn unscaled at the cell's
  // corner without a plate.
  if (image_count_ != 1) {
    image_.DrawFrame(g, column, cell.TopLeft());
    return;
  }
  if (HasPlate(column)) {
    DrawRoundedInProportion(g, Inset(cell, kPlateMargin), kRadiusDivisor, Manager::GetDownColor(),
                            1, true, Manager::GetNormalColor());
  }
  image_.DrawFrame(g, 0, AtCenter(image_.frame_size(), cell));
}

CHelpButton::CHelpButton(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible,
                         int enabled)
    : VControlFont(parent, id, rect, title, visible, enabled, 1) {
  image_count_ = 1;
}

void CHelpButton::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) { image_.StretchWhole(g, face); });
}

int CHelpButton::OnControlMouseMove(UINT, CPoint point) {
  constexpr int kLeftGap = 2;
  constexpr int kIndent = 20;
  // The title is the balloon's text, so without one there is nothing to show.
  if (!enabled_ || title_.IsEmpty()) {
    return 0;
  }
  const int key = static_cast<int>(GetControlID());
  if (!Contains(point)) {
    HideBalloon(*this, key);
    return 0;
  }
  // For a control at (100, 40) the anchor is (98, 40) in left mode and (120, 40) in the others.
  const CPoint offset(balloon_mode_ == AIRBLADDER_MODE_LEFT ? -kLeftGap : kIndent, 0);
  ShowBalloon(*this, GetRect().TopLeft() + offset, balloon_mode_, key);
  return 1;
}

}  // namespace Vok
