/*
 * Supplies what the control tests share: a window that records what its controls report, simulated
 * mouse and keyboard input, and screenshots to compare. Mouse sends its messages through
 * SendGenerated, whose flag lets TestWindow tell them from those of the real pointer.
 * Notifications and repaint requests are collected under a mutex until a test fetches them.
 * Painting and timer ticks are triggered by direct calls, so a test need not wait for them.
 */
#include "support/control_test.h"

#include <vok/manager.h>

#include <utility>

namespace Vok::test {
namespace {

constexpr CPoint kWindowCorner(40, 40);
constexpr ULONGLONG kPatienceMs = 30'000;
constexpr UINT kControlTimerIds = 240;

// Set for one message by SendGenerated and cleared by the first pointer message that TestWindow
// receives. Pointer messages that arrive while that one is handled are therefore not taken for
// generated ones.
bool generating_input = false;

void SendGenerated(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  generating_input = true;
  SendMessageW(window, message, wparam, lparam);
  // Needed when the message went to a window that does not clear the flag itself.
  generating_input = false;
}

// Leave and hover have numbers outside the WM_MOUSEFIRST to WM_MOUSELAST range.
bool IsPointerMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE ||
         message == WM_MOUSEHOVER;
}

// Changes the key table of the calling thread alone, which GetKeyState reads. The table is fetched
// first so that the other keys keep their state. The high bit, 0x80, means down.
void SetKeyDown(int key, bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[key] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// Sends the key's event until the keyboard shows it: Wine loses the first input of a process.
void SetKeyboardKey(BYTE key, bool down) {
  // GetAsyncKeyState is negative while the key is down. Each event gets up to 20 short waits to
  // take effect before it is sent again, and after 100 events the function gives up silently.
  for (int tries = 0; tries < 100 && (GetAsyncKeyState(key) < 0) != down; ++tries) {
    keybd_event(key, 0, down ? 0 : KEYEVENTF_KEYUP, 0);
    for (int wait = 0; wait < 20 && (GetAsyncKeyState(key) < 0) != down; ++wait) {
      Sleep(1);
    }
  }
}

}  // namespace

void PrintTo(const Notified& n, std::ostream* out) {
  *out << "Notified(" << n.id << ", " << n.code << ", " << n.wparam << ", " << n.lparam << ')';
}

void PrintTo(const Repainted& request, std::ostream* out) {
  *out << "Repainted{" << request.id << ", " << request.erase << '}';
}

Screenshot::Screenshot(HWND window) {
  CRect client;
  GetClientRect(window, &client);
  pixels_.Resize(client.Size());
  if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) {
    // A layered window's own DC holds nothing.
    GetWindowRect(window, &client);
    // With no window the copy reads from the screen, for which client now holds screen
    // coordinates.
    window = nullptr;
  }
  pixels_.CopyFrom(detail::WindowDC(window).get(), client);
}

Screenshot::Screenshot(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  pixels_.Resize({info.bmWidth, info.bmHeight});
  const detail::UniqueDC dc(CreateCompatibleDC(nullptr));
  // Declared after dc, so it is destroyed first, while the device context still exists.
  const detail::Selection selection(dc.get(), bitmap);
  pixels_.CopyFrom(dc.get(), pixels_.bounds());
}

// Rows are stored bottom up: in a 10 by 5 picture, point (2, 1) is at (5 - 1 - 1) * 10 + 2 = 32.
// Alpha is forced to opaque because GDI drawing does not keep it meaningful. The 0 returned for a
// point outside thus differs from every real pixel.
Gdiplus::ARGB Screenshot::At(CPoint point) const {
  if (!pixels_.bounds().PtInRect(point)) {
    ADD_FAILURE() << testing::PrintToString(point) << " is outside the window";
    return 0;
  }
  const CSize size = pixels_.size();
  return pixels_.Pixels()[(size.cy - 1 - point.y) * size.cx + point.x] | 0xFF000000;
}

int Screenshot::Count(const CRect& rect, Gdiplus::ARGB color) const {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      count += At({x, y}) == color;
    }
  }
  return count;
}

int Screenshot::CountOtherThan(const CRect& rect, Gdiplus::ARGB color) const {
  return rect.Width() * rect.Height() - Count(rect, color);
}

