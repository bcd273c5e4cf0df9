#pragma once

#include <vok/detail/private_font.h>
#include <vok/detail/self_painted_window.h>

#include <array>
#include <memory>

namespace Vok {

/// The tip above a key: a dark box of 190 x 100 pixels with three centred lines. It hides when it
/// loses the focus; showing it is up to its owner. A background image is kept but not drawn.
class VOK_API CKeyboardTips : public detail::SelfPaintedWindow {
 public:
  CKeyboardTips();
  ~CKeyboardTips() override;

  int OnInitDialog() override;

  /// Stands the box on `anchor`, a point on the screen, unless `line1` is empty. Returns 1. Throws
  /// CStringException(E_FAIL) when `line1` or `line2` is null.
  int SetAirBladderMsg(LPCWSTR line1, LPCWSTR line2, LPCWSTR line3, POINT anchor);

 protected:
  int OnKillFocus(VWindow* next) override;
  int OnPaint() override;

  void AutoFit();
  /// Manager's face at 14 and at 18 pixels. The window owns both.
  HFONT GetGDIFont11();
  HFONT GetGDIFont2();
  /// Loads the library's embedded font, which the tip's own painting does not use.
  void LoadTempFont();

 private:
  std::array<CString, 3> lines_;
  CPoint anchor_;
  std::unique_ptr<detail::PrivateFont> embedded_font_;
  detail::UniqueFont small_font_;
  detail::UniqueFont large_font_;
};

/// A frameless tool window with the interface of a key tip and no look: a base for a host's own.
class VOK_API KBToolTips : public VWindow {
 public:
  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  /// Posts WM_CLOSE with the same parameters.
  virtual LRESULT OnUserCloseWindow(WPARAM wparam, LPARAM lparam);
  /// Posts WM_CLOSE.
  virtual void CloseWindow();

  /// Checks the lines as CKeyboardTips does, but shows nothing.
  int SetAirBladderMsg(LPCWSTR line1, LPCWSTR line2, LPCWSTR line3, POINT anchor);
  /// From the skin folder. Returns whether it loaded.
  int LoadBKImage(CString file);

 protected:
  virtual int OnCreate(CREATESTRUCTW* create);
  virtual int OnSize(UINT type, int cx, int cy);
  virtual int OnPaint() { return 0; }

  detail::UniqueImage background_;
};

}  // namespace Vok
