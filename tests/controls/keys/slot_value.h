#pragma once

#include <vok/string.h>

#include <string>
#include <tuple>

namespace Vok::test {

/// The name, code and second code in a slot of a key editor.
using SlotValue = std::tuple<std::wstring, int, int>;

inline const SlotValue kUntouched(L"?", -1, -1);

template <class Editor>
SlotValue ValueOf(const Editor& editor, int index) {
  CString name = L"?";
  int code = -1;
  int code2 = -1;
  editor.GetItemValue(index, name, code, code2);
  return {static_cast<const wchar_t*>(name), code, code2};
}

}  // namespace Vok::test