// Returns the smallest rectangle around all differing pixels, empty if there are none. Pictures of
// different sizes count as different everywhere.
CRect Screenshot::Difference(const Screenshot& other) const {
  const CSize size = pixels_.size();
  if (size != other.pixels_.size()) {
    return pixels_.bounds() | other.pixels_.bounds();
  }
  const std::uint32_t* ours = pixels_.Pixels().data();
  const std::uint32_t* theirs = other.pixels_.Pixels().data();
  CRect bounds;
  // Starts with the last row because that is stored first, which lets both pointers simply move
  // forward. The mask leaves alpha out of the comparison.
  for (int y = size.cy - 1; y >= 0; --y) {
    for (int x = 0; x < size.cx; ++x) {
      if ((*ours++ ^ *theirs++) & 0xFFFFFF) {
        bounds = bounds | CRect(x, y, x + 1, y + 1);
      }
    }
  }
  return bounds;
}

void PumpMessages() {
  // Bounded, since a running animation can keep the queue from ever being empty.
  MSG message;
  for (int i = 0; i < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool PumpUntil(const std::function<bool()>& done) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  while (!done()) {
    if (GetTickCount64() > deadline) {
      return false;
    }
    // Waits at most 2 ms, so done is asked again even if no message arrives, for instance when
    // another thread makes it true.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    PumpMessages();
  }
  return true;
}

// Puts one frame per color side by side. With frames 10 wide and 3 colors the picture is 30 wide,
// and x = 25 takes colors[25 / 10], the third.
void WriteSkinStrip(const CString& name, CSize frame, const std::vector<Gdiplus::ARGB>& colors) {
  WritePng(GetSkinPath() + name, {frame.cx * static_cast<int>(colors.size()), frame.cy},
           [&](int x, int) { return colors[x / frame.cx]; });
}

TestWindow::TestWindow(WindowKind kind, CSize size) {
  SetLayeredWindow(kind == kLayered);
  Create(nullptr, L"Vok test", WS_POPUP | WS_VISIBLE, 0, CRect(kWindowCorner, size));
  PumpMessages();
}

// The handlers go first, since destroying the window still sends messages and the handlers may
// refer to locals of the test that are already gone. The window is destroyed here, while the
// overrides of this class still apply.
TestWindow::~TestWindow() {
  on_notification = nullptr;
  on_message = nullptr;
  DestroyWindow();
  PumpMessages();
}

// Hands over the list and leaves it empty, so each call returns what came in since the one before.
std::vector<Notified> TestWindow::notifications() {
  const std::lock_guard lock(mutex_);
  return std::exchange(notifications_, {});
}

std::vector<Repainted> TestWindow::repaints() {
  const std::lock_guard lock(mutex_);
  return std::exchange(repaints_, {});
}

void TestWindow::Paint() {
  UpdateWindow(hwnd());
}

Screenshot TestWindow::Capture() {
  Paint();
  return Screenshot(hwnd());
}

Screenshot TestWindow::CaptureFresh() {
  // Each control of the tree, since a parent passes by the children that lie outside it.
  const std::function<void(std::vector<VControl*>&)> mark = [&](std::vector<VControl*>& list) {
    // Walks a copy, so that a change to the list cannot invalidate the loop.
    for (VControl* control : std::vector<VControl*>(list)) {
      if (control) {
        control->SetUpdate(0, 0);
        mark(*control->GetControls());
      }
    }
  };
  mark(*GetControls());
  manager_.Invalidate();
  // A control that draws many items would otherwise draw only those that changed.
  detail::ItemPicture::EnablePartial(false);
  Screenshot fresh = Capture();
  // The switch is not tied to this window, so it must be back on before the next drawing.
  detail::ItemPicture::EnablePartial(true);
  return fresh;
}

void TestWindow::Tick(int times) {
  for (int i = 0; i < times; ++i) {
    manager_.OnVTimer(0);  // The tick's id until a real one is started.
  }
}

// Fires every id below the limit, started or not, except the three named ones.
void TestWindow::FireControlTimers(int times) {
  for (int i = 0; i < times; ++i) {
    for (UINT id = 0; id < kControlTimerIds; ++id) {
      if (id != TIMER_MESSAGE_HOLD && id != TIMER_MESSAGE_FADE && id != TIMER_PROGRESS) {
        manager_.OnTimer(id);
      }
    }
  }
}

LRESULT TestWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The order matters: the flag is cleared by any pointer message, even if real_pointer lets it
  // through, and is left alone by other messages.
  if (IsPointerMessage(message) && !std::exchange(generating_input, false) && !real_pointer) {
    return 0;
  }
  if (on_message) {
    on_message(message, wparam, lparam);
  }
  // Counted and dropped, since the default handling would start a modal loop that moves the
  // window.
  if (message == WM_NCLBUTTONDOWN) {
    ++window_moves_;
    return 0;
  }
  // Keeps the new picture and returns the previous one, whose ownership passes to the sender.
  if (message == STM_SETIMAGE) {
    detail::UniqueBitmap picture(reinterpret_cast<HBITMAP>(lparam));
    dropped_picture_.swap(picture);
    return reinterpret_cast<LRESULT>(picture.release());
  }
  return VDialog::OnWindowMessage(message, wparam, lparam);
}

