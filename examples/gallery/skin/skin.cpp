#include "skin/skin.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace gallery {
namespace {

namespace fs = std::filesystem;

// Wine's GDI+ does not smooth shapes, so frames are drawn this many times too large and averaged.
constexpr int kOversampling = 4;

std::vector<void (*)(Skin&)>& Families() {
  static std::vector<void (*)(Skin&)> families;
  return families;
}

/// Pixels as 0xAARRGGBB, top row first, and a GDI+ bitmap that draws into them.
struct Raster {
  Raster(int columns, int rows)
      : width(columns),
        pixels(static_cast<size_t>(columns) * rows),
        bitmap(columns, rows, columns * 4, PixelFormat32bppARGB,
               reinterpret_cast<BYTE*>(pixels.data())) {}

  std::uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

  int width;
  std::vector<std::uint32_t> pixels;
  Gdiplus::Bitmap bitmap;
};

/// The mean of the samples of one pixel, each colour weighted by its alpha.
std::uint32_t Average(Raster& samples, int x, int y) {
  unsigned alpha = 0, red = 0, green = 0, blue = 0;
  for (int row = 0; row < kOversampling; ++row) {
    for (int column = 0; column < kOversampling; ++column) {
      const Gdiplus::Color sample(samples.at(x * kOversampling + column, y * kOversampling + row));
      alpha += sample.GetA();
      red += sample.GetA() * sample.GetR();
      green += sample.GetA() * sample.GetG();
      blue += sample.GetA() * sample.GetB();
    }
  }
  if (alpha == 0) {
    return kClear;
  }
  return Gdiplus::Color::MakeARGB(alpha / (kOversampling * kOversampling), red / alpha,
                                  green / alpha, blue / alpha);
}

}  // namespace

SkinFamily::SkinFamily(void (*draw)(Skin&)) {
  Families().push_back(draw);
}

Skin::Skin() : folder_(static_cast<const wchar_t*>(Vok::GetSkinPath())) {
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  program_time_ = fs::last_write_time(program);
}

void Skin::Update() {
  Skin skin;
  for (const auto draw : Families()) {
    draw(skin);
  }
}

void Skin::File(const wchar_t* name, const std::function<void(const fs::path&)>& write) {
  const fs::path path = folder_ / name;
  if (!fs::exists(path) || fs::last_write_time(path) <= program_time_) {
    fs::create_directories(path.parent_path());
    write(path);
  }
}

void Skin::Strip(const wchar_t* name, Vok::CSize frame_size, int frames,
                 const std::function<void(Canvas&, int)>& draw) {
  File(name, [&](const fs::path& path) {
    Raster strip(frame_size.cx * frames, frame_size.cy);
    for (int frame = 0; frame < frames; ++frame) {
      Raster samples(frame_size.cx * kOversampling, frame_size.cy * kOversampling);
      {
        Gdiplus::Graphics graphics(&samples.bitmap);
        graphics.ScaleTransform(kOversampling, kOversampling);
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
        Canvas canvas(graphics, frame_size);
        draw(canvas, frame);
      }
      for (int y = 0; y < frame_size.cy; ++y) {
        for (int x = 0; x < frame_size.cx; ++x) {
          strip.at(frame * frame_size.cx + x, y) = Average(samples, x, y);
        }
      }
    }
    if (!SavePng(strip.bitmap, path)) {
      throw std::runtime_error("cannot write " + path.string());
    }
  });
}

void Skin::Picture(const wchar_t* name, Vok::CSize size, const std::function<void(Canvas&)>& draw) {
  Strip(name, size, 1, [&](Canvas& canvas, int) { draw(canvas); });
}

void Skin::Plate(const wchar_t* name, float radius, Gdiplus::ARGB fill, Gdiplus::ARGB border) {
  Picture(name, {32, 32},
          [&](Canvas& canvas) { canvas.Box(canvas.Bounds(), radius, fill, border); });
}

void Skin::Icon(const wchar_t* name, Glyph glyph, int side, Gdiplus::ARGB color) {
  Picture(name, {side, side}, [&](Canvas& canvas) { canvas.Draw(glyph, canvas.Bounds(), color); });
}

void Skin::IconStrip(const wchar_t* name, Glyph glyph, int side) {
  Strip(name, {side, side}, kStateCount, [&](Canvas& canvas, int state) {
    canvas.Draw(glyph, canvas.Bounds(), kGlyphColors[state]);
  });
}

bool SavePng(Gdiplus::Image& image, const fs::path& path) {
  UINT count = 0;
  UINT bytes = 0;
  Gdiplus::GetImageEncodersSize(&count, &bytes);
  // The records are followed by the strings that they point to.
  std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
  if (Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok) {
    return false;
  }
  for (const auto& encoder : std::span(encoders).first(count)) {
    if (std::wstring_view(encoder.MimeType) == L"image/png") {
      return image.Save(path.c_str(), &encoder.Clsid, nullptr) == Gdiplus::Ok;
    }
  }
  return false;
}

}  // namespace gallery
