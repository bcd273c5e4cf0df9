// What every Vok header starts from: the Windows and GDI+ declarations, and the export macro.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

// GDI+ needs the other two first.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

// An exported class gives its constants as enumerators: a static constexpr member is not exported,
// and a host that bound a reference to one would not link.
#ifdef VOK_BUILDING_DLL
#define VOK_API __declspec(dllexport)
#else
#define VOK_API __declspec(dllimport)
#endif
