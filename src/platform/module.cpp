#include "platform/module.h"

namespace Vok {
namespace {

HINSTANCE library_module = nullptr;

HANDLE LoadManifest() {
  ACTCTXW source{};
  source.cbSize = sizeof source;
  source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
  source.hModule = library_module;
  source.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
  return CreateActCtxW(&source);
}

}  // namespace

HINSTANCE LibraryModule() {
  return library_module;
}

std::span<const std::byte> ResourceBytes(HINSTANCE module, UINT id, LPCWSTR type) {
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  const HGLOBAL data = resource ? LoadResource(module, resource) : nullptr;
  if (!data) {
    return {};
  }
  return {static_cast<const std::byte*>(LockResource(data)), SizeofResource(module, resource)};
}

LibraryManifestScope::LibraryManifestScope() {
  static const HANDLE context = LoadManifest();  // Kept, as windows made under it may be.
  active_ = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

LibraryManifestScope::~LibraryManifestScope() {
  if (active_) {
    DeactivateActCtx(0, cookie_);
  }
}

}  // namespace Vok

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    Vok::library_module = instance;
  }
  return TRUE;
}
