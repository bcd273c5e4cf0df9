#pragma once

#include <vok/base.h>

#include <cstddef>
#include <span>

namespace Vok {

/// The module of vok.dll, which holds the library's own resources.
HINSTANCE LibraryModule();

/// The content of a resource, valid while its module is loaded. Empty when there is none.
std::span<const std::byte> ResourceBytes(HINSTANCE module, UINT id, LPCWSTR type);

/// Puts the library's manifest in force for a scope. By itself a DLL's manifest governs only its
/// imports, and window classes are looked up by the manifest of the host.
class [[nodiscard]] LibraryManifestScope {
 public:
  LibraryManifestScope();
  ~LibraryManifestScope();
  LibraryManifestScope(const LibraryManifestScope&) = delete;
  LibraryManifestScope& operator=(const LibraryManifestScope&) = delete;

 private:
  ULONG_PTR cookie_ = 0;
  bool active_;
};

}  // namespace Vok
