#pragma once

#include <vok/detail/host_window.h>

namespace Vok {

/// A frameless window of controls: an application's main window or a modal dialog. Derive from it
/// and override InitUI, UISize and OnMessage. A press that no control takes moves it.
///
/// Its controls go when its window does. Each hook sees its message before the controls do, and
/// its result is ignored. A derived class that runs the tick destroys its window, or calls
/// KillVTimer() of its manager, before its own members go: the tick may be calling its overrides.
class VOK_API VDialog : public detail::HostWindow {
 public:
  VDialog();
  ~VDialog() override;

  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  /// Tab order and tooltips need this. ShowModal calls it; Manager::MessageLoop does not.
  int PreTranslateMessage(MSG* message) override;
  int OnInitDialog() override;
  void OnDestroyMessage(HWND window) override;

  /// The screen point under a control: at its left edge, or with `type` 1 at its centre, or with 2
  /// at its right edge. (0, 0) for null.
  virtual POINT GetAirBladderPoint(VControl* control, UINT type);
  virtual void OnMinimize();
  /// Maximises, or restores a maximised window.
  virtual void OnMaximize();
  /// The place to create controls.
  virtual void InitUI(CRect /*client*/) {}
  /// The place to lay them out.
  virtual void UISize(CRect /*client*/) {}
  /// The place to receive their notifications. It may create and remove controls, the sender too,
  /// and destroy the window.
  virtual LRESULT OnMessage(UINT /*id*/, UINT /*code*/, WPARAM, LPARAM) { return 0; }
  virtual LRESULT OnUserCloseWindow(WPARAM wparam, LPARAM lparam);

  /// These close the dialog, once the message loop runs, with the result that ShowModal returns.
  void DoOK() { PostMessageW(WM_USERCLOSEWINDOW, IDOK); }
  void DoCancel() { PostMessageW(WM_USERCLOSEWINDOW, IDCANCEL); }
  void DoClose() { DoCancel(); }
  void DoYes() { PostMessageW(WM_USERCLOSEWINDOW, IDYES); }
  void DoNo() { PostMessageW(WM_USERCLOSEWINDOW, IDNO); }

  /// A toast. An empty rectangle stands for a strip centred above the bottom edge.
  void SetMessage(CString text, CRect rect = {}, MsgLevel level = MSG_LEVEL_INFO);
  /// Shows the balloon below a screen point. Returns 0 for a point with a coordinate of 0.
  int SetAirBladderMsg(LPCWSTR text, POINT point, AIRBLADDER_TYPE type);
  /// A number kept for the host, 0 at first.
  void SetTooltipCtrlID(int id) { tooltip_control_id_ = id; }
  int GetTooltipCtrlID() const { return tooltip_control_id_; }

  /// See PaintManager for these.
  std::vector<VControl*>* GetControls() { return manager_.GetControls(); }
  void EnableWndDrag(int enable) { manager_.EnableWndDrag(enable); }
  void SetFocusControl(VControl* control) { manager_.SetFocusControl(control); }
  void SetTooltip(CString text, CRect rect) { manager_.SetTooltip(text, rect); }
  void ClearTooltip() { manager_.ClearTooltip(); }
  void SetVTimer(UINT period_ms) { manager_.SetVTimer(period_ms); }
  void KillVTimer(UINT id) { manager_.KillVTimer(id); }
  void SetProgress(int percent, CString text, CRect rect = {});

  /// See VShadow for these.
  void CreateShadow(int show, bool reinit = false) { manager_.CreateShadow(show, reinit); }
  int SetSize(int size) { return manager_.SetSize(size); }
  int SetSharpness(UINT sharpness) { return manager_.SetSharpness(sharpness); }
  int SetDarkness(UINT darkness) { return manager_.SetDarkness(darkness); }
  int SetPosition(int x, int y) { return manager_.SetPosition(x, y); }
  int SetShadowColor(DWORD color) { return manager_.SetShadowColor(color); }
  void SetShadowShow(int show) { manager_.SetShadowShow(show); }
  void SetShadowImage(LPCWSTR file, CRect corners) { manager_.SetShadowImage(file, corners); }
  void SetShadowImage(UINT resource_id, CRect corners);

 protected:
  friend struct detail::MessageSwitch;

  virtual int OnCreate(CREATESTRUCTW* create);
  virtual int OnSize(UINT kind, int width, int height);
  virtual int OnMouseMove(UINT, CPoint) { return 0; }
  virtual int OnMouseLeave(WPARAM, LPARAM) { return 0; }
  virtual int OnMouseHover(WPARAM, LPARAM) { return 0; }
  virtual int OnMouseWheel(UINT, short, CPoint) { return 0; }  ///< Not called by the library.
  virtual int OnLButtonDown(UINT, CPoint) { return 0; }
  virtual int OnLButtonUp(UINT, CPoint) { return 0; }
  virtual int OnLButtonDblClk(UINT, CPoint) { return 0; }
  virtual int OnRButtonDown(UINT, CPoint) { return 0; }
  virtual int OnRButtonUp(UINT, CPoint) { return 0; }
  virtual int OnRButtonDblClk(UINT, CPoint) { return 0; }
  virtual int OnKeyDown(UINT, UINT, UINT) { return 0; }             ///< Not called by the library.
  virtual int OnNcHitTest(CPoint) { return 0; }                     ///< Not called by the library.
  virtual int OnGetMinMaxInfo(MINMAXINFO*) { return 0; }            ///< Not called by the library.
  virtual int OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { return 0; }  ///< Not called by the library.
  virtual int OnNcActivate(BOOL) { return 0; }
  virtual int OnWindowPosChanging(WINDOWPOS*) { return 1; }
  virtual int OnWindowPosChanged(WINDOWPOS*) { return 1; }
  virtual int OnPaint() { return 0; }
  virtual void OnTimer(UINT) {}
  virtual int OnNcPaint() { return 0; }  ///< Not called by the library.
  virtual int OnClose() { return 1; }
  virtual int OnDestroy() { return 0; }
  /// The window and its controls are gone: the place for `delete this`.
  virtual int PostNcDestroy() { return 0; }

  /// A dialog keeps its square corners.
  void SetupRegion(int) {}

  /// The client rectangle as of the last InitUI or OnSize.
  CRect client_rect_;

 public:
  /// "VDialog".
  LPCWSTR GetClassNameW() const override;
  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

 private:
  int tooltip_control_id_ = 0;
};

}  // namespace Vok
