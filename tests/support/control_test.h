// The fixture for anything that lives in a window: a real dialog, driven by generated messages,
// that records what a host would see.
#pragma once

#include <vok/dialog.h>

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <vector>

#include "support/files.h"
#include "support/leak_checked_test.h"

namespace Vok::test {

using testing::ElementsAre;
using testing::IsEmpty;

struct Notified {
  Notified(UINT id, UINT code, WPARAM wparam = 0, LPARAM lparam = 0)
      : id(id), code(code), wparam(wparam), lparam(lparam) {}
  bool operator==(const Notified&) const = default;

  UINT id;
  UINT code;
  WPARAM wparam;
  LPARAM lparam;
};

/// A repaint request of a top-level control.
struct Repainted {
  bool operator==(const Repainted&) const = default;

  UINT id;
  int erase;
};

void PrintTo(const Notified& notification, std::ostream* out);
void PrintTo(const Repainted& request, std::ostream* out);

/// What a window shows, as opaque 0xFFRRGGBB values.
class Screenshot {
 public:
  explicit Screenshot(HWND window);
  explicit Screenshot(HBITMAP bitmap);

  CSize size() const { return pixels_.size(); }
  Gdiplus::ARGB At(CPoint point) const;
  int Count(const CRect& rect, Gdiplus::ARGB color) const;
  /// How many pixels of `rect` have another colour: the way to find text or a shape.
  int CountOtherThan(const CRect& rect, Gdiplus::ARGB color) const;
  /// The smallest rectangle around all pixels that differ from those of `other`.
  CRect Difference(const Screenshot& other) const;

 private:
  detail::Surface pixels_;
};

/// Dispatches whatever is in the thread's queue. This also destroys controls that were removed
/// while they were in use.
void PumpMessages();
/// Pumps until `done` holds, and returns whether it came to that within a generous time.
bool PumpUntil(const std::function<bool()>& done);

/// Writes a skin file of solid frames side by side.
void WriteSkinStrip(const CString& name, CSize frame, const std::vector<Gdiplus::ARGB>& colors);

enum WindowKind { kPlain, kLayered };

class TestWindow : public VDialog {
 public:
  static constexpr Gdiplus::ARGB kBack = 0xFFCDCDCD;

  explicit TestWindow(WindowKind kind = kPlain, CSize size = {640, 480});
  ~TestWindow() override;

  HWND hwnd() const { return GetSafeHwnd(); }
  PaintManager& manager() { return manager_; }

  /// Constructs a top-level control. `arguments` follow the rectangle; without any, the control is
  /// untitled, visible and enabled.
  template <class Control, class... Arguments>
  Control* Add(UINT id, CRect rect, Arguments... arguments) {
    if constexpr (sizeof...(Arguments) > 0) {
      auto* control = new Control(this, id, rect, arguments...);
      control->SetManager(&manager_);
      GetControls()->push_back(control);
      InvalidateRect(rect);
      return control;
    } else if constexpr (requires { Control(this, id, rect, L"", 1, 1); }) {
      return Add<Control>(id, rect, L"", 1, 1);
    } else if constexpr (requires { Control(this, id, rect, L"", 1); }) {
      return Add<Control>(id, rect, L"", 1);
    } else if constexpr (requires { Control(this, id, rect, 1, 1); }) {
      return Add<Control>(id, rect, 1, 1);
    } else {
      return Add<Control>(id, rect, 1);
    }
  }

  /// What has arrived since the last call.
  std::vector<Notified> notifications();
  std::vector<Repainted> repaints();
  /// How many presses were taken for the start of a window move, which the window does not make.
  int window_moves() const { return window_moves_; }
  /// The picture of the last drop, which the window owns.
  HBITMAP dropped_picture() const { return dropped_picture_.get(); }

  /// Paints what has been invalidated, and no more: a missing repaint request shows.
  void Paint();
  /// These two Paint first.
  Screenshot Capture();
  Gdiplus::ARGB Pixel(CPoint point) { return Capture().At(point); }
  /// Renders every control anew, for comparison with what partial repaints have left.
  Screenshot CaptureFresh();

