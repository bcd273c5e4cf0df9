#pragma once

#include <functional>

#include "support/control_test.h"

namespace Vok::test {

/// Presses the real left button at `from`, moves the real pointer to `to` and lets go, dispatching
/// messages all the while. Both are client points of `window`.
///
/// Returns whether the press started an OLE drag. If it did, `while_over` runs inside the drag
/// loop, after the window has had WM_CONTROLDRAGOVER for `to` and before the release. It may
/// delete the window. Whatever the drop posts has been dispatched on return.
///
/// Each step waits for the message that confirms it; one that never comes fails the test.
bool RealDrag(TestWindow& window, CPoint from, CPoint to,
              const std::function<void()>& while_over = {});

}  // namespace Vok::test
