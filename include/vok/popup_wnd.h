#pragma once

#include <vok/detail/host_window.h>
#include <vok/detail/parent_link.h>

namespace Vok {
namespace detail {

/// What popups and menus share: a frameless tool window of controls that closes as soon as it
/// loses activation. Its controls last until the object is destroyed, which is its owner's task.
///
/// Each hook sees its message before the controls do, and its result is ignored.
class VOK_API PopupWindow : public HostWindow {
 public:
  ~PopupWindow() override;

  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  int OnInitDialog() override;

  /// The object that opened the window, or null once that control or window has gone.
  virtual VObject* GetParent() { return parent_.get(); }
  /// The place to create controls.
  virtual void InitUI(CRect /*client*/) {}
  /// The place to lay them out.
  virtual void UISize(CRect /*client*/) {}
  /// The place to receive their notifications.
  virtual LRESULT OnMessage(UINT /*id*/, UINT /*code*/, WPARAM, LPARAM) { return 0; }
  virtual LRESULT OnUserCloseWindow(WPARAM wparam, LPARAM lparam);
  /// Posts WM_CLOSE.
  virtual void CloseWindow();

  void SetParent(VObject* parent) { parent_ = ParentLink(parent); }

 protected:
  friend struct MessageSwitch;

  PopupWindow(VObject* parent, COLORREF color_key) : HostWindow(color_key), parent_(parent) {}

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
  virtual int OnNcActivate(BOOL active);
  virtual int OnWindowPosChanging(WINDOWPOS*) { return 0; }
  virtual int OnWindowPosChanged(WINDOWPOS* position);
  virtual int OnPaint() { return 0; }
  virtual void OnTimer(UINT) {}
  virtual int OnNcPaint() { return 0; }  ///< Not called by the library.
  virtual int OnClose() { return 1; }
  virtual int PostNcDestroy() { return 0; }  ///< Not called by the library.
  virtual int OnDestroy() { return 0; }

 public:
  /// Rounds the window's corners.
  void SetupRegion(int radius) { SetRoundRegion(radius); }

  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;

 private:
  ParentLink parent_;
};

}  // namespace detail

/// A popup of controls, such as a drop-down. Derive from it and override InitUI, UISize and
/// OnMessage. SetupBackTranslucent cuts out the colour 0xF1F1F1.
class VOK_API VPopupWnd : public detail::PopupWindow {
 public:
  VPopupWnd();

  /// Calls OnMessage of the control that opened the popup, with the id 0.
  int SendMessageToParent(UINT code, WPARAM wparam, LPARAM lparam);
};

}  // namespace Vok
