#include <vok/keys/func_lists.h>
#include <vok/manager.h>

#include "controls/keys/tiles.h"
#include "core/cursor.h"
#include "core/ink.h"
#include "core/scroll_geometry.h"
#include "core/text_style.h"

namespace Vok {
namespace detail {

void FuncList::Append(const CString& text, const CString& description, int data,
                      const CString& icon_file) {
  items_.Append({text, description, data, ImageStrip::FromSkin(icon_file), CRect()});
}

void FuncList::ClearList() {
  items_.Clear();
  ++clearings_;
  Redraw();
}

void FuncList::SetCurData(int data) {
  items_.SelectFirst(&FUNC_ITEM::data, data);
  Redraw();
}

void FuncList::SetSelectItem(int index) {
  if (items_.Select(index)) {
    Redraw();
  }
}

int FuncList::TrackHover(CPoint point) {
  if (!control_.IsEnabled()) {
    return 0;
  }
  const CRect rect = control_.GetRect();
  const bool inside = rect.PtInRect(point);
  if (!inside) {
    ShowArrowPointer();
  }
  if (items_.SetHover(inside ? items_.HitTest(point - rect.TopLeft()) : kNoItem)) {
    Redraw();
  } else if (items_.Hovered()) {
    ShowHandPointer();
    return 0;
  }
  return 1;
}

int FuncList::PressHovered(CPoint point) {
  if (!control_.IsEnabled()) {
    return 0;
  }
  if (control_.GetRect().PtInRect(point) && items_.SelectHovered()) {
    Redraw();
  }
  return 1;
}

int FuncList::ClickHovered(CPoint point, WPARAM wparam, LPARAM lparam) {
  if (!control_.IsEnabled()) {
    return 0;
  }
  if (control_.GetRect().PtInRect(point) && items_.Hovered()) {
    control_.SendMessageW(NOTIFY_CLICK, wparam, lparam);
  }
  return 1;
}

Digest FuncList::Describe(int index, const FUNC_ITEM& item) const {
  return Digest(index == items_.selected(), index == items_.hover(), item.text, item.description,
                item.icon.image(), item.icon.width(), item.icon.height());
}

void FuncList::TakePlaces() {
  items_.ForEach([&](FUNC_ITEM& item, int index) { item.rect = places_[index]; });
}

namespace {

constexpr int kCaptionSize = 12;
constexpr int kIconTop = 5;

CRect GridIconRect(const FUNC_ITEM& item, const CRect& place, CSize size) {
  const CSize icon = item.icon.frame_size();
  return {place.TopLeft() + CPoint((size.cx - item.icon.width()) / 2, kIconTop), icon};
}

}  // namespace

Digest FuncList::PlanGrid(const CRect& face, const Grid& grid, const detail::TextStyle& text,
                          std::vector<ItemLook>& looks) {
  Digest settings(clearings_, face.Width(), grid.item.cx, grid.item.cy, grid.gap.cx, grid.gap.cy,
                  grid.offset, grid.caption, Manager::GetDownColor().GetValue(),
                  Manager::GetHoverColor().GetValue(), Manager::GetNormalColor().GetValue());
  text.Describe(settings);
  const detail::TextStyle caption = text.Size(kCaptionSize).Centered();
  places_.clear();
  tile::Flow flow({0, -grid.offset}, grid.item, grid.gap, face.Width() - grid.item.cx - 1);
  items_.ForEach([&](const FUNC_ITEM& item, int index) {
    const CRect place = flow.Place();
    places_.push_back(place);
    if (!tile::Shows(place, face)) {
      looks.emplace_back();
      return;
    }
    detail::Ink ink;
    DrawEntry(ink, item, index, place, grid, caption);
    looks.push_back({ink.reach(), Describe(index, item).Add(place)});
  });
  return settings;
}

void FuncList::DrawGrid(Gdiplus::Graphics& g, const ItemRedraw& redraw, const Grid& grid,
                        const detail::TextStyle& text) {
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  const detail::TextStyle caption = text.Size(kCaptionSize).Centered();
  TakePlaces();
  detail::Ink ink(g);
  items_.ForEach([&](const FUNC_ITEM& item, int index) {
    if (redraw.Draws(index)) {
      DrawEntry(ink, item, index, item.rect, grid, caption);
    }
  });
}

void FuncList::DrawEntry(detail::Ink& ink, const FUNC_ITEM& item, int index, const CRect& place,
                         const Grid& grid, const detail::TextStyle& caption) const {
  if (index == items_.selected()) {
    tile::Draw(ink, place, Manager::GetDownColor(), Manager::GetNormalColor());
  } else {
    const Gdiplus::Color color =
        index == items_.hover() ? Manager::GetHoverColor() : Manager::GetNormalColor();
    tile::Draw(ink, place, color, color);
  }
  ink.Frame(item.icon, 0, GridIconRect(item, place, grid.item).TopLeft());
  ink.Text(caption, item.text, grid.caption + place.TopLeft());
}

}  // namespace detail

using detail::Digest;
using detail::Guard;
using detail::ItemRedraw;

KeyFuncType::KeyFuncType(VObject* parent, UINT id, CRect rect, int visible, int)
    : ScrollingPanel(parent, id, rect, visible), FuncList(static_cast<VControl&>(*this)) {}

void KeyFuncType::SetAllItemHeight(int height) {
  content_height_ = height;
  Repaint();
}

void KeyFuncType::DrawControl(HDC& dc, CRect) {
  constexpr int kCaptionRise = 25;
  constexpr int kCaptionHeight = 20;
  const CRect view = ViewRect();
  const Grid grid{item_size_, gap_, ContentOffset(),
                  RectAt(0, item_size_.cy - kCaptionRise, item_size_.cx, kCaptionHeight)};
  const detail::TextStyle text(*this);
  const Guard guard(items_.lock());
  auto& looks = NewItemLooks();
  const Digest settings = PlanGrid(CRect(CPoint(), view.Size()), grid, text, looks);
  PaintItems(dc, view, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    DrawGrid(g, redraw, grid, text);
  });
}

