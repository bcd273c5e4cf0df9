/*
 * Shows a scrollable keyboard from which keys are clicked or dragged. LayOutPicker supplies the
 * placed keys for a PickerGeometry, and the two classes at the end differ just in the geometry
 * they pass. Cells keep their rectangles in content coordinates, so the scroll offset is added to
 * the pointer for hit tests and subtracted for drawing. Moves set the hover, press and release
 * turn it into the selection, and GetCurItemData reads that selection.
 */
#include <vok/keys/key_func_control.h>
#include <vok/manager.h>

#include "controls/keys/key_colors.h"
#include "controls/keys/picker_layout.h"
#include "controls/keys/tiles.h"
#include "core/control_window.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok {
namespace detail {
namespace {

constexpr int kBottomMargin = 10;
// A legend may run this far into the gaps beside its cell.
constexpr int kLegendMargin = 3;

enum KeycapFrame { kNormalKeycap, kHotKeycap, kKeycapFrames };

// A key with a modifier gets no keycap, and DrawCell then writes its legend instead. The code goes
// into the file name in lower-case hex without padding: 26 gives key_0x1a.png.
ImageStrip LoadKeycap(const PlacedKey& key) {
  if (key.modifier != 0) {
    return {};
  }
  CString file;
  file.Format(L"character\\key_0x%x.png", key.code);
  return ImageStrip::FromSkin(file, kKeycapFrames);
}

CRect KeycapRect(const KEYFUNC_ITEM& cell) {
  const CSize size = cell.keycap.frame_size();
  return {AtCenter(size, cell.rect), size};
}

CRect LegendRect(const KEYFUNC_ITEM& cell) {
  CRect rect = cell.rect;
  rect.InflateRect(kLegendMargin, 0);
  return rect;
}

}  // namespace

KeyboardPicker::KeyboardPicker(VObject* parent, UINT id, CRect rect, int visible,
                               const PickerGeometry& geometry)
    : KeyPicker(parent, id, rect, visible), geometry_(geometry) {
  drag_source_ = 1;
}

void KeyboardPicker::InitItemInfo() {
  ClearItems();
  LayOutPicker(geometry_, [&](const PlacedKey& key) {
    cells_.Append({key.legend, key.code, key.modifier, 0, LoadKeycap(key), key.rect});
    // Each key overwrites the height, so the last one placed decides it and has to be in the
    // bottom row. If its bottom is at 300, the content is 310 high.
    content_height_ = key.rect.bottom + kBottomMargin;
  });
  UpdateScrollBar();
}

// The indexes outlast the cells, so that loading the keycaps anew loses nothing.
void KeyboardPicker::ClearItems() {
  const int hover = cells_.hover();
  const int pressed = cells_.selected();
  cells_.Clear();
  // Restored after Clear. Until new cells arrive these indexes may point at nothing, which is why
  // the handlers test Hovered() before they use hover().
  cells_.SetHover(hover);
  cells_.Select(pressed);
  ForgetItems();  // The new keycaps may take the addresses of the old ones.
}

// Reports the selected cell, not the hovered one. Without a selection it returns false and leaves
// the results untouched; the first parameter is not written in either case.
bool KeyboardPicker::GetCurItemData(int&, int& code, int& modifier, int& extra,
                                    CString& legend) const {
  const KEYFUNC_ITEM* cell = cells_.Selected();
  if (!cell) {
    return false;
  }
  code = cell->code;
  modifier = cell->modifier;
  extra = cell->extra;
  legend = cell->legend;
  return true;
}

void KeyboardPicker::SetItemCheckByItemData(int code, int modifier, int extra) {
  // All three numbers have to match. If no cell does, the earlier check is lost.
  checked_ = cells_.Find([&](const KEYFUNC_ITEM& cell) {
    return cell.code == code && cell.modifier == modifier && cell.extra == extra;
  });
  Repaint();
}

HBITMAP KeyboardPicker::GetControlDropBitmap() {
  const KEYFUNC_ITEM* cell = cells_.Hovered();
  if (!enabled_ || !cell) {
    return nullptr;
  }
  // From content to view coordinates: at an offset of 100, a cell at y = 130 is pictured at y =
  // 30.
  return DragPictureOf(*this, tile::WithOutline(Moved(cell->rect, 0, -ContentOffset())));
}

int KeyboardPicker::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const bool inside = Contains(point);
  // The reverse shift: at an offset of 100, a pointer at y = 30 in the view hits the content at y
  // = 130.
  const CPoint content_point = ToLocal(point) + CPoint(0, ContentOffset());
  if (const KEYFUNC_ITEM* hovered = cells_.Hovered();
      inside && hovered && hovered->rect.PtInRect(content_point)) {
    return 1;  // Most moves stay in their cell, and a walk over all of them would be wasted.
  }
  const int hit = inside ? cells_.HitTest(content_point) : kNoItem;
  if (cells_.SetHover(hit)) {
    Repaint();
  }
  return 0;
}

