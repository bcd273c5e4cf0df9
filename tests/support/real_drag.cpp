/*
 * Performs a drag with the system's real pointer and waits for each effect before going on. The
 * constructor only queues steps; Run starts a timer that attempts the front step every tick and a
 * message hook that notes what has arrived. Steps read those notes to decide whether they are
 * done. Both callbacks reach the driver through one static pointer, so only one drag can run at a
 * time.
 */
#include "support/real_drag.h"

#include <vok/drag_drop.h>

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace Vok::test {
namespace {

constexpr UINT kTickMs = 10;
constexpr ULONGLONG kStepLimitMs = 15'000;

// DoDragDrop keeps the thread until the drag is over. So a timer takes the steps and a hook watches
// for their effects, both of which work inside any message loop.
class Driver {
 public:
  Driver(HWND window, CPoint from, CPoint to, const std::function<void()>& while_over)
      : window_(window) {
    // Targets are kept in screen coordinates, which SetCursorPos takes and Observe compares with.
    ClientToScreen(window, &from);
    ClientToScreen(window, &to);
    GetCursorPos(&pointer_before_);

    Add("the move to the start", [=, this] { return MoveTo(from, WM_MOUSEMOVE); });
    Do([] { mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0); });
    Add("the press", [this] { return pressed_; });
    // The first move after a press may only serve as the reference for the second.
    for (const CPoint nudged : {from + CPoint(1, 0), from}) {
      Add("a small move", [=, this] { return InDragLoop() || MoveTo(nudged, WM_MOUSEMOVE); });
    }
    // Decided once, after both nudges. If no drag began, the remaining steps still move and
    // release the button, but wait for plain mouse moves and skip while_over.
    Do([this] { dragged_ = InDragLoop(); });
    Add("the move to the end",
        [=, this] { return MoveTo(to, dragged_ ? WM_CONTROLDRAGOVER : WM_MOUSEMOVE); });
    Do([&while_over, this] {
      if (dragged_ && while_over) {
        while_over();
      }
    });
    Do([] { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); });
    Add("the release", [this] { return released_ && !InDragLoop(); });
  }

  bool Run() {
    // Set before the hook is installed and cleared after it is removed, because OnMessage uses the
    // pointer unchecked.
    current_ = this;
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId());
    const UINT_PTR timer = SetTimer(nullptr, 0, kTickMs, OnTick);
    MSG message;
    while (!steps_.empty() && GetMessageW(&message, nullptr, 0, 0)) {
      DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    current_ = nullptr;

    // The first pump handles what the drag left in the queue, the second the move caused by
    // putting the pointer back. Both happen while the window still accepts the real pointer.
    PumpMessages();
    SetCursorPos(pointer_before_.x, pointer_before_.y);
    PumpMessages();
    return dragged_;
  }

 private:
  struct Step {
    const char* name;
    std::function<bool()> attempt;  // Repeated until it returns true.
  };

  void Add(const char* name, std::function<bool()> attempt) {
    steps_.push_back({name, std::move(attempt)});
  }
  void Do(std::function<void()> action) {
    Add("", [action] {
      action();
      return true;
    });
  }

  // OLE takes the capture for a window of its own.
  bool InDragLoop() const { return GetCapture() && GetCapture() != window_; }

  // Succeeds on a later tick than the one that moves the pointer, once Observe has seen the
  // confirming message at that point. Until then each attempt sets the position again.
  bool MoveTo(CPoint point, UINT confirmation) {
    if (point == (confirmation == WM_MOUSEMOVE ? moved_to_ : dragged_to_)) {
      return true;
    }
    SetCursorPos(point.x, point.y);
    return false;
  }

  void Tick() {
    // A step may pump messages itself, as while_over can, and the timer would then start the same
    // step again inside it.
    if (steps_.empty() || std::exchange(in_step_, true)) {
      return;
    }
    const bool done = steps_.front().attempt();
    // A step that times out is reported and dropped, but the later ones still run, so the button
    // does not stay pressed. Each step gets a fresh 15 seconds.
    if (done || GetTickCount64() > deadline_) {
      EXPECT_TRUE(done) << "The drag waited in vain for " << steps_.front().name;
      steps_.pop_front();
      deadline_ = GetTickCount64() + kStepLimitMs;
    }
    in_step_ = false;
  }

  void Observe(MSG& message) {
    // The halves are signed, since points left of or above the origin are negative: 0xFFF6 means
    // -10, not 65526.
    const CPoint point(static_cast<short>(LOWORD(message.lParam)),
                       static_cast<short>(HIWORD(message.lParam)));
    // Noted before the window is checked, because during a drag the release goes to whichever
    // window has the capture.
    released_ |= message.message == WM_LBUTTONUP || message.message == WM_NCLBUTTONUP;
    if (message.hwnd != window_) {
      return;
    }
    if (message.message == WM_MOUSEMOVE) {
      moved_to_ = point;
      // Mouse moves carry client coordinates and need converting; the point of a drag-over message
      // is taken as a screen point already.
      ClientToScreen(window_, &moved_to_);
    } else if (message.message == WM_CONTROLDRAGOVER) {
      dragged_to_ = point;
    } else if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) {
      message.message = WM_LBUTTONDOWN;  // However soon it follows the previous drag.
      pressed_ = true;
    }
  }

  static void CALLBACK OnTick(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    if (current_) {
      current_->Tick();
    }
  }

  static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM message) {
    // A message that is only peeked at stays in the queue and would be observed again on removal.
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
      current_->Observe(*reinterpret_cast<MSG*>(message));
    }
    return CallNextHookEx(nullptr, code, removal, message);
  }

  static inline Driver* current_ = nullptr;

  HWND window_;
  std::deque<Step> steps_;
  ULONGLONG deadline_ = GetTickCount64() + kStepLimitMs;
  CPoint pointer_before_;
  // No real pointer position equals this, so the first attempt cannot pass for a finished move.
  CPoint moved_to_{INT_MIN, INT_MIN};
  CPoint dragged_to_{INT_MIN, INT_MIN};
  bool in_step_ = false;
  bool pressed_ = false;
  bool dragged_ = false;
  bool released_ = false;
};

}  // namespace

bool RealDrag(TestWindow& window, CPoint from, CPoint to, const std::function<void()>& while_over) {
  // What the drag sets off may destroy the window, and its flag must not be written to after that.
  const detail::LifeWatch alive = window.Watch();
  const bool was_real = std::exchange(window.real_pointer, true);
  const bool dragged = Driver(window.hwnd(), from, to, while_over).Run();
  if (alive) {
    window.real_pointer = was_real;
  }
  return dragged;
}

}  // namespace Vok::test
