// PaintManager: its life, its controls and the message switch.
#include <vok/manager.h>
#include <vok/paint_manager.h>

#include "core/background.h"
#include "core/caches.h"
#include "core/control_factory.h"
#include "core/control_timers.h"
#include "core/control_tree.h"
#include "core/toast.h"
#include "core/tooltip.h"
#include "core/window_messages.h"

namespace Vok {
namespace {

// Init hands both ids to SetScrollResID each time it accepts a window, so ids set before that are
// overwritten.
constexpr UINT kVerticalScrollResource = 102;
constexpr UINT kHorizontalScrollResource = 101;

}  // namespace

PaintManager::PaintManager()
    : background_(std::make_unique<detail::Background>()),
      images_(std::make_unique<detail::ImageCache>()),
      fonts_(std::make_unique<detail::FontCache>()),
      timers_(std::make_unique<detail::ControlTimers>()),
      toast_(std::make_unique<detail::Toast>(*this)),
      tooltip_(std::make_unique<detail::Tooltip>()) {
  AddRef();  // Its owner's reference: no Release may delete a manager.
}

// DestroyData leaves the balloon alone, so its window is destroyed here.
PaintManager::~PaintManager() {
  DestroyData();
  if (balloon_) {
    balloon_->DestroyWindow();
  }
}

// A null or dead window changes nothing. Calling again with the same window keeps its DC but
// repeats the steps below and replaces the owner.
void PaintManager::Init(HWND window, VWindow* owner) {
  if (!window || !IsWindow(window)) {
    return;
  }
  // DestroyData sets window_ to null, so an Init after it makes a new DC even for the same handle.
  if (window != window_) {
    window_ = window;
    window_dc_ = std::make_unique<detail::WindowDC>(window);
  }
  owner_ = owner;
  InitDragDrop();
  LoadFontsFolder();
  SetScrollResID(kVerticalScrollResource, kHorizontalScrollResource);
}

// Reached from the destructor, OnDestroyMessage and WM_NCDESTROY, so it can run more than once for
// one manager and has to cope with what is already released.
void PaintManager::DestroyData() {
  const detail::LifeWatch alive = Watch();
  VTimer::KillTimer();  // Answers what a running tick sends to the host.
  // The host may delete this manager while it is being answered; from then on no member may be
  // touched.
  if (!alive) {
    return;
  }
  ClearTimers();
  ShowCaret(0);
  toast_->Reset();
  tooltip_owner_ = 0;
  RevokeDropWindow();
  ClearAllControls();
  ClearImgResInfo();
  ClearTempFont();
  background_->Release();
  canvas_.Reset();
  window_dc_.reset();
  // From here on GetPaintWnd and GetPaintDC return null, and the calls built on them do nothing or
  // return 0.
  window_ = nullptr;
  tracking_ = left_pressed_ = captured_ = drag_armed_ = false;
}

// A message about another window leaves the manager as it is.
void PaintManager::OnDestroyMessage(HWND window) {
  if (window == window_) {
    DestroyData();
  }
}

// The other overload and CreateArea both end here and differ only in the list they name,
// kControlList or kAreaList.
VControl* PaintManager::CreateControl(UINT list, VObject* parent, LPCWSTR class_name, UINT id,
                                      CRect rect, LPCWSTR title, int visible, int enabled) {
  return Adopt(MakeControl(kWindowFactory, class_name, {parent, id, rect, title, visible, enabled}),
               this, list, children_);
}

VControl* PaintManager::CreateControl(VObject* parent, LPCWSTR class_name, UINT id, CRect rect,
                                      LPCWSTR title, int visible, int enabled) {
  return CreateControl(kControlList, parent, class_name, id, rect, title, visible, enabled);
}

VControl* PaintManager::CreateArea(VObject* parent, LPCWSTR class_name, UINT id, CRect rect,
                                   LPCWSTR title, int visible, int enabled) {
  return CreateControl(kAreaList, parent, class_name, id, rect, title, visible, enabled);
}

void PaintManager::RemoveControl(VControl* control) {
  const detail::LifeWatch alive = Watch();
  if (control == GetFocusControl()) {
    // Giving up the focus can run code that deletes the manager or removes the control, so both
    // are checked again before the control is used.
    SetFocusControl(nullptr);
  }
  if (alive && children_.controls.Contains(control)) {
    if (control->IsVisible()) {
      // The extent has to be taken before the update is sent, since FinishAct compares against the
      // state before the act. The control stays in the list until both are done.
      const CRect extent = detail::ControlTree::ExtentBeforeAct(*control);
      const CRect rect = control->GetRect();
      OnControlUpdate(rect, 1, control);
      detail::ControlTree::FinishAct(*control, extent, CRect(), rect, 1);
    }
    children_.controls.Remove(control);
  }
}

void PaintManager::ClearAllControls() {
  ClearAreaControls();
  ClearControls();
}

LRESULT PaintManager::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Done ahead of the controls, because one that answers the message ends this function before the
  // switch.
  if (message == WM_DESTROY) {
    RevokeDropWindow();
    window_dc_.reset();  // Once the window is gone, its DC may be serving another one.
  }
  const detail::LifeWatch alive = Watch();
  // Controls come first: the first one that returns other than 0 takes the message, and the
  // manager does not act on it.
  for (VControl* control : children_.controls.Walk()) {
    if (control->OnWindowMessage(message, wparam, lparam)) {
      return 0;
    }
  }
  // A control's handler may have deleted the manager, and the switch below uses its members.
  if (!alive) {
    return 0;
  }

