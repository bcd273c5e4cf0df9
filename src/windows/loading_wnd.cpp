#include <vok/loading_wnd.h>

#include <iterator>

#include "core/drawing.h"
#include "core/popup_style.h"
#include "core/window_messages.h"

namespace Vok {
namespace {

constexpr UINT kFrameTimer = 100;
constexpr UINT kTickMs = 18;
constexpr int kTicksPerFrame = 2;

constexpr Gdiplus::ARGB kPlainBackground = 0xF0FFFFFF;
constexpr int kBackgroundCorner = 10;
constexpr int kGifWidth = 232;
constexpr int kGifHeight = 58;
constexpr int kLogoGap = 20;

constexpr int kCloseFrames = 4;
constexpr int kCloseFromRight = 39;
constexpr int kCloseTop = 10;

}  // namespace

LoadingWnd::~LoadingWnd() {
  KillTimer(kFrameTimer);
}

HWND LoadingWnd::CreateDlg(HWND parent, CRect rect) {
  LoadGifImage(L"loading\\loading.gif");
  LoadInto(logo_, L"logo\\logo_loading.png");
  return Create(parent, L"Loading Window", kShownPopupStyle, 0, rect);
}

int LoadingWnd::LoadGifImage(CString file) {
  frame_count_ = LoadInto(gif_, file) ? gif_.CountAnimationFrames() : 0;
  if (frame_count_ == 0) {
    gif_ = {};
  }
  return 0;
}

int LoadingWnd::LoadAnimateImage(CString file, int index) {
  if (index < 0 || index >= std::ssize(frame_images_)) {
    return 0;
  }
  return LoadInto(frame_images_[static_cast<size_t>(index)], file);
}

int LoadingWnd::OnInitDialog() {
  SetTimer(kFrameTimer, kTickMs);
  running_ = true;
  close_image_ = detail::ImageStrip::FromSkin(L"img_sys_close.png", kCloseFrames);
  close_rect_ =
      CRect(CPoint(ClientRect().right - kCloseFromRight, kCloseTop), close_image_.frame_size());
  return 1;
}

bool LoadingWnd::PointAtClose(CPoint point, CloseState state) {
  const bool inside = close_rect_.PtInRect(point);
  close_state_ = inside ? state : CloseState::kNormal;
  return inside;
}

int LoadingWnd::OnMouseMove(UINT, CPoint point) {
  if (!tracking_mouse_) {
    tracking_mouse_ = TrackMouse(GetSafeHwnd());
  }
  if (tracking_mouse_) {
    PointAtClose(point, CloseState::kHover);
  }
  return 0;
}

int LoadingWnd::OnMouseLeave(WPARAM, LPARAM) {
  tracking_mouse_ = false;  // The system reports one leave per request.
  close_state_ = CloseState::kNormal;
  return 0;
}

int LoadingWnd::OnLButtonDown(UINT, CPoint point) {
  PointAtClose(point, CloseState::kPressed);
  return 0;
}

int LoadingWnd::OnLButtonUp(UINT, CPoint point) {
  if (PointAtClose(point, CloseState::kHover) && GetParentHwnd()) {
    ::PostMessageW(GetParentHwnd(), WM_LOADINGCLOSE, 0, 0);
  }
  return 0;
}

int LoadingWnd::OnPaint() {
  if (!IsIconic()) {
    DrawWindow();
  }
  return 1;
}

void LoadingWnd::OnTimer(UINT id) {
  if (id != kFrameTimer || !running_ || ++ticks_ < kTicksPerFrame) {
    return;
  }
  ticks_ = 0;
  frame_ = frame_ + 1 < frame_count_ ? frame_ + 1 : 0;
  DrawWindow();
}

int LoadingWnd::OnClose() {
  running_ = false;
  return 0;
}

int LoadingWnd::PostNcDestroy() {
  running_ = false;
  return 0;
}

int LoadingWnd::OnDestroy() {
  running_ = false;
  return 0;
}

void LoadingWnd::DrawWindow() {
  PaintLayered([this](Gdiplus::Graphics& graphics, CRect client) {
    if (!DrawBackground(graphics, client, kBackgroundCorner)) {
      Fill(graphics, client, kPlainBackground);
    }
    const int gif_top = (client.Height() - kGifHeight) / 2;
    logo_.DrawFrame(graphics, 0,
                    {(client.Width() - logo_.width()) / 2, gif_top - logo_.height() - kLogoGap});
    if (frame_count_ > 1) {
      if (frame_ < frame_count_) {
        gif_.SelectAnimationFrame(frame_);
      }
      gif_.StretchWhole(graphics,
                        RectAt((client.Width() - kGifWidth) / 2, gif_top, kGifWidth, kGifHeight));
    }
    close_image_.DrawFrame(graphics, static_cast<int>(close_state_), close_rect_.TopLeft());
  });
}

}  // namespace Vok
