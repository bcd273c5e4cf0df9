#include <vok/keys/key_func_control.h>

#include "controls/keys/picker_layout.h"
#include "controls/keys/tiles.h"
#include "core/text_style.h"

namespace Vok {
namespace detail {
namespace {

constexpr int kBottomMargin = 10;
constexpr int kLegendOverhang = 3;

enum KeycapFrame { kNormalKeycap, kHotKeycap, kKeycapFrames };

ImageStrip LoadKeycap(const PlacedKey& key) {
  if (key.modifier != 0) {
    return {};
  }
  CString file;
  file.Format(L"character\\key_0x%x.png", key.code);
  return ImageStrip::FromSkin(file, kKeycapFrames);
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
    content_height_ = key.rect.bottom + kBottomMargin;
  });
  UpdateScrollBar();
}

// The indexes outlast the cells, so that loading the keycaps anew loses nothing.
void KeyboardPicker::ClearItems() {
  const int hover = cells_.hover();
  const int pressed = cells_.selected();
  cells_.Clear();
  cells_.SetHover(hover);
  cells_.Select(pressed);
}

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
  checked_ = cells_.Find([&](const KEYFUNC_ITEM& cell) {
    return cell.code == code && cell.modifier == modifier && cell.extra == extra;
  });
  Repaint();
}

HBITMAP KeyboardPicker::GetControlDropBitmap() {
  const KEYFUNC_ITEM* cell = cells_.Hovered();
  return enabled_ && cell ? CellPicture(Moved(cell->rect, 0, -ContentOffset())) : nullptr;
}

int KeyboardPicker::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  const int hit =
      Contains(point) ? cells_.HitTest(ToLocal(point) + CPoint(0, ContentOffset())) : kNoItem;
  if (cells_.SetHover(hit)) {
    Repaint();
    return 0;
  }
  return hit != kNoItem;
}

int KeyboardPicker::OnControlLButtonDown(UINT, CPoint point) {
  if (!enabled_) {
    return 1;
  }
  if (Contains(point)) {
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
    cells_.Select(cells_.Hovered() ? cells_.hover() : kNoItem);
    Notify(NOTIFY_CLICK, cells_.selected());
  }
  Repaint();
  return 0;
}

void KeyboardPicker::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(geometry_.smoothing);
    const TextStyle legend = TextStyle(*this).Centered();
    const int offset = ContentOffset();
    cells_.ForEach([&](const KEYFUNC_ITEM& cell, int index) {
      const CRect rect = Moved(cell.rect, 0, -offset);
      if (!tile::Shows(rect, face)) {
        return;
      }
      const bool hot = index == checked_ || index == cells_.hover();
      Fill(g, rect, key_color::kFace);
      Outline(g, {rect.left + 1, rect.top + 1, rect.right, rect.bottom},
              hot ? tile::kHot : key_color::kOutline);
      if (hot) {
        tile::DrawCornerMark(g, ToRectF(rect), geometry_.corner_mark, tile::kHot);
      }
      if (cell.keycap) {
        const CSize spare = rect.Size() - cell.keycap.frame_size();
        cell.keycap.DrawFrame(g, hot ? kHotKeycap : kNormalKeycap,
                              rect.TopLeft() + CPoint(spare.cx / 2, spare.cy / 2));
      } else {
        CRect room = rect;
        room.InflateRect(kLegendOverhang, 0);
        legend.Draw(g, cell.legend, room);
      }
    });
  });
}

}  // namespace detail

KeyFuncControl::KeyFuncControl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyboardPicker(parent, id, rect, visible, detail::kFullPicker) {}

KeyFuncControl2::KeyFuncControl2(VObject* parent, UINT id, CRect rect, int visible)
    : KeyboardPicker(parent, id, rect, visible, detail::kCompactPicker) {}

}  // namespace Vok
