#include <vok/basic/text.h>
#include <vok/render.h>

#include <algorithm>

#include "core/drawing.h"
#include "core/text_style.h"

namespace Vok {
namespace {

constexpr Gdiplus::ARGB kShadow = 0xFF505050;
constexpr int kIconGap = 5;
constexpr int kMarkGap = 2;

// Measure sees only ink, so spaces at the ends of a part count only between two letters.
int PartWidth(const detail::TextStyle& style, const CString& part) {
  if (CString(part).Trim() == part) {
    return style.Measure(part).cx;
  }
  return style.Measure(L"H" + part + L"H").cx - style.Measure(L"HH").cx;
}

}  // namespace

VText::VText(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible)
    : VControlFont(parent, id, rect, title, visible, 0, 1) {}

void VText::EnableTextBack(int enable, Gdiplus::Color color) {
  if (std::exchange(filled_, enable) != enable) {
    back_color_ = color;
  }
  Repaint();
}

void VText::SetMarkText(LPCWSTR mark, Gdiplus::Color color, int start) {
  SetMarkText(title_, mark, color, start);
}

void VText::SetTitleMarkText(LPCWSTR title, LPCWSTR mark, int) {
  SetMarkText(title, mark, mark_color_, mark_start_);
}

void VText::SetMarkText(LPCWSTR title, LPCWSTR mark, Gdiplus::Color color, int start) {
  const CString new_title = title;
  const CString new_mark = mark;
  if (new_title == title_ && new_mark == mark_ && color.GetValue() == mark_color_.GetValue() &&
      start == mark_start_) {
    return;
  }
  title_ = new_title;
  mark_ = new_mark;
  mark_color_ = color;
  mark_start_ = start;
  Repaint();
}

LRESULT VText::OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  OnMessage(id, code, wparam, lparam);
  return 0;
}

LRESULT VText::OnMessage(UINT id, UINT code, WPARAM, LPARAM) {
  if (id == kVerticalScrollId && code == NOTIFY_POS_CHANGING) {
    Repaint();
  }
  return 0;
}

void VText::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    if (filled_) {
      Fill(g, face, back_color_);
    }
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    if (image_) {
      image_.DrawFrame(g, 0, AtLeftMiddle(image_.frame_size(), face));
      face.left = image_.frame_width() + kIconGap;
    }
    const detail::TextStyle style =
        detail::TextStyle(*this).Hint(Gdiplus::TextRenderingHintAntiAlias);
    if (const int mark = FindMark(); mark >= 0) {
      DrawMarked(g, style, face, mark);
    } else {
      DrawPlain(g, style, face);
    }
  });
}

int VText::FindMark() const {
  const bool searchable = !mark_.IsEmpty() && mark_start_ >= 0 && mark_start_ <= title_.GetLength();
  return searchable ? title_.Find(mark_, mark_start_) : -1;
}

void VText::DrawPlain(Gdiplus::Graphics& g, const detail::TextStyle& style,
                      const CRect& layout) const {
  const UINT vertical = multi_line_ && center_lines_ ? DT_VCENTER : vertical_alignment_;
  const detail::TextStyle placed =
      style.Align(horizontal_alignment_, vertical)
          .Flags(multi_line_ ? detail::TextStyle::kWrapped : detail::TextStyle::kOneLine);
  if (shadow_) {
    placed.Color(kShadow).Draw(g, title_, Moved(layout, 1, 1));
  }
  placed.Draw(g, title_, layout);
}

void VText::DrawMarked(Gdiplus::Graphics& g, const detail::TextStyle& style, const CRect& layout,
                       int mark) const {
  const CString before = title_.Left(mark);
  const CString after = title_.Mid(mark + mark_.GetLength());
  const int mark_x = PartWidth(style, before) + kMarkGap;
  const int after_x = mark_x + PartWidth(style, mark_) + kMarkGap;

  // The three parts are aligned as one line. GDI+ pads a text at both ends, which Measure omits.
  const int width = after_x + PartWidth(style, after) + font_size_ / 2;
  const CPoint indent =
      VRender::GetOriginPoint(layout.Width(), 0, width, 0, horizontal_alignment_, DT_TOP);
  const CRect origin = RectAt(layout.left + std::max<int>(indent.x, 0), 0, 0, 0);

  const detail::TextStyle shadow = style.Color(kShadow);
  if (shadow_) {
    shadow.Draw(g, before, Moved(origin, 1, 1));
    shadow.Draw(g, mark_, Moved(origin, mark_x + 1, 1));
    shadow.Draw(g, after, Moved(origin, after_x + 1, 1));
  }
  style.Draw(g, before, origin);
  style.Color(mark_color_).Draw(g, mark_, Moved(origin, mark_x, 0));
  style.Draw(g, after, Moved(origin, after_x, 0));
}

}  // namespace Vok
