#pragma once

#include <vok/back_mode.h>
#include <vok/detail/image_strip.h>
#include <vok/window.h>

#include <functional>

namespace Vok::detail {

struct MessageSwitch;

/// The base of the tips and the splash: a frameless tool window with rounded corners that hosts no
/// controls and paints itself.
///
/// The results of the hooks are ignored: their messages go on to the default procedure.
class VOK_API SelfPaintedWindow : public VWindow {
 public:
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  /// Posts WM_CLOSE with the same parameters.
  virtual LRESULT OnUserCloseWindow(WPARAM wparam, LPARAM lparam);
  /// Posts WM_CLOSE.
  virtual void CloseWindow();

  /// Loads the background from the skin folder or from the host's resources. The earlier one is
  /// dropped even when the new one does not load.
  int LoadBKImage(CString file);
  int LoadBKImage(UINT resource_id, CString type);
  /// Remembered for derived classes; the library's own tips and splash have a fixed look.
  void SetBackMode(enumBackMode mode, int parameter);
  /// Rounds the window's corners, until its size next changes.
  void SetupRegion(int radius) { SetRoundRegion(radius); }

 protected:
  friend struct MessageSwitch;

  SelfPaintedWindow() = default;

  virtual int OnCreate(CREATESTRUCTW* create);
  virtual int OnSize(UINT type, int cx, int cy);
  virtual int OnMouseMove(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnMouseLeave(WPARAM /*wparam*/, LPARAM /*lparam*/) { return 0; }
  virtual int OnMouseHover(WPARAM /*wparam*/, LPARAM /*lparam*/) { return 0; }
  virtual int OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/) { return 0; }
  virtual int OnLButtonDown(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnLButtonUp(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnRButtonDown(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnRButtonUp(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnRButtonDblClk(UINT /*flags*/, CPoint /*point*/) { return 0; }
  virtual int OnKeyDown(UINT /*key*/, UINT /*repeats*/, UINT /*flags*/) { return 0; }
  virtual int OnNcHitTest(CPoint /*point*/) { return 0; }
  virtual int OnGetMinMaxInfo(MINMAXINFO* /*info*/) { return 0; }
  virtual int OnNcCalcSize(BOOL /*valid_rects*/, NCCALCSIZE_PARAMS* /*params*/) { return 0; }
  virtual int OnNcActivate(BOOL /*active*/) { return 1; }
  virtual int OnSetFocus(VWindow* /*previous*/) { return 1; }
  virtual int OnKillFocus(VWindow* /*next*/) { return 1; }
  virtual int OnWindowPosChanging(WINDOWPOS* /*position*/) { return 0; }
  virtual int OnWindowPosChanged(WINDOWPOS* /*position*/) { return 1; }
  virtual int OnPaint() { return 0; }
  /// Hides the window on kHideTimer, which a tip may start.
  virtual void OnTimer(UINT id);
  virtual int OnNcPaint() { return 0; }
  virtual int OnClose() { return 1; }
  virtual int PostNcDestroy() { return 0; }
  virtual int OnDestroy() { return 0; }

  enum : UINT { kHideTimer = 10 };

  /// Replaces `image`, with an empty one if the new one does not load, and returns whether it did.
  static int LoadInto(ImageStrip& image, const CString& skin_file);
  static int LoadInto(ImageStrip& image, UINT host_resource_id, const CString& type);

  /// Lets `draw` fill a transparent picture of the client area, and shows that with its per-pixel
  /// alpha. Works inside and outside WM_PAINT.
  void PaintLayered(const std::function<void(Gdiplus::Graphics&, CRect client)>& draw);
  /// Stretches the background over `rect`, keeping its corners. False when there is none.
  bool DrawBackground(Gdiplus::Graphics& graphics, const CRect& rect, int corner) const;

  enumBackMode back_mode() const { return back_mode_; }
  int back_parameter() const { return back_parameter_; }

 private:
  ImageStrip background_;
  enumBackMode back_mode_ = BACK_MODE_FRAME;
  int back_parameter_ = 18;
};

}  // namespace Vok::detail