  // One value with several meanings: the key code for key messages, the timer id for WM_TIMER, the
  // button and key flags for mouse messages.
  const auto value = static_cast<UINT>(wparam);
  const CPoint point(lparam);
  switch (message) {
    case WM_PAINT:
      return OnPaint();
    case WM_GETMINMAXINFO:
      return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam));
    // Nothing more to do for these; the work for WM_DESTROY is done at the top.
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SIZE:
    case WM_CHAR:
    case WM_MOUSEHOVER:
      return 1;
    case WM_NCDESTROY:
      DestroyData();
      return 1;
    case WM_NCACTIVATE:
      return OnNcActivate(static_cast<int>(wparam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKeyDown(value, lparam);
    // Sent back to the child window that `lparam` names, under its reflected number, so that the
    // child handles its own notification. A WM_COMMAND from a menu or an accelerator has no child
    // window and gives 0.
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return lparam ? ::SendMessageW(reinterpret_cast<HWND>(lparam), Reflected(message), wparam,
                                     lparam)
                    : 0;
    case WM_TIMER:
      OnTimer(value);
      return 0;
    case WM_MOUSEMOVE:
      return OnMouseMove(value, point);
    case WM_LBUTTONDOWN:
      return OnLButtonDown(value, point);
    case WM_LBUTTONUP:
      return OnLButtonUp(value, point);
    case WM_LBUTTONDBLCLK:
      return OnLButtonDblClk(value, point);
    case WM_RBUTTONDOWN:
      return OnRButtonDown(value, point);
    case WM_RBUTTONUP:
      return OnRButtonUp(value, point);
    case WM_RBUTTONDBLCLK:
      return OnRButtonDblClk(value, point);
    case WM_MOUSEWHEEL:
      // Windows gives the wheel's position in screen coordinates, unlike that of the move and
      // button messages, and it is passed on unconverted.
      return OnMouseWheel(GET_KEYSTATE_WPARAM(wparam), GET_WHEEL_DELTA_WPARAM(wparam), point);
    case WM_MOUSELEAVE:
      return OnMouseLeave(wparam, lparam);
    default:
      return 0;
  }
}

