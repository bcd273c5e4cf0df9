#pragma once

#include <vok/base.h>

#include <cstddef>
#include <span>

namespace Vok {

/// The module of vok.dll, which holds the library's own resources.
HINSTANCE LibraryModule();

/// The content of a resource, valid while its module is loaded. Empty when there is none.
std::span<const std::byte> ResourceBytes(HINSTANCE module, UINT id, LPCWSTR type);

}  // namespace Vok