  /// One turn of the multimedia tick, on this thread.
  void Tick(int times = 1);
  /// Fires every running control timer.
  void FireControlTimers(int times = 1);

  /// Runs inside each notification, after it is recorded.
  std::function<void(const Notified&)> on_notification;
  /// Sees each window message first.
  std::function<void(UINT message, WPARAM wparam, LPARAM lparam)> on_message;
  /// The real pointer is ignored unless this is set, so that it cannot disturb a test.
  bool real_pointer = false;

  LRESULT OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override;
  LRESULT OnControlUpdate(CRect rect, int erase, VControl* control) override;

 private:
  std::mutex mutex_;
  std::vector<Notified> notifications_;
  std::vector<Repainted> repaints_;
  int window_moves_ = 0;
  detail::UniqueBitmap dropped_picture_;
};

/// Constructs a child of `parent`, as a host makes its own controls in a panel.
template <class Control, class... Arguments>
Control* AddTo(VControl& parent, UINT id, CRect rect, Arguments... arguments) {
  auto* child = new Control(&parent, id, rect, arguments...);
  child->SetManager(parent.GetManager());
  parent.GetControls()->push_back(child);
  return child;
}

/// Sends mouse messages to any window, in its client coordinates. Each action but Move first moves
/// to its point, as a real mouse must.
class Mouse {
 public:
  explicit Mouse(HWND window) : window_(window) {}

  void Move(CPoint point);
  void Press(CPoint point) { Button(WM_LBUTTONDOWN, point, MK_LBUTTON, true); }
  void Release(CPoint point) { Button(WM_LBUTTONUP, point, MK_LBUTTON, false); }
  void Click(CPoint point) { Drag(point, point); }
  void DoubleClick(CPoint point);
  void Drag(CPoint from, CPoint to);
  void RightPress(CPoint point) { Button(WM_RBUTTONDOWN, point, MK_RBUTTON, true); }
  void RightRelease(CPoint point) { Button(WM_RBUTTONUP, point, MK_RBUTTON, false); }
  void RightClick(CPoint point);
  /// Positive notches scroll down.
  void Wheel(CPoint point, int notches_down);
  void Leave();

 private:
  void Button(UINT message, CPoint point, UINT button, bool down);
  void Send(UINT message, WPARAM high_word, CPoint point);

  HWND window_;
  UINT buttons_ = 0;
  CPoint at_{-1, -1};
};

/// Holds VK_SHIFT, VK_CONTROL or VK_MENU down for a scope, for GetKeyState and the mouse's flags.
class [[nodiscard]] HeldKey {
 public:
  explicit HeldKey(int key);
  ~HeldKey();

 private:
  int key_;
};

/// Holds a key down on the keyboard itself for a scope, for GetAsyncKeyState, but not for
/// GetKeyState or the mouse's flags. Its key messages reach the focused window when messages are
/// next pumped.
class [[nodiscard]] KeyboardKey {
 public:
  explicit KeyboardKey(BYTE key);
  ~KeyboardKey();

 private:
  BYTE key_;
};

/// Sends WM_KEYDOWN and WM_KEYUP.
void PressKey(HWND window, UINT key);
/// Sends a WM_CHAR for each character.
void TypeText(HWND window, const CString& text);

class ControlTest : public LeakCheckedTest {
 protected:
  explicit ControlTest(WindowKind kind = kPlain, CSize size = {640, 480}) : window(kind, size) {}

  TestWindow window;
  Mouse mouse{window.hwnd()};
};

/// For TEST_P, with INSTANTIATE_TEST_SUITE_P(, Suite, kBothWindowKinds, WindowKindName).
class BothKindsTest : public ControlTest, public testing::WithParamInterface<WindowKind> {
 protected:
  BothKindsTest() : ControlTest(GetParam()) {}
};

inline const auto kBothWindowKinds = testing::Values(kPlain, kLayered);

inline std::string WindowKindName(const testing::TestParamInfo<WindowKind>& info) {
  return info.param == kPlain ? "Plain" : "Layered";
}

}  // namespace Vok::test
