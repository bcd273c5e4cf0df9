#include "widgets.h"

namespace gallery {

using Vok::CRect;

Label::Label(Vok::VObject* parent, CRect rect, const wchar_t* text, int size, Gdiplus::ARGB color)
    : VControlFont(parent, 0, rect, text, TRUE, TRUE, FALSE) {
  font_size_ = size;
  text_color_ = color;
}

void Label::DrawControl(HDC& dc, CRect /*paint*/) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    constexpr int kIconGap = 8;
    if (image_) {
      image_.DrawFrame(g, 0, {0, (face.Height() - image_.height()) / 2});
      face.left += image_.frame_width() + kIconGap;
    }
    const Gdiplus::Font font(face_, font_size_, font_style_, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(text_color_);
    Gdiplus::StringFormat format(Gdiplus::StringFormatFlagsNoWrap);
    format.SetAlignment(static_cast<Gdiplus::StringAlignment>(horizontal_alignment_));
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    g.SetTextRenderingHint(text_hint_);
    g.DrawString(title_, -1, &font, Gdiplus::RectF(face.left, 0, face.Width(), face.Height()),
                 &format, &brush);
  });
}

Card::Card(Vok::VObject* parent, CRect rect)
    : VControlFont(parent, 0, rect, L"", TRUE, TRUE, FALSE) {}

void Card::DrawControl(HDC& dc, CRect /*paint*/) {
  constexpr int kCorner = 10;
  PaintCached(dc,
              [&](Gdiplus::Graphics& g, CRect face) { image_.DrawNineSlice(g, 0, face, kCorner); });
}

Block::Block(Vok::VObject* parent, CRect rect, Gdiplus::ARGB color)
    : VControl(parent, 0, rect, TRUE, TRUE, FALSE), color_(color) {}

void Block::DrawControl(HDC& dc, CRect /*paint*/) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect /*face*/) { g.Clear(color_); });
}

}  // namespace gallery
