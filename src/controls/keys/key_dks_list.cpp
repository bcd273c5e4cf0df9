/*
 * Shows one binding per row: a picture, one to four text boxes and two action icons at the right.
 * type_ sets the number of boxes and thereby the row pitch, so it affects layout, scrolling and
 * drawing together. BindingList holds the entries and asks this class for the arrangement and the
 * release code. Drawing and hit testing both take the icon places from IconRect, which keeps them
 * in step.
 */
#include <vok/keys/key_dks_list.h>

#include "controls/keys/editor_parts.h"
#include "controls/keys/tiles.h"
#include "core/control_window.h"
#include "core/drawing.h"
#include "core/ink.h"

namespace Vok {
namespace {

using editor::Box;

constexpr int kMargin = 10;
constexpr int kRowHeight = 55;
constexpr int kWideRowGap = 5;
constexpr int kCell = 50;  // The height of the frame, and the room for each icon and text box.
constexpr int kCellPadding = 5;
// With the left margin of 10 this puts the right edge of the frame 2 short of the view's.
constexpr int kFrameShortfall = 12;
// From the right edge.
constexpr int kIconCells[] = {110, 55};
constexpr int kDividers[] = {110, 60};

constexpr Gdiplus::ARGB kLine = 0xFF1F2C37;
constexpr Box kFrame{Box::kUnfilled, kLine, 2};
constexpr Box kHotFrame{Box::kUnfilled, 0xFF19F0EA, 2};
constexpr Box kTextBox{0xFF0F171C, kLine};

constexpr int TextBoxCount(int type) {
  return type == editor::kAllTexts ? 4 : type == editor::kTwoTexts ? 2 : 1;
}

}  // namespace

KeyDKSList::KeyDKSList(VObject* parent, UINT id, CRect rect, int visible, int)
    : BindingList(parent, id, rect, visible) {}

void KeyDKSList::SetCtrlType(int type) {
  type_ = type;
  // The pitch depends on the type, and with it the height of the content.
  UpdateScrollBar();
}

void KeyDKSList::SetIconFile(CString file) {
  icons_ = detail::ImageStrip::FromSkin(file);
  ForgetItems();  // The new picture may lie where the old one did.
}

void KeyDKSList::AddItem(CString text0, CString text1, CString text2, CString text3, int value) {
  Append({{{text0, text1, text2, text3}, value}});
}

// Rows with several text boxes are 60 apart, those with one box 55.
KeyDKSList::Grid KeyDKSList::Arrangement() const {
  return {RectAt(kMargin, 0, ViewRect().Width(), kRowHeight),
          {0, kRowHeight + (TextBoxCount(type_) > 1 ? kWideRowGap : 0)}};
}

// Measures from the view's right edge: Arrangement makes a row as wide as the view though it
// starts at kMargin, so Width() serves here and `right` would be 10 too far. In a view of 500 the
// two cells start at 390 and 445. `frame` indexes kIconCells as well as the icon strip.
CRect KeyDKSList::IconRect(const CRect& row, int frame) const {
  return ActionRect(RectAt(row.Width() - kIconCells[frame], row.top, kCell, kRowHeight));
}

UINT KeyDKSList::ReleaseCode(const CRect& rect, CPoint point) const {
  if (IconRect(rect, editor::kSecondAction).PtInRect(point)) {
    return NOTIFY_ROW_ICON;
  }
  return IconRect(rect, editor::kFirstAction).PtInRect(point) ? NOTIFY_ROW_ICON2 : NOTIFY_CLICK;
}

// Returns null when the control is disabled or no row is hovered, so there is nothing to drag.
HBITMAP KeyDKSList::GetControlDropBitmap() {
  if (!enabled_ || !entries_.Hovered()) {
    return nullptr;
  }
  return DragPictureOf(*this, tile::WithOutline(HoveredRect()));
}

void KeyDKSList::DrawControl(HDC& dc, CRect) {
  const CRect view = ViewRect();
  const detail::TextStyle text = editor::BoxText(*this);
  detail::Digest settings(type_, view.Width());
  text.Describe(settings);
  const Gdiplus::Pen pen(kLine);
  PaintEntries(
      dc, view, settings, [&](detail::Ink& ink, const DKS_LIST_ITEM& entry, int index, CRect row) {
        const int y = row.top;
        (entries_.IsHot(index) ? kHotFrame : kFrame)
            .Draw(ink, RectAt(kMargin, y, view.Width() - kFrameShortfall, kCell));
        ink.Frame(icons_, 0, AtCenter(icons_.frame_size(), RectAt(kMargin, y, kCell, kCell)));
        for (int box = 0; box < TextBoxCount(type_); ++box) {
          // The boxes are 40 wide at a pitch of 50 and follow the picture's cell: the first spans
          // x = 60 to 100, the fourth 210 to 250.
          constexpr int kSide = kCell - 2 * kCellPadding;
          kTextBox.Draw(ink, RectAt(kMargin + (box + 1) * kCell, y + kCellPadding, kSide, kSide),
                        text, entry.texts[box]);
        }
        for (const int divider : kDividers) {
          const int x = view.Width() - divider;
          ink.Line(pen, Gdiplus::Point(x, y + kCellPadding),
                   Gdiplus::Point(x, y + kCell - kCellPadding));
        }
        for (const int frame : {editor::kFirstAction, editor::kSecondAction}) {
          ink.StretchFrame(actions_, frame, IconRect(row, frame));
        }
      });
}

}  // namespace Vok
