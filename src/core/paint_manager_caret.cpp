// PaintManager: the caret that it draws for a rich edit in a layered window.
#include <vok/paint_manager.h>
#include <vok/render.h>
#include <vok/text/rich_edit.h>

#include "core/drawing.h"

namespace Vok {
namespace {

constexpr BYTE kCaretAlpha = 0xFE;

}  // namespace

int PaintManager::CreateCaret(HBITMAP bitmap, int width, int height) {
  // Without a window no system caret is made, yet the rectangle below still takes the new size.
  if (const HWND window = GetPaintWnd()) {
    ::CreateCaret(window, bitmap, width, height);
  }
  // A width of 0 asks for the thinnest caret.
  caret_rect_ = CRect(caret_rect_.TopLeft(), CSize(std::max(width, 1), height));
  return 1;
}

int PaintManager::ShowCaret(int show) {
  const HWND window = GetPaintWnd();
  // The exchange stores the new state even when there is no window. A repeated call ends here too,
  // so it neither restarts the blink timer nor lights a caret that is in its dark phase.
  if (std::exchange(caret_shown_, show != 0) == (show != 0) || !window) {
    return 1;
  }
  if (show) {
    ::SetTimer(window, TIMER_CARET_BLINK, GetCaretBlinkTime(), nullptr);
  } else {
    ::KillTimer(window, TIMER_CARET_BLINK);
  }
  LightCaret(show != 0);
  return 1;
}

int PaintManager::SetCaretPos(VRichEdit* owner, int x, int y) {
  if (!::SetCaretPos(x, y)) {
    return 0;
  }
  caret_owner_ = owner;
  // Invalidated once at the old place, to wipe the drawn caret, and once more after the move, to
  // draw it at the new one.
  InvalidateRect(caret_rect_, FALSE);
  caret_rect_.MoveToXY(x, y);
  InvalidateRect(caret_rect_, FALSE);
  return 1;
}

VRichEdit* PaintManager::GetCurrentCaretObject() const {
  return static_cast<VRichEdit*>(caret_owner_.get());
}

void PaintManager::DrawCaret(HDC dc, const CRect& paint) {
  if (!caret_shown_) {
    return;
  }
  const VRichEdit* owner = GetCurrentCaretObject();
  // The owner is tested at each paint while the caret is shown, so an edit that has gone, lost the
  // focus or been hidden need not report it. ShowCaret(0) also stops the blink timer.
  if (!owner || !owner->IsFocused() || !owner->IsParentVisible() || GetFocus() != window_) {
    ShowCaret(0);
  } else if (caret_lit_) {
    VRender::DrawColor(dc, caret_rect_ & paint,
                       WithAlpha(Opaque(owner->GetTextColor()), kCaretAlpha).GetValue());
  }
}

void PaintManager::LightCaret(bool lit) {
  if (std::exchange(caret_lit_, lit) != lit) {
    InvalidateRect(caret_rect_, FALSE);
  }
}

}  // namespace Vok
