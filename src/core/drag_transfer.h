// The two ends of dragging a picture. The host may destroy the window inside either.
#pragma once

#include <vok/base.h>

#include <span>

namespace Vok {

/// The formats that DeliverDrop understands, the preferred one first.
std::span<const FORMATETC> AcceptedDropFormats();

/// Drags copies of `picture`, with the cursor confined to `window`, and returns when the drag has
/// ended. `picture` stays the caller's and may be deleted meanwhile.
void DragPicture(HWND window, HBITMAP picture);

/// Gives `window` the button release, WM_CONTROLDROP and, if it is valid, the dropped picture.
/// Returns whether the caller is to release `medium`: a bitmap passes to the window instead.
bool DeliverDrop(HWND window, const FORMATETC& format, STGMEDIUM& medium);

}  // namespace Vok
