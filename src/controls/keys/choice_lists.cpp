#include <vok/keys/choice_lists.h>

#include "controls/keys/key_colors.h"
#include "controls/keys/tiles.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using detail::Digest;

constexpr Gdiplus::ARGB kUnmarkedText = 0xFF808788;
constexpr int kNoValue = -1;

/// The look of a value's tile.
void DrawTile(detail::Ink& ink, const Gdiplus::RectF& box, Gdiplus::Color border,
              Gdiplus::Color fill, bool corner) {
  constexpr float kCornerMark = 15;
  const Gdiplus::SolidBrush brush(fill);
  ink.FillRectangle(box, brush);
  const Gdiplus::Pen pen(border);
  ink.DrawRectangle(Gdiplus::RectF(box.X + 1, box.Y + 1, box.Width - 2, box.Height - 2), pen);
  if (corner) {
    tile::DrawCornerMark(ink, box, kCornerMark, border);
  }
}

}  // namespace

namespace detail {

ChoiceList::ChoiceList(VObject* parent, UINT id, CRect rect, int visible, int enabled, int selected)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  items_.Select(selected);
}

int ChoiceList::Add(Choice choice) {
  items_.Append(std::move(choice));
  return items_.size() - 1;
}

void ChoiceList::ClearAllItems() {
  items_.Clear();
  items_.Select(0);
  Repaint();
}

void ChoiceList::SetItemText(int index, CString text) {
  items_.Set(index, &Choice::text, text);
  Repaint();
}

void ChoiceList::SelectValue(int value) {
  items_.SelectFirst(&Choice::value, value);
  Repaint();
}

int ChoiceList::OnControlMouseMove(UINT, CPoint point) {
  if (!enabled_) {
    return 0;
  }
  if (items_.SetHover(items_.HitTest(ToLocal(point)))) {
    Repaint();
    return 1;
  }
  return items_.Hovered() != nullptr;
}

int ChoiceList::OnControlLButtonDown(UINT, CPoint) {
  return 1;
}

int ChoiceList::OnControlLButtonUp(UINT, CPoint point) {
  const int before = items_.selected();
  if (enabled_ && Contains(point) && items_.SelectHovered()) {
    NotifyChoice(point);
  }
  if (items_.selected() == before) {
    return 0;
  }
  Repaint();
  return 1;
}

void ChoiceList::NotifyChoice(CPoint) {
  Notify(NOTIFY_CLICK, items_.selected());
}

void ChoiceList::PaintChoices(HDC dc, const Digest& settings, bool smooth, const PlaceChoice& place,
                              const DrawChoice& draw) {
  const Guard guard(items_.lock());
  placed_.clear();
  auto& looks = NewItemLooks();
  items_.ForEach([&](const Choice& choice, int index) {
    const Placement& at = placed_.emplace_back(place(choice, index));
    detail::Ink ink;
    if (at.shown) {
      draw(ink, choice, at.rect, items_.IsHot(index));
    }
    looks.push_back({ink.reach(), Digest(at.rect, at.shown, items_.IsHot(index), choice.text)});
  });
  PaintItems(dc, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    if (smooth) {
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    }
    detail::Ink ink(g);
    items_.ForEach([&](Choice& choice, int index) {
      const Placement& at = placed_[index];
      choice.rect = at.rect;
      if (redraw.Draws(index)) {
        draw(ink, choice, at.rect, items_.IsHot(index));
      }
    });
  });
}

ChoiceList::PlaceChoice ChoiceList::Rows(int row_height) const {
  const RowLayout rows{items_.size(), row_height, 0, GetRect().Size()};
  return [rows](const Choice&, int index) {
    return Placement{rows.RowRect(index), index < rows.end()};
  };
}

}  // namespace detail

