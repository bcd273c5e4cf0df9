// GoogleTest and GoogleMock, built from their installed sources.
#include <windows.h>

// GoogleTest repeats each failure to the debugger. That raises a system exception, which 32-bit
// Wine does not survive under QEMU.
#define OutputDebugStringA(text) lstrlenA(text)

#include "src/gmock-all.cc"
#include "src/gtest-all.cc"
