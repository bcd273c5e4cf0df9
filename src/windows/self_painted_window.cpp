#include <vok/detail/self_painted_window.h>
#include <vok/detail/surface.h>

#include "windows/message_switch.h"

namespace Vok::detail {
namespace {

constexpr int kCornerRadius = 3;

}  // namespace

LRESULT SelfPaintedWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const auto result = MessageSwitch::Route(*this, message, wparam, lparam)) {
    return *result;
  }
  return VWindow::OnWindowMessage(message, wparam, lparam);
}

LRESULT SelfPaintedWindow::OnUserCloseWindow(WPARAM wparam, LPARAM lparam) {
  PostMessageW(WM_CLOSE, wparam, lparam);
  return 1;
}

void SelfPaintedWindow::CloseWindow() {
  PostMessageW(WM_CLOSE);
}

int SelfPaintedWindow::LoadBKImage(CString file) {
  return LoadInto(background_, file);
}

int SelfPaintedWindow::LoadBKImage(UINT resource_id, CString type) {
  return LoadInto(background_, resource_id, type);
}

void SelfPaintedWindow::SetBackMode(enumBackMode mode, int parameter) {
  back_mode_ = mode;
  back_parameter_ = parameter;
}

int SelfPaintedWindow::OnCreate(CREATESTRUCTW*) {
  MakeToolWindow();
  return 1;
}

int SelfPaintedWindow::OnSize(UINT, int, int) {
  const LifeWatch alive = Watch();
  if (!IsIconic()) {
    SetupRegion(IsZoomed(GetSafeHwnd()) ? 0 : kCornerRadius);
  }
  if (alive) {
    InvalidateClient();
  }
  return 1;
}

void SelfPaintedWindow::OnTimer(UINT id) {
  if (id != kHideTimer) {
    return;
  }
  KillTimer(kHideTimer);
  if (IsWindowVisible()) {
    ShowWindow(SW_HIDE);
  }
}

int SelfPaintedWindow::LoadInto(ImageStrip& image, const CString& skin_file) {
  image = ImageStrip::FromSkin(skin_file);
  return static_cast<bool>(image);
}

int SelfPaintedWindow::LoadInto(ImageStrip& image, UINT host_resource_id, const CString& type) {
  image = ImageStrip::FromHost(host_resource_id, type);
  return static_cast<bool>(image);
}

void SelfPaintedWindow::PaintLayered(
    const std::function<void(Gdiplus::Graphics&, CRect client)>& draw) {
  const HWND window = GetSafeHwnd();
  const CRect client = ClientRect();
  const Surface picture(CSize(client.Width(), client.Height()));
  if (!picture) {
    return;
  }
  {
    Gdiplus::Graphics graphics(picture.dc());
    draw(graphics, client);
  }
  picture.PushTo(window);
  ValidateRect(window, nullptr);
}

bool SelfPaintedWindow::DrawBackground(Gdiplus::Graphics& graphics, const CRect& rect,
                                       int corner) const {
  if (!background_ || background_.image()->GetLastStatus() != Gdiplus::Ok) {
    return false;
  }
  background_.DrawNineSlice(graphics, 0, rect, corner);
  return true;
}

}  // namespace Vok::detail
