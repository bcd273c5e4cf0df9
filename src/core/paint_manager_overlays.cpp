// PaintManager: what it shows over and around its window: toast, tooltip, balloon and shadow.
#include <vok/manager.h>
#include <vok/paint_manager.h>

#include "core/popup_style.h"
#include "core/toast.h"
#include "core/tooltip.h"

namespace Vok {

void PaintManager::SetMessage(CString text, CRect rect, MsgLevel) {
  toast_->ShowMessage(text, rect);
}

void PaintManager::SetProgress(int percent, CString text, CRect rect) {
  toast_->ShowProgress(percent, text, rect);
}

void PaintManager::SetTooltip(LPCWSTR text, CRect) {
  tooltip_->SetText(GetPaintWnd(), text);
}

void PaintManager::ClearTooltip() {
  tooltip_->SetText(window_, nullptr);
  tooltip_owner_ = 0;
}

HWND PaintManager::GetToolTipWnd() const {
  return tooltip_->window();
}

int PaintManager::SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type,
                                   AIRBLADDER_MODE mode) {
  const HWND window = GetPaintWnd();
  if (!window) {
    return 0;
  }
  // The balloon is built on first use and again whenever its window has gone. Later calls reuse it
  // and change only the message.
  if (!balloon_ || !balloon_->GetSafeHwnd()) {
    balloon_ = std::make_unique<VAirBladder>();
    balloon_->LoadBKImage(kTipBackground);
    balloon_->LoadArrowLImage(L"img_tip_arrow_left.png");
    balloon_->LoadArrowRImage(L"img_tip_arrow_right.png");
    balloon_->LoadArrowTImage(L"img_tip_arrow_top.png");
    // Showing the balloon deactivates the window, and the host may do anything about that.
    const detail::LifeWatch alive = Watch();
    balloon_->Create(window, L"AirBladder Window", kTipStyle, 0, CRect());
    // `balloon_` went with the manager, so it must not be touched any more.
    if (!alive) {
      return 0;
    }
  }
  return balloon_->SetAirBladderMsg(text, point, type, mode);
}

int PaintManager::ShowAirBladder(int show, int key) {
  // A hide with a key works only for the key last stored. After a show with key 5, a hide with key
  // 3 returns 0 and leaves the balloon up, while a hide with 5 or with 0 goes through. Nothing
  // happens before the first SetAirBladderMsg, which makes the balloon.
  if (!balloon_ || (key != 0 && !show && key != balloon_key_)) {
    return 0;
  }
  if (key != 0) {
    balloon_key_ = key;
  }
  return balloon_->ShowWindow(show);
}

void PaintManager::CreateShadow(int show, bool reinit) {
  // The shared shadow setup comes first, then the visibility, and only then is the shadow created
  // for this window.
  VShadow::Initialize(Manager::GetInstance(), reinit);
  shadow_.ShowShadow(show);
  shadow_.Create(this);
}

void PaintManager::SetShadowImage(LPCWSTR file, CRect corners) {
  shadow_.SetImage(file);
  shadow_.SetShadowCorner(corners);
}

void PaintManager::SetShadowImage(UINT resource_id, CRect corners) {
  shadow_.SetImage(resource_id);
  shadow_.SetShadowCorner(corners);
}

}  // namespace Vok
