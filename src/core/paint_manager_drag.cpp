// PaintManager: its window as the source and as the target of a drag.
#include <vok/paint_manager.h>

#include <cstdlib>

#include "core/background.h"
#include "core/drag_transfer.h"
#include "core/drawing.h"

namespace Vok {

int PaintManager::InitDragDrop() {
  const HWND window = GetPaintWnd();
  SetTargetWnd(window);
  if (!window || !RegisterDropWindow(window)) {
    return 0;
  }
  for (const FORMATETC& format : AcceptedDropFormats()) {
    AddSuportedFormat(format);
  }
  return 1;
}

void PaintManager::OnDragOver(POINTL screen_point) {
  PostMessageW(WM_CONTROLDRAGOVER, 0, MAKELPARAM(screen_point.x, screen_point.y));
}

bool PaintManager::OnDrop(FORMATETC* format, STGMEDIUM& medium, DWORD*) {
  return !format || DeliverDrop(GetPaintWnd(), *format, medium);
}

HBITMAP PaintManager::GetDropBitmap(VControl* control, const CRect& part, COLORREF) {
  if (!control) {
    return nullptr;
  }
  const CRect rect = control->GetRect();
  const detail::Surface scene(CSize(rect.right, rect.bottom));
  detail::Surface picture(part.Size());
  if (!scene || !picture) {
    return nullptr;
  }
  const bool was_stale = !control->GetUpdate();
  HDC dc = scene.dc();
  background_->CopyTo(dc, rect);
  control->Draw(dc, rect);
  if (was_stale) {
    // It has just cached a backdrop without the controls beneath it.
    control->SetUpdate(0, 0);
  }
  picture.CopyFrom(dc, Moved(part, rect.left, rect.top));
  return picture.TakeBitmap().release();
}

void PaintManager::ArmDrag(VControl& source) {
  if (source.IsDragDrop() && source.IsEnabled()) {
    drag_picture_.reset(source.GetDropBitmap());
    drag_armed_ = drag_picture_ != nullptr;
  }
}

bool PaintManager::StartDrag(CPoint point) {
  // A jump along both axes does not start the drag; the next, smaller move does.
  constexpr int kJump = 3;
  const CPoint last = std::exchange(last_drag_point_, point);
  if (std::abs(point.x - last.x) >= kJump && std::abs(point.y - last.y) >= kJump) {
    return false;
  }
  const detail::LifeWatch alive = Watch();
  drag_armed_ = captured_ = false;
  DragPicture(GetPaintWnd(), drag_picture_.get());
  if (alive) {
    left_pressed_ = false;
  }
  return true;
}

}  // namespace Vok
