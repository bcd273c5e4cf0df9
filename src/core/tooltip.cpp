/*
 * Creates a window's native tooltip and keeps its one tool up to date. SetText makes the control
 * when there is first something to show, then refreshes the tool's area and text and switches the
 * tip on or off. The tool isn't subclassed, so the control learns of the mouse only through Relay.
 */
#include "core/tooltip.h"

#include <commctrl.h>
#include <vok/manager.h>

#include "platform/module.h"

namespace Vok::detail {
namespace {

constexpr UINT_PTR kToolId = 0x521;
constexpr int kMaxWidth = 256;
constexpr COLORREF kBackColor = 0xF5F5F5;
constexpr UINT kSimplifiedChineseCodePage = 936;

LRESULT SendTool(HWND tooltip, UINT message, HWND owner, UINT flags, LPCWSTR text) {
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // The size that every version of the control accepts.
  tool.uFlags = flags;
  tool.hwnd = owner;
  // Owner and id together name the tool, so each message must carry the same pair as the one that
  // added it.
  tool.uId = kToolId;
  tool.lpszText = const_cast<LPWSTR>(text);
  GetClientRect(owner, &tool.rect);
  return SendMessageW(tooltip, message, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

Tooltip::~Tooltip() {
  // Windows destroys an owned popup along with its owner, so the handle may already be dead.
  if (window()) {
    DestroyWindow(window_);
  }
}

HWND Tooltip::window() const {
  return window_ && IsWindow(window_) ? window_ : nullptr;
}

void Tooltip::SetText(HWND owner, LPCWSTR text) {
  const bool active = text && *text;
  if (!window()) {
    // No control is made just to be turned off.
    if (!active || !owner) {
      return;
    }
    Create(owner);
  }
  constexpr UINT kFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_PARSELINKS;
  SendTool(window_, TTM_NEWTOOLRECTW, owner, kFlags, nullptr);  // The owner may have grown.
  SendTool(window_, TTM_UPDATETIPTEXTW, owner, kFlags, active ? text : L"");
  SendMessageW(window_, TTM_ACTIVATE, active, 0);
}

void Tooltip::Relay(MSG& message) const {
  if (window()) {
    SendMessageW(window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
  }
}

void Tooltip::Create(HWND owner) {
  // Lasts to the end of the function, so it covers both the class registration and the window's
  // creation.
  const LibraryManifestScope version_6;
  const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, TOOLTIPS_CLASSW,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, Manager::GetInstance(),
                            nullptr);
  // With a maximum width set, the control breaks longer texts into lines.
  SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, kMaxWidth);
  SendMessageW(window_, TTM_SETTIPBKCOLOR, kBackColor, 0);
  // Added without text; SetText supplies it right after.
  SendTool(window_, TTM_ADDTOOLW, owner, TTF_PARSELINKS, L"");
  if (GetACP() == kSimplifiedChineseCodePage) {
    // Two pixels on the left and three at the top.
    const RECT margins{2, 3, 0, 0};
    SendMessageW(window_, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
  }
}

}  // namespace Vok::detail
