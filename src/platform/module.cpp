#include "platform/module.h"

namespace Vok {
namespace {

HINSTANCE library_module = nullptr;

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

}  // namespace Vok

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    Vok::library_module = instance;
  }
  return TRUE;
}
