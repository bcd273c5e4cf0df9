/*
 * Paints two views for testing keys: a keyboard layout whose keys change colour with their state,
 * and a strip of pressed keys that fade out after release. The layout view first measures every
 * key and digests its look, then paints the keys that the resulting redraw asks for. The strip
 * gives a new cell full alpha, lowers it slightly on release, and leaves the rest to the timer,
 * which fades, erases and repaints. Both views keep their keys in a list with its own lock, which
 * is held wherever an index or reference into the list must stay valid over several steps.
 */
#include <vok/keys/key_test_views.h>
#include <vok/manager.h>
#include <vok/render.h>

#include "controls/keys/key_colors.h"
#include "controls/keys/tiles.h"
#include "core/drawing.h"
#include "core/ink.h"
#include "core/shapes.h"
#include "core/text_style.h"

namespace Vok {
namespace {

using namespace key_color;

constexpr int kFrameMargin = 60;
constexpr float kKeyboardCornerDivisor = 20;
constexpr float kKeyboardFramePen = 2;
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

/// The rounded frame around the layout, which belongs to no key.
void DrawKeyboardFrame(detail::Ink& ink, const CRect& frame) {
  ink.RoundedInProportion(frame, kKeyboardCornerDivisor, kOutline, kKeyboardFramePen, false,
                          kOutline);
}

/// Whether the redraw meets anything that the keyboard's frame touches. Drawn again over a change
/// that holds none of its line, the frame draws nothing there.
bool MeetsKeyboardFrame(const detail::ItemRedraw& redraw, const CRect& frame) {
  // An Ink made without a Graphics goes through the same drawing calls just to collect their
  // reach. Measuring and painting share one function, so a change to the frame's shape or pen
  // alters both together.
  detail::Ink measure;
  DrawKeyboardFrame(measure, frame);
  return redraw.Meets(measure.reach());
}

detail::TextStyle LegendStyle(const VControlFont& control, int size) {
  return detail::TextStyle(control).Size(size).Hint(Gdiplus::TextRenderingHintAntiAlias).Centered();
}

/// A key's box, with a corner `mark` if asked, and a grey bar of `bar` pixels from its top. The
/// outline lies a pixel inside the box on the left and top and stands out of it on the right and
/// bottom.
void DrawKeyBox(detail::Ink& ink, const Gdiplus::RectF& box, Gdiplus::Color border,
                Gdiplus::Color fill, bool mark, int bar) {
  Gdiplus::SolidBrush brush(fill);
  ink.FillRectangle(box, brush);
  if (bar > 0) {
    // The bar goes over the fill but under the outline, so the border stays unbroken where the two
    // meet.
    brush.SetColor(kTravelBar);
    ink.FillRectangle({box.X, box.Y, box.Width, static_cast<float>(bar)}, brush);
  }
  const Gdiplus::Pen pen(border, 2);
  ink.DrawRectangle({box.X + 2, box.Y + 2, box.Width - 2, box.Height - 2}, pen);
  if (mark) {
    tile::DrawCornerMark(ink, box, kCornerMark, border);
  }
}

/// A key at `rect`, in the look of its state.
void DrawKey(detail::Ink& ink, const TEST_KEY_INFO& key, const CRect& rect,
             const detail::TextStyle& legend) {
  // A state other than red or green falls back to the plain outline. The comparison with kOutline
  // below then decides the corner mark, so both state colours have to differ from kOutline.
  const Gdiplus::ARGB border = key.state == kRedState     ? kRed
                               : key.state == kGreenState ? kGreen
                                                          : kOutline;
  DrawKeyBox(ink, ToRectF(rect), border, kFace, border != kOutline, 0);
  // An image takes the place of the name. The name is drawn one pixel right and five down from the
  // key's rectangle, and the image is centred in it.
  if (key.image) {
    ink.Frame(key.image, 0, AtCenter(key.image.frame_size(), rect));
  } else {
    ink.Text(legend, key.name, Moved(rect, 1, 5));
  }
}

}  // namespace

KeyboardTestCtrl::KeyboardTestCtrl(VObject* parent, UINT id, CRect rect, int visible)
    : KeyLayoutPanel(parent, id, rect, visible) {}

int KeyboardTestCtrl::AddKeyItem(CString name, int code, CString image_file, CRect rect) {
  // The size before the append becomes the new key's index, so the third key gets 2. The same
  // number is returned to the caller.
  return keys_.Append({keys_.size(), code, name, detail::ImageStrip::FromSkin(image_file), 0, rect})
      .index;
}

void KeyboardTestCtrl::SetKeyState(int code, int state) {
  {
    // One lock covers both the search and the write, so the index found cannot go stale between
    // them. The block ends before Repaint, which therefore runs without this guard.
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
  ForgetItems();  // New keys may take the addresses of the images of the old ones.
  Repaint();
}

void KeyboardTestCtrl::DrawControl(HDC& dc, CRect) {
  // The lock spans the measuring pass and the painting pass. Both walk the same list in the same
  // order, and this is what lets redraw.Draws(index) refer to the look pushed for that key.
  const detail::Guard guard(keys_.lock());
  const detail::TextStyle legend = LegendStyle(*this, 10);
  // Settings holds what all keys share, the layout size and the legend style, while each key's own
  // digest holds the rest.
  detail::Digest settings(layout_size().cx, layout_size().cy);
  legend.Describe(settings);
  auto& looks = NewItemLooks();
  keys_.ForEach([&](const TEST_KEY_INFO& key, int) {
    const CRect rect = GetRealRect(key.rect);
    detail::Ink ink;
    DrawKey(ink, key, rect, legend);
    // The digest has to name everything DrawKey reads from the key. A property left out could
    // change without the key being seen as different, and its old picture would stay. The image
    // enters by its address and size, not by its pixels.
    looks.push_back({ink.reach(), detail::Digest(key.state, key.name, key.image.image(),
                                                 key.image.width(), key.image.height(), rect)});
  });
  PaintItems(dc, settings, looks,
             [&](Gdiplus::Graphics& g, CRect face, const detail::ItemRedraw& redraw) {
               g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
               const int width = layout_size().cx + kFrameMargin;
               // The frame is 60 pixels wider than the layout and centred. A layout of 800 in a
               // face of 900 gives a width of 860 and a left edge of 20. It is painted before the
               // keys, so they lie over it.
               const CRect frame = RectAt((face.Width() - width) / 2, 3, width, face.Height() - 6);
               detail::Ink ink(g);
               if (MeetsKeyboardFrame(redraw, frame)) {
                 DrawKeyboardFrame(ink, frame);
               }
               keys_.ForEach([&](const TEST_KEY_INFO& key, int index) {
                 if (redraw.Draws(index)) {
                   DrawKey(ink, key, GetRealRect(key.rect), legend);
                 }
               });
             });
}

void KeyboardTestCtrl::DrawRectange(Gdiplus::Graphics& g, float x, float y, float width,
                                    float height, Gdiplus::Color border, Gdiplus::Color fill,
                                    bool mark, int bar) {
  detail::Ink ink(g);
  DrawKeyBox(ink, {x, y, width, height}, border, fill, mark, bar);
}

CKeyTestCtrl::CKeyTestCtrl(VObject* parent, UINT id, CRect rect, int visible, int enabled)
    : VControlFont(parent, id, rect, L"", visible, enabled, 1) {
  // OnControlTimer returns 0 while running_ is zero, so without this the cells would not fade.
  running_ = 1;
}

void CKeyTestCtrl::AddKey(CString name, int id) {
  // The cell starts at the held alpha with an empty rectangle, which DrawControl fills in once it
  // places the cell.
  cells_.Append({name, id, kHeldAlpha, {}});
  Repaint();
}

void CKeyTestCtrl::RemoveKey(int id) {
  // The cell is not erased here. Setting 251 in place of 255 marks it as released, and Fade takes
  // over from there. Cells already fading are passed over, so a key pressed again while its old
  // cell fades has the new one released.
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
  // The count is taken before anything is erased, so the tick that removes the last cell still
  // returns true and its disappearance gets painted.
  const int count = cells_.size();
  for (int index = 0; index < count; ++index) {
    int& alpha = cells_.At(index)->alpha;
    // Held cells are skipped by the exact value 255. A released one goes 251, 246 and so on to 51
    // after 40 ticks, and the 41st brings it to 46, below 50, and erases it. The loop must stop
    // there, because count and the reference are no longer valid.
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

    const detail::TextStyle legend =
        LegendStyle(*this, 12).Style(Gdiplus::FontStyleRegular).Flags(0);
    const detail::Guard guard(cells_.lock());
    CPoint at(kCellGap, kCellGap);
    // The walk goes backwards, so the newest key comes first at the top left and older ones move
    // along.
    for (int index = cells_.size() - 1; index >= 0; --index) {
      KEY_TEST_ITEM& cell = *cells_.At(index);
      cell.rect = CRect(at, CSize(kCellSize, kCellSize));
      const Gdiplus::RectF box = ToRectF(cell.rect);
      DrawRectange(g, box.X, box.Y, box.Width, box.Height,
                   WithAlpha(Manager::GetDownColor(), cell.alpha), WithAlpha(kFace, cell.alpha));
      legend.Draw(g, cell.name, box);

      at.x += kCellSize + kCellGap;
      // A cell is placed only if it fits whole. In a face 200 wide the cells start at 10, 56, 102
      // and 148; the next, at 194, exceeds 164 and wraps. When the next row would not fit in
      // height, the remaining older cells are left undrawn and keep their previous rectangles.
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
