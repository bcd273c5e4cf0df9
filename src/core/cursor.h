#pragma once

#include <vok/base.h>

namespace Vok {

void ShowPointer(HCURSOR cursor);
void ShowHandPointer();
/// Asks for the arrow, as a control does for a pointer that is not over it.
void ShowArrowPointer();

/// Spans one mouse move. A move reaches every control of the window and most of them ask for the
/// arrow: within the scope that costs one system call, and cannot undo another control's choice.
class [[nodiscard]] PointerScope {
 public:
  PointerScope();
  ~PointerScope();
  PointerScope(const PointerScope&) = delete;
  PointerScope& operator=(const PointerScope&) = delete;

 private:
  friend void ShowPointer(HCURSOR cursor);
  friend void ShowArrowPointer();

  PointerScope* outer_;
  bool chosen_ = false;
};

}  // namespace Vok