KeyTypeTab::KeyTypeTab(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ChoiceList(parent, id, rect, visible, enabled, 0) {}

void KeyTypeTab::SetSelectKeyType(int index) {
  items_.Select(index);
  Repaint();
}

void KeyTypeTab::DrawControl(HDC& dc, CRect) {
  constexpr int kRowHeight = 36;
  const detail::TextStyle text = detail::TextStyle(*this).Centered();
  const detail::TextStyle unmarked = text.Color(kUnmarkedText);
  Digest settings;
  text.Describe(settings);
  PaintChoices(dc, settings, true, Rows(kRowHeight),
               [&](detail::Ink& ink, const Choice& tab, const CRect& row, bool marked) {
                 if (marked) {
                   tile::Draw(ink, Inset(row, 1), tile::kBar, key_color::kFace);
                 }
                 ink.Text(marked ? text : unmarked, tab.text, row);
               });
}

KeyValueList::KeyValueList(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ChoiceList(parent, id, rect, visible, enabled, detail::kNoItem) {
  constexpr int kFontSize = 12;
  font_size_ = kFontSize;
  drag_source_ = 1;
}

int KeyValueList::AddKeyInfo(int value, CString name, CString image) {
  return Add({name, value, detail::ImageStrip::FromSkin(image)});
}

void KeyValueList::SetSelectKeyValue(int value) {
  if (value != kNoValue) {
    return SelectValue(value);
  }
  items_.Select(detail::kNoItem);
  Repaint();
}

unsigned long KeyValueList::GetSelectKeyValue(CString& name) const {
  int value = kNoValue;
  GetCurValue(value, name);
  return static_cast<unsigned long>(value);
}

void KeyValueList::GetCurValue(int& value, CString& name) const {
  if (const Choice* choice = items_.Selected()) {
    value = choice->value;
    name = choice->text;
  }
}

HBITMAP KeyValueList::GetControlDropBitmap() {
  const int before = items_.selected();
  const HBITMAP picture = tile::PickUpHovered(*this, items_);
  selection_unshown_ |= items_.Has(before) && items_.selected() != before;
  return picture;
}

// Every press might start a drag, and so has moved the selection before the click can.
int KeyValueList::OnControlLButtonUp(UINT flags, CPoint point) {
  if (std::exchange(selection_unshown_, false)) {
    Repaint();
  }
  return ChoiceList::OnControlLButtonUp(flags, point);
}

void KeyValueList::DrawRectange(Gdiplus::Graphics& g, float x, float y, float width, float height,
                                Gdiplus::Color border, Gdiplus::Color fill, bool corner) {
  detail::Ink ink(g);
  DrawTile(ink, {x, y, width, height}, border, fill, corner);
}

void KeyValueList::DrawControl(HDC& dc, CRect) {
  constexpr int kSide = 60;
  constexpr int kGap = 5;
  constexpr int kTextMargin = 2;
  const detail::TextStyle text =
      detail::TextStyle(*this)
          .Size(font_size_ - 1)
          .Centered()
          .Flags(Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsLineLimit);
  Digest settings;
  text.Describe(settings);
  const CRect face(CPoint(), GetRect().Size());
  tile::Flow flow({}, {kSide, kSide}, {kGap, kGap}, face.Width() - kSide - kGap);
  PaintChoices(
      dc, settings, false,
      [&](const Choice& choice, int) {
        const CRect rect = flow.Place();
        if (choice.text == L"Reset") {
          flow.BreakRow();
        }
        return Placement{rect, tile::Shows(rect, face)};
      },
      [&](detail::Ink& ink, const Choice& choice, const CRect& tile, bool marked) {
        DrawTile(ink, ToRectF(RectAt(tile.left, tile.top, kSide, kSide)),
                 marked ? key_color::kMarked : key_color::kOutline, key_color::kFace, marked);
        ink.Text(text, choice.text,
                 CRect(tile.left + kTextMargin, tile.top, tile.right - kTextMargin, tile.bottom));
      });
}

KeyLayerCtrl::KeyLayerCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : ChoiceList(parent, id, rect, visible, enabled, 0) {}

int KeyLayerCtrl::GetSelectKeyLayerID() const {
  const Choice* layer = items_.Selected();
  return layer ? layer->value : kNoValue;
}

void KeyLayerCtrl::NotifyChoice(CPoint point) {
  const Choice& layer = *items_.Selected();
  if (layer.rect.PtInRect(ToLocal(point))) {
    Notify(NOTIFY_CLICK, items_.selected(), layer.value);
  }
}

void KeyLayerCtrl::DrawControl(HDC& dc, CRect) {
  constexpr int kRowHeight = 28;
  constexpr int kIndent = 15;
  static constexpr CRect kMark = RectAt(0, 5, 5, 18);
  const detail::TextStyle text = detail::TextStyle(*this).Align(DT_LEFT, DT_VCENTER);
  const detail::TextStyle unmarked = text.Color(kUnmarkedText);
  Digest settings;
  text.Describe(settings);
  PaintChoices(dc, settings, false, Rows(kRowHeight),
               [&](detail::Ink& ink, const Choice& layer, const CRect& row, bool marked) {
                 ink.Text(marked ? text : unmarked, layer.text,
                          CRect(kIndent, row.top, row.right, row.bottom));
                 if (marked) {
                   ink.Fill(kMark + row.TopLeft(), text_color_);
                 }
               });
}

}  // namespace Vok
