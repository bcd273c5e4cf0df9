/*
 * Plays a user in front of a window, with real mouse and keyboard input, and saves pictures of
 * what the screen then shows. Gestures send their input and then call Wait, which runs this
 * thread's message loop so that the window can react before the next step. Delayed actions from
 * After run from that same loop. The pointer and the button state belong to the whole desktop, so
 * the destructor puts them back for whoever comes next.
 */
#include "camera.h"

#include <atomic>
#include <thread>
#include <utility>

#include "failure.h"
#include "skin/skin.h"

namespace gallery {
namespace {

constexpr DWORD kReactionTime = 40;
constexpr DWORD kSettleTime = 200;

void SendMouse(DWORD flags, int data = 0) {
  // The position is a relative move of zero. A negative `data`, as for a wheel turned back, keeps
  // its bits in the cast and is read as signed again.
  mouse_event(flags, 0, 0, static_cast<DWORD>(data), 0);
}

void SendKey(WORD virtual_key, WORD scan_code, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki = {virtual_key, scan_code, flags, 0, 0};
  SendInput(1, &input, sizeof input);
}

/// A locked or missing desktop is copied without an error, as a single colour.
bool IsBlank(Gdiplus::Bitmap& picture) {
  Gdiplus::Color first;
  picture.GetPixel(0, 0, &first);
  // Samples the diagonal as far as the shorter side reaches, and stops at the first pixel that
  // differs. A picture of 800 by 600 takes at most 599 comparisons.
  for (UINT i = 1; i < picture.GetHeight() && i < picture.GetWidth(); ++i) {
    Gdiplus::Color color;
    picture.GetPixel(i, i, &color);
    if (color.GetValue() != first.GetValue()) {
      return false;
    }
  }
  return true;
}

}  // namespace

Camera::Camera(HWND window, std::filesystem::path folder, std::wstring page)
    : window_(window), folder_(std::move(folder)), page_(std::move(page)) {
  Hover({kWindowWidth / 2, 0});
  Wait(kSettleTime);
}

Camera::~Camera() {
  // The map is emptied first because KillTimer leaves a timer message that is already queued.
  // Hover below may still dispatch one, and RunAction then finds no action for it.
  for (const auto& [timer, action] : std::exchange(actions_, {})) {
    KillTimer(nullptr, timer);
    ReportFailure("the page was left before a delayed action ran");
  }
  Hover({kWindowWidth / 2, 0});
  // A press without its release would otherwise leave the button down for the whole desktop.
  if (pressed_) {
    Release();
  }
}

void Camera::Shoot(const std::wstring& name) {
  Wait(kSettleTime);
  Vok::CRect rect;
  GetWindowRect(window_, &rect);

  // Copying from the screen, not from the window, also takes in menus and popups that lie over it.
  // CAPTUREBLT adds layered windows.
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.Width(), rect.Height());
  SelectObject(memory, bitmap);
  const bool copied = BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top,
                             SRCCOPY | CAPTUREBLT);
  // The memory DC has to go first: GDI+ must not be given a bitmap that is still selected into a
  // DC, and DeleteObject fails on one.
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  Gdiplus::Bitmap picture(bitmap, nullptr);
  DeleteObject(bitmap);

  // With a page "lists", an empty name gives "lists.png" and "menu" gives "lists-menu.png".
  const auto path = folder_ / (page_ + (name.empty() ? L"" : L"-") + name + L".png");
  if (!copied || IsBlank(picture)) {
    ReportFailure("the screen shows nothing for " + path.string());
  } else if (!SavePng(picture, path)) {
    ReportFailure("cannot write " + path.string());
  }
}

// Takes client coordinates. It does not wait, because Drag also calls it from a second thread,
// which has to sleep instead of running the message loop.
void Camera::MoveTo(Vok::CPoint point) const {
  ClientToScreen(window_, &point);
  SetCursorPos(point.x, point.y);
  SendMouse(MOUSEEVENTF_MOVE);
}

