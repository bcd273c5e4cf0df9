#pragma once

#include <vok/base.h>
#include <vok/detail/handles.h>
#include <vok/detail/lifetime.h>
#include <vok/geometry.h>
#include <vok/string.h>

namespace Vok {

/// Asks a window to close with the result in wParam (IDOK, IDCANCEL, IDYES, IDNO), which is what
/// ShowModal returns.
inline constexpr UINT WM_USERCLOSEWINDOW = WM_USER + 66;

/// A native window bound to an object, and the base of every window of the library.
///
/// Object and window have separate lives. The object may be deleted at any time, even inside one
/// of its own hooks; a window that is still there then carries on with its default procedure.
/// Use it on the thread that created the window.
class VOK_API VWindow {
 public:
  VWindow() = default;
  virtual ~VWindow();
  VWindow(const VWindow&) = delete;
  VWindow& operator=(const VWindow&) = delete;

  virtual LPCWSTR GetWindowClassName() const;
  /// The existing class to build on, such as "Edit"; null for none. A class that runs on this
  /// library's own procedure, such as "VWindow", is refused: Create returns null.
  virtual LPCWSTR GetSuperClassName() const;
  virtual int ShowWindow(int command);
  /// Receives every message from WM_NCCREATE up to, but not including, WM_NCDESTROY. This version
  /// hands it to the default procedure, or to that of the superclassed class.
  virtual LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam);
  /// Sees each message of a modal loop first; non-zero consumes it.
  virtual int PreTranslateMessage(MSG* message);
  /// Runs at the end of Create, also when the system refused the window.
  virtual int OnInitDialog();
  /// Runs once the window is gone and unbound: the place for `delete this`.
  virtual void OnDestroyMessage(HWND window);

  int RegisterWindowClass();
  int RegisterSuperClass();

  /// Returns the new window, the existing one if there is one already, or null.
  HWND Create(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, CRect rect, HMENU menu);
  HWND Create(HWND parent, LPCWSTR name, DWORD style, DWORD ex_style, CRect rect);
  HWND Create(HWND parent, CRect rect);
  HWND Create(HWND parent);

  /// Shows the window with its owner disabled and runs a message loop until it closes. Returns the
  /// wParam of the posted WM_CLOSE, 0 after any other ending, and all bits set without a window.
  UINT ShowModal(int command = SW_SHOW);
  /// The same, with the owner left enabled.
  UINT ShowModal2(int command = SW_SHOW);

  /// Centres over `center_on`, else over the parent or owner, and stays inside the work area.
  void CenterWindow(VWindow* center_on = nullptr);
  /// Comes to the foreground even when another thread has it, restoring a minimised window.
  void BringToTop();
  /// Takes the large and the small icon from the host's resources.
  void SetIcon(UINT resource_id);

  HWND GetSafeHwnd() const { return hwnd_; }
  HWND GetParentHwnd() const { return parent_hwnd_; }
  detail::LifeWatch Watch() const { return lifetime_.Watch(); }

  // The user32 calls of the same names. Without a window they do nothing and return 0 or null,
  // except GetWindowTextLengthW, which returns -1.
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  /// Returns whether the style changed. Non-zero `swp_flags` are then applied with SetWindowPos.
  int ModifyStyle(DWORD remove, DWORD add, UINT swp_flags = 0);
  int ModifyExStyle(DWORD remove, DWORD add, UINT swp_flags = 0);
  LRESULT SendMessageW(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  int PostMessageW(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  int GetClientRect(RECT* rect) const;
  int GetWindowRect(RECT* rect) const;
  int EnableWindow(int enable);
  int IsWindowEnabled() const;
  int IsWindowVisible() const;
  int IsIconic() const;
  HWND SetCapture();
  int ReleaseCapture();
  HWND SetFocus();
  UINT SetTimer(UINT id, UINT milliseconds, TIMERPROC procedure = nullptr);
  int KillTimer(UINT id);
  int ClientToScreen(POINT* point) const;
  int ClientToScreen(RECT* rect) const;
  int ScreenToClient(POINT* point) const;
  int ScreenToClient(RECT* rect) const;
  int SetWindowPos(HWND insert_after, int x, int y, int cx, int cy, UINT flags);
  int MoveWindow(int x, int y, int width, int height, int repaint = TRUE);
  int MoveWindow(const RECT* rect, int repaint = TRUE);
  int DestroyWindow();
  void SetWindowTextW(LPCWSTR text);
  void GetWindowTextW(CString& text) const;
  int GetWindowTextLengthW() const;
  void InvalidateRect(CRect rect, int erase = FALSE);

 protected:
  /// A hidden, overlapped window. The system gives these low bits no meaning.
  enum : DWORD { kDefaultStyle = 0x80B };

  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  /// Stops the window's messages from reaching the object. A class whose members cause messages
  /// while they are destroyed calls it first thing in its destructor.
  void Unbind();

  /// Empty without a window.
  CRect ClientRect() const;
  /// For WM_CREATE: drops the caption and the sizing frame, and clips siblings and children.
  void RemoveFrame();
  /// RemoveFrame, and WS_EX_TOOLWINDOW in place of whatever extended style was asked for.
  void MakeToolWindow();
  void SetRoundRegion(int radius);
  void InvalidateClient();

 private:
  struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
  };
  using UniqueIcon = detail::UniqueHandle<HICON, DestroyIconHandle>;

  bool HasWindow() const { return hwnd_ && ::IsWindow(hwnd_); }
  LRESULT Receive(UINT message, WPARAM wparam, LPARAM lparam);
  UINT RunModal(int command, bool disable_owner);
  int ModifyStyleBits(int index, DWORD remove, DWORD add, UINT swp_flags);

  HWND parent_hwnd_ = nullptr;
  HWND hwnd_ = nullptr;
  WNDPROC saved_procedure_ = ::DefWindowProcW;
  bool superclassed_ = false;
  bool removing_frame_ = false;
  UniqueIcon large_icon_;
  UniqueIcon small_icon_;
  detail::Lifetime lifetime_;
};

}  // namespace Vok