// Each limit counts on its own, and one of 0 or less leaves the value Windows filled in. With a
// min_size_ of 400 by 0, only the smallest width is set, to 400.
int PaintManager::OnGetMinMaxInfo(MINMAXINFO* limits) {
  if (min_size_.cx > 0) {
    limits->ptMinTrackSize.x = min_size_.cx;
  }
  if (min_size_.cy > 0) {
    limits->ptMinTrackSize.y = min_size_.cy;
  }
  if (max_size_.cx > 0) {
    // The maximum holds for dragging the border and for the maximized window alike.
    limits->ptMaxTrackSize.x = limits->ptMaxSize.x = max_size_.cx;
  }
  if (max_size_.cy > 0) {
    limits->ptMaxTrackSize.y = limits->ptMaxSize.y = max_size_.cy;
  }
  return 1;
}

int PaintManager::OnWindowPosChanged(WINDOWPOS* position) {
  AnnounceWindowPos(GetPaintWnd(), *position);
  return 1;
}

// Asks Windows each time, since the window can be destroyed while window_ still holds its handle.
HWND PaintManager::GetPaintWnd() const {
  const HWND window = window_;
  return window && IsWindow(window) ? window : nullptr;
}

// A DC is handed out only while its window lives.
HDC PaintManager::GetPaintDC() const {
  return window_dc_ && GetPaintWnd() ? window_dc_->get() : nullptr;
}

// A result of 0 can mean that there is no window or that the window answered 0.
LRESULT PaintManager::SendMessageW(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = GetPaintWnd();
  return window ? ::SendMessageW(window, message, wparam, lparam) : 0;
}

// Returns 1 if the message was queued and 0 if not, never an answer from the window.
LRESULT PaintManager::PostMessageW(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = GetPaintWnd();
  return window && ::PostMessageW(window, message, wparam, lparam);
}

// Without a live window `rect` keeps what the caller put in it, and so it is in GetWindowRect.
void PaintManager::GetClientRect(CRect& rect) const {
  if (const HWND window = GetPaintWnd()) {
    ::GetClientRect(window, &rect);
  }
}

void PaintManager::GetWindowRect(CRect& rect) const {
  if (const HWND window = GetPaintWnd()) {
    ::GetWindowRect(window, &rect);
  }
}

void PaintManager::GetClientSize(int& width, int& height) const {
  // Starts from the caller's values, so that they survive when there is no window: 800 and 600
  // come back as 800 and 600.
  CRect client(0, 0, width, height);
  GetClientRect(client);
  width = client.Width();
  height = client.Height();
}

// Gives the largest size allowed, as set in max_size_, not the size the window has now; 0 means no
// limit.
void PaintManager::GetWindowManSize(int& width, int& height) const {
  width = max_size_.cx;
  height = max_size_.cy;
}

void PaintManager::GetWindowMinSize(int& width, int& height) const {
  width = min_size_.cx;
  height = min_size_.cy;
}

void PaintManager::SetScrollResID(UINT vertical, UINT horizontal) {
  vertical_scroll_image_ = vertical;
  horizontal_scroll_image_ = horizontal;
}

ImgResInfo* PaintManager::AddImgResInfo(LPCWSTR file, int frames) {
  return images_->FromSkin(file, frames);
}

ImgResInfo* PaintManager::AddImgResInfo(UINT resource_id, CString resource_type, int frames,
                                        int from_host) {
  return images_->FromResource(resource_id, resource_type, frames, from_host != 0);
}

void PaintManager::ClearImgResInfo() {
  images_->Clear();
}

void PaintManager::LoadFontsFolder() {
  fonts_->LoadFontsFolder();
}

Gdiplus::FontFamily* PaintManager::AddTempFont(LPCWSTR name, LPCWSTR path) {
  return fonts_->Add(name, detail::PrivateFont::FromFile(path));
}

Gdiplus::FontFamily* PaintManager::AddTempFont(LPCWSTR name, UINT resource_id) {
  return fonts_->Add(name, detail::PrivateFont::FromResource(resource_id));
}

void PaintManager::AddGDITempFont(UINT resource_id) {
  fonts_->AddToGdi(resource_id);
}

// The search goes by the font name set in Manager, whatever name is passed.
Gdiplus::FontFamily* PaintManager::FindTempFont(LPCWSTR) {
  return fonts_->Find(Manager::GetFontName());
}

void PaintManager::ClearTempFont() {
  fonts_->Clear();
}

}  // namespace Vok
