#include <vok/shadow.h>

#include <vok/detail/surface.h>
#include <vok/manager.h>
#include <vok/paint_manager.h>
#include <vok/render.h>

#include <algorithm>
#include <utility>

#include "windows/shadow_picture.h"

namespace Vok {
namespace {

constexpr wchar_t kWindowClass[] = L"ShadowWnd";
constexpr int kMaxReach = 35;

// The owner's previous procedure is kept with the owner, not with the shadow: if somebody has
// subclassed the owner since, ParentProc has to go on forwarding after the shadow has gone.
constexpr wchar_t kPreviousProcedure[] = L"Vok.Shadow.PreviousProcedure";

void Subclass(HWND owner) {
  if (!GetPropW(owner, kPreviousProcedure) &&
      SetPropW(owner, kPreviousProcedure,
               reinterpret_cast<HANDLE>(GetWindowLongPtrW(owner, GWLP_WNDPROC)))) {
    SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&VShadow::ParentProc));
  }
}

void Unsubclass(HWND owner) {
  if (GetWindowLongPtrW(owner, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&VShadow::ParentProc)) {
    SetWindowLongPtrW(owner, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(RemovePropW(owner, kPreviousProcedure)));
  }
}

VShadow* ShadowOf(HWND owner) {
  const auto& shadows = VShadow::GetShadowMap();
  const auto found = shadows.find(owner);
  return found != shadows.end() ? found->second : nullptr;
}

bool InReach(int value) {
  return value >= -kMaxReach && value <= kMaxReach;
}

}  // namespace

bool VShadow::s_bHasInit = false;

VShadow::VShadow() = default;

VShadow::~VShadow() {
  Detach();
}

int VShadow::Initialize(HINSTANCE module, bool reinit) {
  if (s_bHasInit && !reinit) {
    return 0;
  }
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = module;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = kWindowClass;
  RegisterClassExW(&window_class);
  s_bHasInit = true;
  return 1;
}

std::map<HWND, VShadow*>& VShadow::GetShadowMap() {
  static std::map<HWND, VShadow*> shadows;
  return shadows;
}

void VShadow::Create(PaintManager* manager) {
  Attach(manager ? manager->GetPaintWnd() : nullptr);
}

void VShadow::Attach(HWND owner) {
  if (!show_ || !IsWindow(owner)) {
    return;
  }
  Detach();
  if (VShadow* earlier = ShadowOf(owner)) {
    earlier->Detach();
  }
  if (image_mode_ && !image_) {
    LoadPicture();
  }
  const DWORD style = (GetWindowLongW(owner, GWL_STYLE) & WS_DLGFRAME) | WS_POPUPWINDOW;
  window_ =
      CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, kWindowClass, nullptr, style,
                      CW_USEDEFAULT, 0, 0, 0, owner, nullptr, Manager::GetInstance(), nullptr);
  if (!window_) {
    return;
  }
  owner_ = owner;
  GetShadowMap()[owner] = this;
  Subclass(owner);
  MatchOwnerState();
}

void VShadow::Detach() {
  if (!owner_) {
    return;
  }
  GetShadowMap().erase(owner_);
  Unsubclass(std::exchange(owner_, nullptr));
  visible_ = update_pending_ = false;
  image_.reset();  // Window objects often outlive GDI+, which their windows do not.
  DestroyWindow(std::exchange(window_, nullptr));
}

LRESULT CALLBACK VShadow::ParentProc(HWND owner, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto previous = reinterpret_cast<WNDPROC>(GetPropW(owner, kPreviousProcedure));
  if (VShadow* shadow = ShadowOf(owner)) {
    if (message == WM_NCDESTROY) {
      shadow->Detach();
    } else if (!shadow->disabled_) {
      shadow->OnOwnerMessage(message, wparam, lparam);
    }
  }
  if (message == WM_NCDESTROY) {
    RemovePropW(owner, kPreviousProcedure);
  }
  if (!IsWindow(owner)) {
    return 0;
  }
  return CallWindowProcW(previous ? previous : DefWindowProcW, owner, message, wparam, lparam);
}

// Showing or moving the shadow can send messages to the owner, whose host may answer by destroying
// both. So each path here does that last, or checks.
void VShadow::OnOwnerMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      visible_ = false;
      DestroyWindow(std::exchange(window_, nullptr));
      break;
    case WM_MOVE:
      if (visible_) {
        FollowOwner();
      }
      break;
    case WM_WINDOWPOSCHANGED:
      FollowOwner();
      break;
    case WM_SIZE:
      OnOwnerSize(wparam, {LOWORD(lparam), HIWORD(lparam)});
      break;
    case WM_PAINT:
      if (std::exchange(update_pending_, false)) {
        Update(owner_);
      }
      break;
    case WM_SHOWWINDOW:
      if (!wparam || !owner_visible_) {
        owner_visible_ = wparam != 0;
        update_pending_ |= owner_visible_;
        SetVisible(owner_visible_);
      }
      break;
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
      SetWindowPos(window_, owner_, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
      break;
    case WM_EXITSIZEMOVE:
      Update(owner_);
      break;
  }
}

