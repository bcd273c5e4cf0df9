#pragma once

#include <windows.h>

namespace Vok::detail {

/// Waits while `busy` holds, and meanwhile answers what other threads send to this one: the other
/// side of the wait may be sending, or its message may be the very one that brought us here.
template <class Busy>
void WaitAnsweringSentMessages(const Busy& busy) {
  while (busy()) {
    ReplyMessage(0);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace Vok::detail
