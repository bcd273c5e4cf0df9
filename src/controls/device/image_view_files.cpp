// ImageView: the source picture and its working copy.
#include <vok/device/image_view.h>
#include <vok/manager.h>
#include <vok/render.h>

#include <shlobj.h>

#include <map>

#include "controls/device/aspect_fit.h"
#include "controls/device/picture_file.h"

#include "platform/file.h"

namespace Vok {
namespace {

// The source that a working copy was last written for: empty if that failed, or was not done by
// this process. It is kept for all editors together, as sources of one name share a working copy.
CString& OriginOf(CString working_copy) {
  static std::map<CString, CString> origins;
  return origins[working_copy.MakeLower()];
}

}  // namespace

CString ImageView::SetImage(CString path) {
  layers_.Clear();
  source_ = path;
  working_copy_.Format(L"%s\\edit\\\\edit_%s", GetWorkFolder(), GetFileNameFromPath(path));
  OriginOf(working_copy_) = SaveFileCopy(working_copy_, source_) ? source_ : CString();
  image_ = LoadDetached(source_);
  Repaint();
  return working_copy_;
}

int ImageView::SaveCurrentImage() {
  if (!image_ || source_.IsEmpty()) {
    return 0;
  }
  const CSize size(image_.width(), image_.height());
  const bool saved = SaveOpaquePng(working_copy_, size, [&](Gdiplus::Graphics& g) {
    image_.StretchWhole(g, {CPoint(), size});
    DrawLayer(g, AspectFit(size, GetRect()), 0);
  });
  OriginOf(working_copy_) = saved ? source_ : CString();
  if (saved) {
    Notify(NOTIFY_IMAGE_SAVED);
  }
  return saved;
}

int ImageView::SaveCurrentImage(CString path) {
  const detail::ImageStrip picture = LoadDetached(path);
  const CRect rect = GetRect();
  if (picture.width() < rect.Width() && picture.height() < rect.Height()) {
    return 0;
  }
  const CSize size = AspectFit(picture.frame_size(), rect).Size();
  return SaveOpaquePng(path, size, [&](Gdiplus::Graphics& g) {
    picture.StretchWhole(g, {CPoint(), size});
  });
}

int ImageView::SaveImageData() {
  return image_ && !source_.IsEmpty() && OriginOf(working_copy_) == source_ &&
         SaveFileCopy(source_, working_copy_);
}

CString ImageView::GetWorkFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return CString::Formatted(L"%s\\%s Files\\", folder, Manager::GetDeviceName());
}

CString ImageView::GetFileNameFromPath(CString path) {
  return path.Mid(std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/')) + 1);
}

std::string ImageView::ToUtf8(const CString& text) {
  const auto convert = [&](char* bytes, int size) {
    return WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), bytes, size, nullptr, nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

HBITMAP ImageView::CreateARGB32Bitmap(HDC dc, int width, int height, BYTE** bits) {
  return VRender::CreateARGB32Bitmap(dc, width, -height, bits);
}

}  // namespace Vok