void Camera::Hover(Vok::CPoint point) {
  MoveTo(point);
  Wait(kReactionTime);
}

void Camera::Press(Vok::CPoint point) {
  Hover(point);
  pressed_ = true;
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Wait(kReactionTime);
}

void Camera::Release() {
  pressed_ = false;
  SendMouse(MOUSEEVENTF_LEFTUP);
  Wait(kReactionTime);
}

void Camera::Click(Vok::CPoint point) {
  Press(point);
  Release();
}

void Camera::DoubleClick(Vok::CPoint point) {
  Hover(point);
  // No wait comes between the clicks, so that they fall within the system's double-click time.
  for (int click = 0; click < 2; ++click) {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
  }
  Wait(kReactionTime);
}

void Camera::RightClick(Vok::CPoint point) {
  Hover(point);
  SendMouse(MOUSEEVENTF_RIGHTDOWN);
  SendMouse(MOUSEEVENTF_RIGHTUP);
  Wait(kReactionTime);
}

void Camera::Drag(Vok::CPoint from, Vok::CPoint to) {
  Press(from);
  // An OLE drag keeps this thread in its own loop until the button is released.
  std::atomic<bool> released = false;
  std::jthread hand([&] {
    // Only a small move starts an OLE drag, and the first may just serve as the reference.
    for (const Vok::CPoint nudged : {from + Vok::CPoint(1, 0), from}) {
      MoveTo(nudged);
      Sleep(kReactionTime);
    }
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      // Multiplying before dividing makes the last step land exactly on `to`. Over 100 pixels,
      // step 1 is at 8 and step 12 at 100.
      MoveTo({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
      Sleep(kReactionTime);
    }
    Sleep(kSettleTime);
    SendMouse(MOUSEEVENTF_LEFTUP);
    released = true;
  });
  // This thread goes on serving the window while the other one moves the pointer. Joining at once
  // would leave the messages of the drag unhandled.
  while (!released) {
    Wait(kReactionTime);
  }
  pressed_ = false;
  Wait(kReactionTime);
}

void Camera::Wheel(Vok::CPoint point, int notches) {
  Hover(point);
  SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
  Wait(kReactionTime);
}

void Camera::KeyDown(BYTE virtual_key) {
  SendKey(virtual_key, MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC), 0);
  Wait(kReactionTime);
}

void Camera::KeyUp(BYTE virtual_key) {
  SendKey(virtual_key, MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC), KEYEVENTF_KEYUP);
  Wait(kReactionTime);
}

void Camera::Type(const std::wstring& text) {
  // Goes by UTF-16 units, so a character outside the basic plane is sent as two in a row.
  for (const wchar_t character : text) {
    SendKey(0, character, KEYEVENTF_UNICODE);
    SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  Wait(kReactionTime);
}

void Camera::Wait(DWORD milliseconds) {
  // An animation may never let the queue run dry.
  constexpr int kLongestRun = 50;
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (bool last = false; !last;) {
    // The clock is read before the messages are handled, so one more pass follows the deadline,
    // and even a wait of 0 handles up to 50 messages.
    last = GetTickCount64() >= end;
    MSG message;
    for (int i = 0; i < kLongestRun && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // Sleeps until a message arrives, but for 5 ms at the longest, so that the deadline is noticed
    // in a quiet queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

void Camera::After(UINT milliseconds, std::function<void()> action) {
  // Without a window, SetTimer chooses a new id, which becomes the key. The timer fires only while
  // messages are dispatched, so it cannot run before its action is stored.
  actions_[SetTimer(nullptr, 0, milliseconds, RunAction)] = std::move(action);
}

void CALLBACK Camera::RunAction(HWND, UINT, UINT_PTR timer, DWORD) {
  // Timers repeat until they are killed, and an action is to run once. It is taken out of the map
  // before it runs, so it may itself call After or Wait.
  KillTimer(nullptr, timer);
  if (const auto action = actions_.extract(timer)) {
    Attempt(action.mapped());
  }
}

}  // namespace gallery
