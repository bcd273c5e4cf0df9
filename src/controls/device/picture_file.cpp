#include "controls/device/picture_file.h"

#include <vok/detail/surface.h>
#include <vok/render.h>

#include <shlwapi.h>

namespace Vok {
namespace {

constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Encoding into memory leaves it to our own code to notice a full disk. Empty on failure.
std::vector<std::byte> EncodeOpaquePng(const detail::Surface& surface) {
  const CSize size = surface.size();
  const std::span<std::uint32_t> pixels = surface.Pixels();
  for (std::uint32_t& pixel : pixels) {
    pixel |= Gdiplus::Color::Black;
  }
  Gdiplus::Bitmap bitmap(size.cx, size.cy, -size.cx * 4, PixelFormat32bppARGB,
                         reinterpret_cast<BYTE*>(pixels.last(size.cx).data()));

  const detail::ComPtr<IStream> stream(SHCreateMemStream(nullptr, 0));
  ULARGE_INTEGER length{};
  if (!stream || bitmap.Save(stream.get(), &kPngEncoder, nullptr) != Gdiplus::Ok ||
      FAILED(IStream_Size(stream.get(), &length)) || FAILED(IStream_Reset(stream.get()))) {
    return {};
  }
  std::vector<std::byte> content(length.LowPart);
  if (FAILED(IStream_Read(stream.get(), content.data(), length.LowPart))) {
    return {};
  }
  return content;
}

}  // namespace

detail::ImageStrip LoadDecoded(const CString& path, int frames) {
  return detail::ImageStrip(detail::UniqueImage(VRender::LoadImageFromFileEx(path, 0, 0)), frames);
}

std::vector<std::byte> RenderOpaquePng(CSize size,
                                       const std::function<void(Gdiplus::Graphics&)>& draw) {
  const detail::Surface surface(size);
  if (!surface) {
    return {};
  }
  {
    Gdiplus::Graphics g(surface.dc());
    draw(g);
    // A picture that could not be drawn would be saved as black.
    if (g.GetLastStatus() != Gdiplus::Ok) {
      return {};
    }
  }
  return EncodeOpaquePng(surface);
}

}  // namespace Vok
