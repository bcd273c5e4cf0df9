/*
 * Gives the base class neutral answers, null names and zero results; IsClass compares names by
 * their exact text and answers 0 while GetClassNameW returns null.
 */
#include <vok/object.h>

#include <cwchar>

namespace Vok {

VObject::~VObject() = default;

int VObject::IsClass(LPCWSTR name) {
  const LPCWSTR own = GetClassNameW();
  return own && name && std::wcscmp(own, name) == 0;
}

LPCWSTR VObject::GetClassNameW() const {
  return nullptr;
}
LPCWSTR VObject::GetObjectClass() {
  return nullptr;
}
LPCWSTR VObject::BaseObjectClassName() {
  return nullptr;
}
LRESULT VObject::OnBaseMessage(UINT, UINT, WPARAM, LPARAM) {
  return 0;
}
LRESULT VObject::OnControlUpdate(CRect, int, VControl*) {
  return 0;
}

}  // namespace Vok
