// What the controls of one window share: decoded images and font families.
#pragma once

#include <vok/detail/private_font.h>
#include <vok/paint_manager.h>

#include <map>
#include <string>

namespace Vok::detail {

class ImageCache {
 public:
  ImgResInfo* FromSkin(LPCWSTR file, int frames);
  ImgResInfo* FromResource(UINT id, const CString& type, int frames, bool from_host);
  void Clear();

 private:
  Lock lock_;
  std::map<std::wstring, ImgResInfo> files_;
  std::map<UINT, ImgResInfo> host_resources_;
  std::map<UINT, ImgResInfo> library_resources_;
};

class FontCache {
 public:
  /// Does nothing the second time, unless Clear came between.
  void LoadFontsFolder();
  /// `font` may be null.
  Gdiplus::FontFamily* Add(LPCWSTR name, std::unique_ptr<PrivateFont> font);
  void AddToGdi(UINT resource_id);
  Gdiplus::FontFamily* Find(LPCWSTR face);
  void Clear();

 private:
  struct RemoveMemoryFont {
    void operator()(HANDLE font) const { RemoveFontMemResourceEx(font); }
  };

  Lock lock_;
  std::map<std::wstring, std::unique_ptr<PrivateFont>> loaded_;
  std::map<std::wstring, std::unique_ptr<Gdiplus::FontFamily>> installed_;
  std::vector<UniqueHandle<HANDLE, RemoveMemoryFont>> gdi_fonts_;
  bool folder_loaded_ = false;
};

}  // namespace Vok::detail
