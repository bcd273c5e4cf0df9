#pragma once

#include <vok/detail/self_painted_window.h>

#include <array>

namespace Vok {

/// Posted to the parent of a LoadingWnd when its close button is clicked.
inline constexpr UINT WM_LOADINGCLOSE = WM_USER + 500;

/// The loading splash: a logo above an animated GIF, and a close button. It never closes itself;
/// the parent gets WM_LOADINGCLOSE and decides. A picture that is missing is left out.
class VOK_API LoadingWnd : public detail::SelfPaintedWindow {
 public:
  LoadingWnd() = default;
  ~LoadingWnd() override;

  int OnInitDialog() override;
  /// Both leave the splash open.
  LRESULT OnUserCloseWindow(WPARAM /*wparam*/, LPARAM /*lparam*/) override { return 1; }
  void CloseWindow() override {}

  /// Shows the splash with the skin's "loading\loading.gif", "logo\logo_loading.png" and
  /// "img_sys_close.png", the last a strip of four frames.
  HWND CreateDlg(HWND parent, CRect rect);
  /// Replaces the animation with a GIF from the skin folder. Returns 0 whether it loads or not.
  int LoadGifImage(CString file);
  /// Keeps a skin image in slot 0 to 18, and returns 0 for any other. The slots are not drawn.
  int LoadAnimateImage(CString file, int index);

 protected:
  int OnMouseMove(UINT flags, CPoint point) override;
  int OnMouseLeave(WPARAM wparam, LPARAM lparam) override;
  int OnLButtonDown(UINT flags, CPoint point) override;
  int OnLButtonUp(UINT flags, CPoint point) override;
  int OnPaint() override;
  void OnTimer(UINT id) override;
  int OnClose() override;
  int PostNcDestroy() override;
  int OnDestroy() override;

  void DrawWindow();

 private:
  /// In the order of the frames of the close button's strip.
  enum class CloseState { kNormal, kHover, kPressed };

  /// Gives the close button `state` if `point` is on it, else its normal look.
  bool PointAtClose(CPoint point, CloseState state);

  detail::ImageStrip logo_;
  detail::ImageStrip gif_;
  int frame_count_ = 0;
  int frame_ = 0;
  int ticks_ = 0;
  bool running_ = false;
  std::array<detail::ImageStrip, 19> frame_images_;
  bool tracking_mouse_ = false;
  CloseState close_state_ = CloseState::kNormal;
  detail::ImageStrip close_image_;
  CRect close_rect_;
};

}  // namespace Vok
