// PaintManager: repaint requests and the paint itself.
//
// The canvas and the rendered background last from one paint to the next, so a paint costs only
// the rectangle that changed: that much background is copied to the canvas, the controls that meet
// it copy their cached pictures over it, and the result goes to the screen.
#include <vok/paint_manager.h>

#include "core/background.h"
#include "core/control_tree.h"
#include "core/toast.h"

namespace Vok {
namespace {

// GDI leaves the alpha of what it draws at 0.
void MakeGdiPixelsOpaque(const detail::Surface& surface) {
  constexpr std::uint32_t kAlpha = 0xFF000000;
  for (std::uint32_t& pixel : surface.Pixels()) {
    pixel |= pixel != 0 && (pixel & kAlpha) == 0 ? kAlpha : 0;
  }
}

}  // namespace

void PaintManager::SetLayeredWindow(int layered) {
  layered_ = layered;
}

void PaintManager::SetBackMode(enumBackMode mode, int border) {
  background_->SetMode(mode, border);
}

void PaintManager::SetBackColor(COLORREF back, COLORREF border) {
  background_->SetColors(back, border);
}

int PaintManager::LoadBKImage(CString file) {
  return background_->SetImage(detail::ImageStrip::FromSkin(file));
}

int PaintManager::LoadBKImage(UINT resource_id, CString resource_type) {
  return background_->SetImage(detail::ImageStrip::FromHost(resource_id, resource_type));
}

LRESULT PaintManager::OnControlUpdate(CRect rect, int erase, VControl* control) {
  if (control) {
    const COLORREF back_color = background_->back_color();
    if (erase) {
      control->SetUpdate(0, back_color);
    }
    InvalidateRect(MarkAbove(control, rect), FALSE);
  }
  return 0;
}

CRect PaintManager::MarkAbove(const VControl* control, const CRect& rect) const {
  return children_.MarkAbove(control, rect, background_->back_color());
}

void PaintManager::InvalidateRect(CRect rect, int erase) {
  if (const HWND window = GetPaintWnd()) {
    ::InvalidateRect(window, layered_ ? nullptr : &rect, layered_ || erase);
  }
}

void PaintManager::Invalidate() {
  if (const HWND window = GetPaintWnd()) {
    ::InvalidateRect(window, nullptr, FALSE);
  }
}

int PaintManager::OnPaint() {
  const HWND window = GetPaintWnd();
  if (window && IsIconic(window)) {
    ValidateRect(window, nullptr);  // Or the message would come again without end.
    return 1;
  }
  if (!window || !GetUpdateRect(window, nullptr, FALSE)) {
    return 0;
  }
  CRect client;
  ::GetClientRect(window, &client);
  // The rectangle comes from BeginPaint, as the tick may add to it until then.
  const detail::PaintScope screen(window);
  const CRect update = layered_ ? client : CRect(screen.rect());
  if (!Compose(client, update)) {
    return 1;
  }
  if (layered_) {
    canvas_.PushTo(window);
  } else {
    canvas_.CopyTo(screen.dc(), update, update.TopLeft());
  }
  return 1;
}

bool PaintManager::Compose(const CRect& client, const CRect& update) {
  if (!canvas_.Resize(client.Size())) {
    return false;
  }
  if (background_->Refresh(client.Size())) {
    MarkAllStale();
  }
  const CRect paint = detail::ControlTree::CoverStale(children_, update);

  HDC dc = canvas_.dc();
  const detail::SavedDC saved(dc);
  IntersectClipRect(dc, paint.left, paint.top, paint.right, paint.bottom);
  background_->CopyTo(dc, paint);
  const detail::LifeWatch alive = Watch();
  DrawControl(dc, paint);
  if (!alive || !canvas_) {
    return false;
  }
  DrawCaret(dc, paint);
  if (layered_) {
    MakeGdiPixelsOpaque(canvas_);
  }
  toast_->Draw(dc, paint);
  return true;
}

void PaintManager::MarkAllStale() {
  for (const detail::ControlList* list : {&children_.areas, &children_.controls}) {
    for (VControl* control : list->Walk()) {
      control->SetUpdate(0, background_->back_color());
    }
  }
  // Also those that lie past the edges of their parents, which SetUpdate leaves.
  detail::ControlTree::MarkAllBelow(children_);
}

void PaintManager::DrawBackImage(Gdiplus::Graphics& graphics, CRect client) {
  background_->DrawImage(graphics, client);
}

void PaintManager::DrawControl(HDC& dc, CRect paint) {
  // Both walks start now, so that neither needs the manager to outlive the other.
  const detail::ControlWalk walks[] = {children_.areas.Walk(), children_.controls.Walk()};
  for (const detail::ControlWalk& walk : walks) {
    for (VControl* control : walk) {
      control->Draw(dc, paint);
    }
  }
}

}  // namespace Vok