void VShadow::OnOwnerSize(WPARAM kind, CSize size) {
  const CSize last = std::exchange(last_owner_size_, size);
  if (kind == SIZE_MINIMIZED || kind == SIZE_MAXIMIZED) {
    SetVisible(false);
  } else if (!owner_visible_) {
    return;
  } else if (size.cx > last.cx || size.cy > last.cy) {
    update_pending_ = true;  // The owner has yet to enlarge its region.
    SetVisible(true);
  } else {
    ShowAndUpdate();
  }
}

void VShadow::MatchOwnerState() {
  const DWORD style = GetWindowLongW(owner_, GWL_STYLE);
  owner_visible_ = style & WS_VISIBLE;
  if (!disabled_ && owner_visible_ && !(style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    ShowAndUpdate();
  } else {
    SetVisible(false);
  }
}

void VShadow::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) {
    ShowWindow(window_, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
  }
}

void VShadow::ShowAndUpdate() {
  const detail::LifeWatch alive = lifetime_.Watch();
  SetVisible(true);
  if (alive) {
    Update(owner_);
  }
}

void VShadow::FollowOwner() {
  if (RECT owner_rect; GetWindowRect(owner_, &owner_rect)) {
    const CRect place = PlaceAround(owner_rect);
    SetWindowPos(window_, owner_, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

CRect VShadow::PlaceAround(const RECT& owner_rect) const {
  if (image_mode_) {
    return CRect(owner_rect.left - corner_.left, owner_rect.top - corner_.top,
                 owner_rect.right + corner_.right, owner_rect.bottom + corner_.bottom);
  }
  CRect place(owner_rect);
  place.InflateRect(style_.size, style_.size);
  place.OffsetRect(style_.offset.x, style_.offset.y);
  return place;
}

void VShadow::Update(HWND owner) {
  const bool has_look = image_mode_ ? !image_file_.IsEmpty() || image_resource_ : style_.size != 0;
  RECT owner_rect;
  if (!show_ || !visible_ || !has_look || !GetWindowRect(owner, &owner_rect)) {
    return;
  }
  const CRect place = PlaceAround(owner_rect);
  // A shadow that has shrunk to nothing still has to replace its previous picture.
  const detail::Surface surface(CSize(std::max(place.Width(), 1), std::max(place.Height(), 1)));
  if (!surface) {
    return;
  }
  if (!image_mode_) {
    MakeShadow(surface.Pixels().data(), owner, &owner_rect);
  } else if (image_) {
    Gdiplus::Graphics graphics(surface.dc());
    VRender::DrawImageFrameMID(graphics, image_.get(), surface.bounds(), 0, 0, image_->GetWidth(),
                               image_->GetHeight(), corner_.left, corner_.top, corner_.right,
                               corner_.bottom);
  }
  const POINT position{place.left, place.top};
  surface.PushTo(window_, &position);
}

void VShadow::MakeShadow(UINT* bits, HWND owner, RECT* owner_rect) {
  const detail::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  GetWindowRgn(owner, region.get());
  const SIZE size{owner_rect->right - owner_rect->left, owner_rect->bottom - owner_rect->top};
  DrawShadowPicture(bits, region.get(), size, style_);
}

void VShadow::DisableShadow(int disable) {
  disabled_ = disable;
  if (window_) {
    MatchOwnerState();
  }
}

int VShadow::Changed() {
  Update(owner_);
  return 1;
}

int VShadow::SetSize(int size) {
  if (!InReach(size)) {
    return 0;
  }
  style_.size = size;
  return Changed();
}

int VShadow::SetSharpness(UINT sharpness) {
  if (sharpness > kMaxReach) {
    return 0;
  }
  style_.sharpness = static_cast<int>(sharpness);
  return Changed();
}

int VShadow::SetDarkness(UINT darkness) {
  if (darkness > 255) {
    return 0;
  }
  style_.darkness = static_cast<BYTE>(darkness);
  return Changed();
}

int VShadow::SetPosition(int x, int y) {
  if (!InReach(x) || !InReach(y)) {
    return 0;
  }
  style_.offset = {x, y};
  return Changed();
}

int VShadow::SetColor(DWORD color) {
  style_.color = color;
  return Changed();
}

int VShadow::SetShadowCorner(RECT corner) {
  if (std::min({corner.left, corner.top, corner.right, corner.bottom}) < 0) {
    return 0;
  }
  corner_ = corner;
  return Changed();
}

int VShadow::SetImage(LPCWSTR file) {
  if (!file) {
    return 0;
  }
  image_file_ = file;
  image_resource_ = 0;
  LoadPicture();
  return Changed();
}

int VShadow::SetImage(UINT resource_id) {
  image_resource_ = resource_id;
  image_file_ = L"";
  LoadPicture();
  Changed();
  return 0;
}

void VShadow::LoadPicture() {
  image_mode_ = true;
  image_.reset(image_resource_ ? VRender::LoadImageFromIDResource(image_resource_, L"PNG",
                                                                  Manager::GetInstance())
                               : VRender::LoadImageFromFile(GetSkinPath() + image_file_));
}

int VShadow::CopyShadow(VShadow* other) {
  if (!other || other == this) {
    return 1;
  }
  if (image_mode_) {
    other->image_file_ = image_file_;
    other->image_resource_ = image_resource_;
    other->corner_ = corner_;
    other->style_.size = style_.size;
    other->LoadPicture();
  } else {
    other->style_ = style_;
  }
  other->Changed();
  other->show_ = show_;
  return 1;
}

}  // namespace Vok
