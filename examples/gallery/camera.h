#pragma once

#include <vok/vok.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace gallery {

/// Works the real mouse and keyboard over one page and takes its screenshots. Points are in the
/// client coordinates of the gallery's window, also where a popup covers it. Every action returns
/// once the window has had time to answer.
class Camera {
 public:
  Camera(HWND window, std::filesystem::path folder, std::wstring page);
  /// Lets go of the mouse button and parks the pointer.
  ~Camera();
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  /// Saves what the screen shows in the window's place as PAGE.png, or PAGE-NAME.png.
  void Shoot(const std::wstring& name = {});

  void Hover(Vok::CPoint point);
  void Press(Vok::CPoint point);
  void Release();
  void Click(Vok::CPoint point);
  void DoubleClick(Vok::CPoint point);
  void RightClick(Vok::CPoint point);
  /// Presses, moves and releases. Also carries a whole OLE drag.
  void Drag(Vok::CPoint from, Vok::CPoint to);
  /// Negative notches scroll down.
  void Wheel(Vok::CPoint point, int notches);
  void KeyDown(BYTE virtual_key);
  void KeyUp(BYTE virtual_key);
  void Type(const std::wstring& text);

  /// Dispatches messages for a while.
  void Wait(DWORD milliseconds);
  /// Runs `action` from whichever message loop is running by then: the way to photograph and close
  /// a modal window, as the call that opens it does not return before.
  void After(UINT milliseconds, std::function<void()> action);

 private:
  void MoveTo(Vok::CPoint point) const;
  static void CALLBACK RunAction(HWND, UINT, UINT_PTR timer, DWORD);

  inline static std::map<UINT_PTR, std::function<void()>> actions_;

  HWND window_;
  std::filesystem::path folder_;
  std::wstring page_;
  bool pressed_ = false;
};

}  // namespace gallery
