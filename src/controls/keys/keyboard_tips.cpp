#include <vok/detail/surface.h>
#include <vok/keys/keyboard_tips.h>
#include <vok/manager.h>
#include <vok/render.h>

#include "core/drawing.h"
#include "platform/gdi_font.h"

namespace Vok {
namespace {

constexpr CSize kTipSize(190, 100);
constexpr COLORREF kBorderColor = 0x505050;
constexpr COLORREF kBackColor = 0x141414;
constexpr COLORREF kTitleColor = 0xE6E6E6;
constexpr COLORREF kTextColor = 0xFFFFFF;
constexpr UINT kLineFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS;

void RequireLines(LPCWSTR line1, LPCWSTR line2) {
  if (!line1 || !line2) {
    throw CStringException(E_FAIL);
  }
}

HFONT MadeOnce(detail::UniqueFont& font, int size) {
  if (!font) {
    font = MakeGdiFont(Manager::GetFontName(), size, Gdiplus::FontStyleRegular);
  }
  return font.get();
}

}  // namespace

CKeyboardTips::CKeyboardTips() = default;
CKeyboardTips::~CKeyboardTips() = default;

int CKeyboardTips::OnInitDialog() {
  LoadTempFont();
  return 1;
}

void CKeyboardTips::LoadTempFont() {
  embedded_font_ = detail::PrivateFont::Embedded();
}

HFONT CKeyboardTips::GetGDIFont11() {
  return MadeOnce(small_font_, 14);
}

HFONT CKeyboardTips::GetGDIFont2() {
  return MadeOnce(large_font_, 18);
}

int CKeyboardTips::SetAirBladderMsg(LPCWSTR line1, LPCWSTR line2, LPCWSTR line3, POINT anchor) {
  RequireLines(line1, line2);
  const std::array<CString, 3> lines = {line1, line2, line3};
  if (lines != lines_ || anchor_ != anchor) {
    lines_ = lines;
    anchor_ = anchor;
    AutoFit();
  }
  return 1;
}

void CKeyboardTips::AutoFit() {
  if (lines_[0].IsEmpty() || !GetSafeHwnd()) {
    return;
  }
  const detail::LifeWatch alive = Watch();
  MoveWindow(anchor_.x - kTipSize.cx / 2, anchor_.y - kTipSize.cy, kTipSize.cx, kTipSize.cy);
  if (alive) {
    OnPaint();
  }
}

int CKeyboardTips::OnKillFocus(VWindow*) {
  KillTimer(kHideTimer);
  ShowWindow(SW_HIDE);
  return 1;
}

int CKeyboardTips::OnPaint() {
  const CRect client = ClientRect();
  const detail::Surface picture(client.Size());
  if (IsIconic() || !picture) {
    return 1;
  }
  HDC picture_dc = picture.dc();
  VRender::FillSolidRect(picture_dc, client, kBorderColor);
  VRender::FillSolidRect(picture_dc, Inset(client, 1), kBackColor);
  if (!lines_[0].IsEmpty()) {
    const auto draw = [&](const CString& text, int top, int bottom, COLORREF color, HFONT font) {
      CRect line(10, top, client.right - 20, bottom);
      VRender::DrawTextW(picture.dc(), line, text, color, font, kLineFormat);
    };
    draw(lines_[0], 10, 23, kTitleColor, GetGDIFont11());
    draw(lines_[1], 39, 59, kTextColor, GetGDIFont11());
    draw(lines_[2], 67, 87, kTextColor, GetGDIFont2());
  }
  // The paint's own DC is clipped to what is invalid, which is nothing when only the text changed.
  const detail::PaintScope paint(GetSafeHwnd());
  picture.CopyTo(detail::WindowDC(GetSafeHwnd()).get(), client);
  return 1;
}

LRESULT KBToolTips::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const detail::LifeWatch alive = Watch();
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_USERCLOSEWINDOW:
      return OnUserCloseWindow(wparam, lparam);
    case WM_CREATE:
      OnCreate(reinterpret_cast<CREATESTRUCTW*>(lparam));
      break;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wparam), CPoint(lparam).x, CPoint(lparam).y);
      break;
    case WM_PAINT:
      OnPaint();
      break;
  }
  return alive ? VWindow::OnWindowMessage(message, wparam, lparam) : 0;
}

LRESULT KBToolTips::OnUserCloseWindow(WPARAM wparam, LPARAM lparam) {
  PostMessageW(WM_CLOSE, wparam, lparam);
  return 1;
}

void KBToolTips::CloseWindow() {
  PostMessageW(WM_CLOSE);
}

int KBToolTips::SetAirBladderMsg(LPCWSTR line1, LPCWSTR line2, LPCWSTR, POINT) {
  RequireLines(line1, line2);
  return 1;
}

int KBToolTips::LoadBKImage(CString file) {
  background_.reset(VRender::LoadImageFromFile(GetSkinPath() + file));
  return background_ != nullptr;
}

int KBToolTips::OnCreate(CREATESTRUCTW*) {
  MakeToolWindow();
  return 1;
}

int KBToolTips::OnSize(UINT, int, int) {
  InvalidateClient();
  return 1;
}

}  // namespace Vok