int KeyFuncType::OnControlLButtonUp(UINT, CPoint point) {
  return ClickHovered(point, 0, items_.selected());
}

int KeyFuncType::OnControlScroll(int bar, UINT down, CPoint point) {
  ScrollingPanel::OnControlScroll(bar, down, point);
  return 1;
}

KeyFuncValue::KeyFuncValue(VObject* parent, UINT id, CRect rect, int visible, int)
    : VControlFont(parent, id, rect, L"", visible, 1, 1), FuncList(static_cast<VControl&>(*this)) {
  drag_source_ = 1;
}

void KeyFuncValue::SetControlRect(CRect rect) {
  VControlFont::SetControlRect(rect);
  Repaint();
}

void KeyFuncValue::GetCurValue(int& data, CString& text) const {
  if (const FUNC_ITEM* item = items_.Selected()) {
    data = item->data;
    text = item->text;
  }
}

HBITMAP KeyFuncValue::GetControlDropBitmap() {
  return tile::PickUpHovered(*this, items_);
}

void KeyFuncValue::DrawControl(HDC& dc, CRect) {
  static constexpr CRect kEntry(0, 0, 80, 36);
  static constexpr CSize kGap(10, 10);
  const Grid grid{kEntry.Size(), kGap, 0, kEntry};
  const detail::TextStyle text(*this);
  const Guard guard(items_.lock());
  auto& looks = NewItemLooks();
  const Digest settings = PlanGrid(CRect(CPoint(), GetRect().Size()), grid, text, looks);
  PaintItems(dc, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    DrawGrid(g, redraw, grid, text);
  });
}

int KeyFuncValue::OnControlLButtonUp(UINT, CPoint point) {
  return ClickHovered(point, 0, items_.selected());
}

namespace {

constexpr int kCardHeight = 70;
constexpr int kCardTitleSize = 20;
constexpr int kCardDescriptionSize = 14;
constexpr CPoint kCardIcon(10, 20);
constexpr CRect kCardTitle = RectAt(50, 20, 200, 20);
constexpr CPoint kCardDescription(10, 50);
constexpr Gdiplus::ARGB kCardInk = 0xFFE6E6E6;
/// By position. The last serves for all further cards.
constexpr Gdiplus::ARGB kCardTitleColors[] = {0xFFFFD836, 0xFF33D374, 0xFFFF39A1, 0xFFF1F1F1};

}  // namespace

KeyMenuFuncType::KeyMenuFuncType(VObject* parent, UINT id, CRect rect, int visible, int)
    : VControlFont(parent, id, rect, L"", visible, 1, 1), FuncList(static_cast<VControl&>(*this)) {}

void KeyMenuFuncType::DrawControl(HDC& dc, CRect) {
  const detail::TextStyle text = detail::TextStyle(*this).Align(DT_LEFT, DT_VCENTER);
  const detail::TextStyle title = text.Size(kCardTitleSize);
  const detail::TextStyle description = text.Size(kCardDescriptionSize).Color(kCardInk);
  const CSize size = GetRect().Size();
  Digest settings(clearings_, size.cx, size.cy);
  title.Describe(settings);
  description.Describe(settings);
  const Guard guard(items_.lock());
  const RowLayout rows{items_.size(), kCardHeight, 0, size};
  const auto draw = [&](detail::Ink& ink, const FUNC_ITEM& card, int index, const CRect& place) {
    if (items_.IsHot(index)) {
      ink.Outline(Inset(place, 1), kCardInk);
    }
    const CPoint corner = place.TopLeft();
    ink.Frame(card.icon, 0, corner + kCardIcon);
    const size_t rank = std::min<size_t>(index, std::size(kCardTitleColors) - 1);
    ink.Text(title.Color(kCardTitleColors[rank]), card.text, kCardTitle + corner);
    const CPoint from = corner + kCardDescription;
    ink.Text(description, card.description, CRect(from.x, from.y, place.right, place.bottom));
  };
  places_.clear();
  auto& looks = NewItemLooks();
  items_.ForEach([&](const FUNC_ITEM& card, int index) {
    const CRect place = rows.RowRect(index);
    places_.push_back(place);
    if (index >= rows.end()) {
      looks.emplace_back();
      return;
    }
    detail::Ink ink;
    draw(ink, card, index, place);
    looks.push_back({ink.reach(), Describe(index, card).Add(place)});
  });
  PaintItems(dc, settings, looks, [&](Gdiplus::Graphics& g, CRect, const ItemRedraw& redraw) {
    TakePlaces();
    detail::Ink ink(g);
    items_.ForEach([&](const FUNC_ITEM& card, int index) {
      if (redraw.Draws(index)) {
        draw(ink, card, index, card.rect);
      }
    });
  });
}

int KeyMenuFuncType::OnControlLButtonUp(UINT, CPoint point) {
  return ClickHovered(point, GetItemData(items_.hover()), 0);
}

}  // namespace Vok
