#include <vok/keys/key_test_views.h>
#include <vok/manager.h>
#include <vok/render.h>

#include "controls/keys/key_colors.h"
#include "controls/keys/tiles.h"
#include "core/drawing.h"
#include "core/shapes.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using namespace key_color;

constexpr int kFrameMargin = 60;
constexpr float kKeyboardCornerDivisor = 20;
constexpr float kCornerMark = 10;
constexpr int kRedState = 1;
constexpr int kGreenState = 2;

constexpr float kStripCornerDivisor = 6;
constexpr int kCellSize = 36;
constexpr int kCellGap = 10;
constexpr int kHeldAlpha = 255;
constexpr int kReleasedAlpha = 251;
constexpr int kFadeStep = 5;
constexpr int kFaintestAlpha = 50;

void DrawFrame(Gdiplus::Graphics& g, const CRect& rect, float divisor, Gdiplus::Color color,
               float pen_width) {
  DrawRoundedInProportion(g, rect, divisor, color, pen_width, false, color);
}

TextStyle LegendStyle(const VControlFont& control, int size) {
  return TextStyle(control).Size(size).Hint(Gdiplus::TextRenderingHintAntiAlias).Centered();
}

}  // namespace

KeyboardTestCtrl::KeyboardTestCtrl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyLayoutPanel(parent, id, rect, visible) {}

int KeyboardTestCtrl::AddKeyItem(CString name, int code, CString image_file, CRect rect) {
  return keys_.Append({keys_.size(), code, name, detail::ImageStrip::FromSkin(image_file), 0, rect})
      .index;
}

void KeyboardTestCtrl::SetKeyState(int code, int state) {
  {
    const detail::Guard guard(keys_.lock());
    keys_.Set(keys_.Find(&TEST_KEY_INFO::key_code, code), &TEST_KEY_INFO::state, state);
  }
  Repaint();
}

void KeyboardTestCtrl::ResetKeyState() {
  keys_.ForEach([](TEST_KEY_INFO& key, int) { key.state = 0; });
  Repaint();
}

void KeyboardTestCtrl::ClearItem() {
  keys_.Clear();
  Repaint();
}

void KeyboardTestCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const int width = layout_size().cx + kFrameMargin;
    DrawFrame(g, RectAt((face.Width() - width) / 2, 3, width, face.Height() - 6),
              kKeyboardCornerDivisor, kOutline, 2);

    const TextStyle legend = LegendStyle(*this, 10);
    keys_.ForEach([&](const TEST_KEY_INFO& key, int) {
      const CRect rect = GetRealRect(key.rect);
      const Gdiplus::RectF box = ToRectF(rect);
      const Gdiplus::ARGB border = key.state == kRedState     ? kRed
                                   : key.state == kGreenState ? kGreen
                                                              : kOutline;
      DrawRectange(g, box.X, box.Y, box.Width, box.Height, border, kFace, border != kOutline, 0);
      if (key.image) {
        key.image.DrawFrame(g, 0, AtCenter(key.image.frame_size(), rect));
      } else {
        legend.Draw(g, key.name, Moved(rect, 1, 5));
      }
    });
  });
}

void KeyboardTestCtrl::DrawRectange(Gdiplus::Graphics& g, float x, float y, float width,
                                    float height, Gdiplus::Color border, Gdiplus::Color fill,
                                    bool mark, int bar) {
  Gdiplus::SolidBrush brush(fill);
  g.FillRectangle(&brush, x, y, width, height);
  if (bar > 0) {
    brush.SetColor(kTravelBar);
    g.FillRectangle(&brush, x, y, width, static_cast<float>(bar));
  }
  const Gdiplus::Pen pen(border, 2);
  g.DrawRectangle(&pen, x + 2, y + 2, width - 2, height - 2);
  if (mark) {
    tile::DrawCornerMark(g, {x, y, width, height}, kCornerMark, border);
  }
}

CKeyTestCtrl::CKeyTestCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  running_ = 1;
}

void CKeyTestCtrl::AddKey(CString name, int id) {
  cells_.Append({name, id, kHeldAlpha, {}});
  Repaint();
}

void CKeyTestCtrl::RemoveKey(int id) {
  const detail::Guard guard(cells_.lock());
  const int held = cells_.Find(
      [&](const KEY_TEST_ITEM& cell) { return cell.id == id && cell.alpha == kHeldAlpha; });
  cells_.Set(held, &KEY_TEST_ITEM::alpha, kReleasedAlpha);
}

void CKeyTestCtrl::ClearList() {
  cells_.Clear();
  Repaint();
}

int CKeyTestCtrl::OnControlTimer() {
  if (!running_ || !visible_) {
    return 0;
  }
  if (Fade()) {
    Repaint();
  }
  return 1;
}

// Returns whether there were any cells. At most one goes in a tick, and the newer ones then wait.
bool CKeyTestCtrl::Fade() {
  const detail::Guard guard(cells_.lock());
  const int count = cells_.size();
  for (int index = 0; index < count; ++index) {
    int& alpha = cells_.At(index)->alpha;
    if (alpha != kHeldAlpha && (alpha -= kFadeStep) < kFaintestAlpha) {
      cells_.Erase(index);
      break;
    }
  }
  return count > 0;
}

void CKeyTestCtrl::DrawControl(HDC& dc, CRect) {
  PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    DrawFrame(g, Inset(face, 1), kStripCornerDivisor, Manager::GetDownColor(), 1);

    const TextStyle legend = LegendStyle(*this, 12).Style(Gdiplus::FontStyleRegular).Flags(0);
    const detail::Guard guard(cells_.lock());
    CPoint at(kCellGap, kCellGap);
    for (int index = cells_.size() - 1; index >= 0; --index) {
      KEY_TEST_ITEM& cell = *cells_.At(index);
      cell.rect = CRect(at, CSize(kCellSize, kCellSize));
      const Gdiplus::RectF box = ToRectF(cell.rect);
      DrawRectange(g, box.X, box.Y, box.Width, box.Height,
                   WithAlpha(Manager::GetDownColor(), cell.alpha), WithAlpha(kFace, cell.alpha));
      legend.Draw(g, cell.name, box);

      at.x += kCellSize + kCellGap;
      if (at.x > face.Width() - kCellSize) {
        at = CPoint(kCellGap, at.y + kCellSize + kCellGap);
        if (at.y > face.Height() - kCellSize) {
          break;
        }
      }
    }
  });
}

void CKeyTestCtrl::DrawRectange(Gdiplus::Graphics& g, float x, float y, float width, float height,
                                Gdiplus::Color border, Gdiplus::Color fill) {
  VRender::DrawRectange(g, x, y, width, height, border, fill);
}

}  // namespace Vok
