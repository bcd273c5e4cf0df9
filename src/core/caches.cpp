#include "core/caches.h"

#include <shlwapi.h>
#include <vok/manager.h>

#include <utility>

#include "platform/module.h"

namespace Vok::detail {
namespace {

constexpr LPCWSTR kFolderFaces[] = {
    L"AlibabaPuHuiTi-Regular",   L"AlibabaPuHuiTi-SemiBold", L"AlibabaPuHuiTi-Bold",
    L"AlibabaPuHuiTi-ExtraBold", L"AlibabaPuHuiTi-Medium",   L"AlibabaPuHuiTi-Light",
};

template <class Key, class Load>
ImgResInfo* FindOrLoad(std::map<Key, ImgResInfo>& records, const Key& key, LPCWSTR name, UINT id,
                       const Load& load) {
  if (const auto found = records.find(key); found != records.end()) {
    return &found->second;
  }
  const ImageStrip strip = load();
  if (!strip) {
    return nullptr;
  }
  return &(records[key] = {strip.image(), strip.frame_width(), strip.height(), strip.frames(), name,
                           id, strip});
}

}  // namespace

ImgResInfo* ImageCache::FromSkin(LPCWSTR file, int frames) {
  if (!file) {
    return nullptr;
  }
  const Guard guard(lock_);
  return FindOrLoad(files_, std::wstring(file), file, 0,
                    [&] { return ImageStrip::FromSkin(file, frames); });
}

ImgResInfo* ImageCache::FromResource(UINT id, const CString& type, int frames, bool from_host) {
  const Guard guard(lock_);
  return FindOrLoad(from_host ? host_resources_ : library_resources_, id, L"", id, [&] {
    const HINSTANCE module = from_host ? Manager::GetInstance() : LibraryModule();
    return ImageStrip::FromResource(id, type, module, frames);
  });
}

void ImageCache::Clear() {
  const Guard guard(lock_);
  files_.clear();
  host_resources_.clear();
  library_resources_.clear();
}

void FontCache::LoadFontsFolder() {
  const Guard guard(lock_);
  if (std::exchange(folder_loaded_, true)) {
    return;
  }
  const CString folder = GetExeFolder() + L"fonts\\";
  for (const LPCWSTR face : kFolderFaces) {
    const CString path = folder + face + L".ttf";
    if (PathFileExistsW(path)) {
      Add(face, PrivateFont::FromFile(path));
    }
  }
}

Gdiplus::FontFamily* FontCache::Add(LPCWSTR name, std::unique_ptr<PrivateFont> font) {
  if (!name || !font) {
    return nullptr;
  }
  const Guard guard(lock_);
  return (loaded_[name] = std::move(font))->family();
}

void FontCache::AddToGdi(UINT resource_id) {
  const auto bytes = ResourceBytes(LibraryModule(), resource_id, L"ttf");
  if (bytes.empty()) {
    return;
  }
  DWORD count = 0;
  const HANDLE font = AddFontMemResourceEx(const_cast<std::byte*>(bytes.data()),
                                           static_cast<DWORD>(bytes.size()), nullptr, &count);
  const Guard guard(lock_);
  gdi_fonts_.emplace_back(font);
}

Gdiplus::FontFamily* FontCache::Find(LPCWSTR face) {
  const Guard guard(lock_);
  if (const auto found = loaded_.find(face); found != loaded_.end()) {
    return found->second->family();
  }
  auto& family = installed_[face];
  if (!family) {
    family = std::make_unique<Gdiplus::FontFamily>(face);
    if (family->GetLastStatus() != Gdiplus::Ok) {
      family.reset();
    }
  }
  return family.get();
}

void FontCache::Clear() {
  const Guard guard(lock_);
  loaded_.clear();
  installed_.clear();
  gdi_fonts_.clear();
  folder_loaded_ = false;
}

}  // namespace Vok::detail
