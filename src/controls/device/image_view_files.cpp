// ImageView: the source picture and its working copy.
#include <vok/device/image_view.h>
#include <vok/manager.h>
#include <vok/render.h>

#include <shlobj.h>

#include "controls/device/aspect_fit.h"
#include "controls/device/picture_file.h"
#include "platform/file.h"

namespace Vok {
namespace {

CString FullPath(const CString& path) {
  std::wstring full(GetFullPathNameW(path, 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
  return length != 0 && length < full.size() ? CString(full.c_str()) : path;
}

// Returns what the file now holds, or nothing when it is as it was.
std::vector<std::byte> Store(const CString& path, std::vector<std::byte> content) {
  if (content.empty() || !SaveFile(path, content)) {
    return {};
  }
  return content;
}

}  // namespace

CString ImageView::SetImage(CString path) {
  layers_.Clear();
  source_ = FullPath(path);  // Any file dialog may change the current folder before the commit.
  working_copy_.Format(L"%s\\edit\\\\edit_%s", GetWorkFolder(), GetFileNameFromPath(path));
  written_ = Store(working_copy_, LoadFile(source_));
  image_ = source_picture_ = LoadDecoded(source_);
  Repaint();
  return working_copy_;
}

int ImageView::SaveCurrentImage() {
  if (!ShowsSource()) {
    return 0;
  }
  const CSize size = source_picture_.frame_size();
  const auto draw = [&](Gdiplus::Graphics& g) {
    source_picture_.StretchWhole(g, {CPoint(), size});
    DrawLayer(g, AspectFit(size, GetRect()), 0);
  };
  written_ = Store(working_copy_, RenderOpaquePng(size, draw));
  if (written_.empty()) {
    return 0;
  }
  Notify(NOTIFY_IMAGE_SAVED);
  return 1;
}

int ImageView::SaveCurrentImage(CString path) {
  const detail::ImageStrip picture = LoadDecoded(path);
  const CRect rect = GetRect();
  if (picture.width() < rect.Width() && picture.height() < rect.Height()) {
    return 0;
  }
  const bool is_working_copy = path == working_copy_ && LoadFile(path) == written_;
  const CSize size = AspectFit(picture.frame_size(), rect).Size();
  const auto draw = [&](Gdiplus::Graphics& g) { picture.StretchWhole(g, {CPoint(), size}); };
  const std::vector<std::byte> shrunk = Store(path, RenderOpaquePng(size, draw));
  if (is_working_copy && !shrunk.empty()) {
    written_ = shrunk;
  }
  return !shrunk.empty();
}

int ImageView::SaveImageData() {
  return ShowsSource() && !written_.empty() && LoadFile(working_copy_) == written_ &&
         SaveFile(source_, written_);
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