LRESULT TestWindow::OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) {
  const Notified notification(id, code, wparam, lparam);
  {
    // The lock ends before the handler runs, because the handler may call notifications(), which
    // takes the same mutex.
    const std::lock_guard lock(mutex_);
    notifications_.push_back(notification);
  }
  // A copy, since the handler may delete the window.
  if (const auto handler = on_notification) {
    handler(notification);
  }
  return 0;
}

LRESULT TestWindow::OnControlUpdate(CRect rect, int erase, VControl* control) {
  if (control) {
    const std::lock_guard lock(mutex_);
    repaints_.push_back({control->GetControlID(), erase});
  }
  return VDialog::OnControlUpdate(rect, erase, control);
}

void Mouse::Move(CPoint point) {
  at_ = point;
  Send(WM_MOUSEMOVE, 0, point);
}

void Mouse::DoubleClick(CPoint point) {
  Click(point);
  Button(WM_LBUTTONDBLCLK, point, MK_LBUTTON, true);
  Release(point);
}

// The release is at another point than the press, so Button first sends a move there with the
// button still held.
void Mouse::Drag(CPoint from, CPoint to) {
  Press(from);
  Release(to);
}

void Mouse::RightClick(CPoint point) {
  RightPress(point);
  RightRelease(point);
}

// Wheel messages carry screen coordinates, unlike the other mouse messages. Turning down is
// negative, so one notch sends -120 in the high word.
void Mouse::Wheel(CPoint point, int notches_down) {
  Move(point);
  ClientToScreen(window_, &point);
  Send(WM_MOUSEWHEEL, static_cast<WORD>(-notches_down * WHEEL_DELTA), point);
}

void Mouse::Leave() {
  // A point outside the client area, so the next press or release inside it begins with a move.
  at_ = CPoint(-1, -1);
  SendGenerated(window_, WM_MOUSELEAVE, 0, 0);
}

void Mouse::Button(UINT message, CPoint point, UINT button, bool down) {
  // A release on the spot comes without a move, which would start the drag of a drag source.
  if (point != at_ || (down && message != WM_LBUTTONDBLCLK && buttons_ == 0)) {
    Move(point);
  }
  // Updated after the move, which must still report the old buttons. A press then includes its own
  // button and a release does not.
  buttons_ = down ? buttons_ | button : buttons_ & ~button;
  Send(message, 0, point);
}

void Mouse::Send(UINT message, WPARAM high_word, CPoint point) {
  // Reads the thread's key table, so a HeldKey shows up in the mouse messages.
  const UINT keys =
      (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0) | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0);
  SendGenerated(window_, message, MAKEWPARAM(buttons_ | keys, high_word),
                MAKELPARAM(point.x, point.y));
}

HeldKey::HeldKey(int key) : key_(key) {
  SetKeyDown(key_, true);
}

HeldKey::~HeldKey() {
  SetKeyDown(key_, false);
}

// Unlike HeldKey, this goes through the system's input, so GetAsyncKeyState sees it as well. The
// destructor releases the key.
KeyboardKey::KeyboardKey(BYTE key) : key_(key) {
  SetKeyboardKey(key_, true);
}

KeyboardKey::~KeyboardKey() {
  SetKeyboardKey(key_, false);
}

void PressKey(HWND window, UINT key) {
  SendMessageW(window, WM_KEYDOWN, key, 1);
  // The two top bits say that the key was down and is now being released.
  SendMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// Sends the characters alone, without the key messages that would come before them in real typing.
void TypeText(HWND window, const CString& text) {
  for (const wchar_t character : text.View()) {
    SendMessageW(window, WM_CHAR, character, 1);
  }
}

}  // namespace Vok::test
