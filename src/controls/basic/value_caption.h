#pragma once

#include <vok/string.h>

namespace Vok {

/// What a bar or a slider says of its value: a percentage when it runs to 100.
inline CString ValueCaption(const CString& title, int value, int max) {
  return CString::Formatted(L"%s%d%s", title, value, max == 100 ? L"%" : L"");
}

}  // namespace Vok
