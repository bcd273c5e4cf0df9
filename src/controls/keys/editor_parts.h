// What the editors of advanced keys and their lists share: the box around a key, and hovering.
#pragma once

#include <vok/detail/item_list.h>

#include "controls/keys/key_colors.h"
#include "core/cursor.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/text_style.h"

namespace Vok::editor {

struct Box {
  void Draw(detail::Ink& ink, const CRect& rect) const {
    if (fill != kUnfilled) {
      ink.FillRounded(rect, radius, fill);
    }
    ink.OutlineRounded(rect, radius, outline, outline_width);
  }

  void Draw(detail::Ink& ink, const CRect& rect, const detail::TextStyle& style,
            const CString& text) const {
    Draw(ink, rect);
    ink.Text(style, text, rect);
  }

  void Draw(Gdiplus::Graphics& g, const CRect& rect, const detail::TextStyle& style,
            const CString& text) const {
    detail::Ink ink(g);
    Draw(ink, rect, style, text);
  }

  static constexpr Gdiplus::ARGB kUnfilled = 0;

  Gdiplus::ARGB fill;
  Gdiplus::ARGB outline;
  float outline_width = 1;
  float radius = 6;
};

constexpr Gdiplus::ARGB kHotOutline = 0xFF3F4440;
constexpr Box kSlot{0xFFF7F7F7, key_color::kOutline};
constexpr Box kHotSlot{kSlot.fill, kHotOutline, 2};

/// How many of a binding's texts count: all four, the first two, or the first.
enum BindingType { kAllTexts = 1, kTwoTexts = 3, kOneText = 5 };

/// The frames of the strip of action icons.
enum ActionFrame { kFirstAction, kSecondAction, kActionFrames };

/// The selected index of a list that was emptied.
constexpr int kCleared = -2;

inline detail::TextStyle BoxText(
    const VControlFont& control,
    Gdiplus::TextRenderingHint hint = Gdiplus::TextRenderingHintAntiAlias) {
  return detail::TextStyle(control).Style(Gdiplus::FontStyleRegular).Hint(hint).Centered();
}

enum class Hover { kStayed, kChanged, kStillNone };

/// Hovers `hit`, the item under the pointer. The hand appears with the second move over an item.
template <class Item>
Hover FollowPointer(detail::ItemList<Item>& items, bool inside, int hit) {
  if (inside && items.Hovered() && hit == items.hover()) {
    ShowHandPointer();
    return Hover::kStayed;
  }
  if (!inside || items.Hovered()) {
    ShowArrowPointer();
  }
  return items.SetHover(inside ? hit : detail::kNoItem) ? Hover::kChanged : Hover::kStillNone;
}

}  // namespace Vok::editor
