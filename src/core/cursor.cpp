#include "core/cursor.h"

#include <utility>

namespace Vok {
namespace {

PointerScope* current_scope = nullptr;

}  // namespace

PointerScope::PointerScope() : outer_(std::exchange(current_scope, this)) {}

PointerScope::~PointerScope() {
  current_scope = outer_;
}

void ShowPointer(HCURSOR cursor) {
  if (current_scope) {
    current_scope->chosen_ = true;
  }
  SetCursor(cursor);
}

void ShowHandPointer() {
  static const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  ShowPointer(hand);
}

void ShowArrowPointer() {
  static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  if (!current_scope || !current_scope->chosen_) {
    ShowPointer(arrow);
  }
}

}  // namespace Vok
