// How the library creates its own popups.
#pragma once

#include <vok/base.h>

namespace Vok {

constexpr DWORD kShownPopupStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

/// For the balloon and the key tip.
constexpr DWORD kTipStyle = kShownPopupStyle | 0x80;
constexpr wchar_t kTipBackground[] = L"img_tip_bk.png";

}  // namespace Vok