int KeyboardPicker::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 1;
  }
  if (Contains(point)) {
    // The press goes by the hover that the last move left, not by a hit test of its own. Between
    // the cells it clears the selection.
    cells_.Select(cells_.Hovered() ? cells_.hover() : kNoItem);
    if (geometry_.notifies_press) {
      Notify(NOTIFY_PRESS, cells_.selected());
    }
  }
  Repaint();
  return 1;
}

int KeyboardPicker::OnControlLButtonUp(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (Contains(point)) {
    // Selects again, so a button pressed on one cell and released on another reports the latter. A
    // release in a gap still notifies, with kNoItem as the index.
    cells_.Select(cells_.Hovered() ? cells_.hover() : kNoItem);
    Notify(NOTIFY_CLICK, cells_.selected());
  }
  Repaint();
  return 0;
}

void KeyboardPicker::DrawControl(HDC& dc, CRect) {
  const detail::Guard guard(cells_.lock());
  const int offset = ContentOffset();
  const detail::TextStyle legend = detail::TextStyle(*this).Centered();
  // The offset is part of the settings because the digests of the cells hold content coordinates,
  // which scrolling leaves as they are.
  Digest settings(offset, geometry_.smoothing);
  legend.Describe(settings);
  auto& looks = NewItemLooks();
  cells_.ForEach([&](const KEYFUNC_ITEM& cell, int index) {
    detail::Ink ink;
    DrawCell(ink, cell, offset, IsHot(index), legend);
    // One look per cell, in list order, so that redraw.Draws can be asked by cell index. The frame
    // width is included as it decides where the keycap is centred.
    looks.push_back({ink.reach(), Digest(IsHot(index), cell.legend, cell.keycap.image(),
                                         cell.keycap.frame_width(), cell.rect)});
  });
  PaintItems(dc, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    g.SetSmoothingMode(geometry_.smoothing);
    detail::Ink ink(g);
    cells_.ForEach([&](const KEYFUNC_ITEM& cell, int index) {
      if (redraw.Draws(index)) {
        DrawCell(ink, cell, offset, IsHot(index), legend);
      }
    });
  });
}

void KeyboardPicker::DrawCell(detail::Ink& ink, const KEYFUNC_ITEM& cell, int offset, bool hot,
                              const detail::TextStyle& legend) const {
  const CPoint scroll(0, offset);
  const CRect rect = cell.rect - scroll;
  ink.Fill(rect, key_color::kFace);
  ink.Outline({rect.left + 1, rect.top + 1, rect.right, rect.bottom},
              hot ? key_color::kMarked : key_color::kOutline);
  if (hot) {
    tile::DrawCornerMark(ink, ToRectF(rect), geometry_.corner_mark, key_color::kMarked);
  }
  if (cell.keycap) {
    ink.Frame(cell.keycap, hot ? kHotKeycap : kNormalKeycap, KeycapRect(cell).TopLeft() - scroll);
  } else {
    // The legend gets 3 more on each side than the cell, so a cell 40 wide offers it 46.
    ink.Text(legend, cell.legend, LegendRect(cell) - scroll);
  }
}

}  // namespace detail

KeyFuncControl::KeyFuncControl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyboardPicker(parent, id, rect, visible, detail::kFullPicker) {}

KeyFuncControl2::KeyFuncControl2(VObject* parent, UINT id, CRect rect, int visible)
    : KeyboardPicker(parent, id, rect, visible, detail::kCompactPicker) {}

}  // namespace Vok
