#pragma once

#include <vok/vok.h>

#include <filesystem>
#include <functional>

namespace gallery {

/// Writes an animated GIF in the shades between two opaque colours. `coverage` says how much of
/// `ink` a pixel has, from 0 to 1. Failures are thrown.
void WriteGif(const std::filesystem::path& path, Vok::CSize size, int frames, Gdiplus::ARGB paper,
              Gdiplus::ARGB ink, const std::function<float(int frame, int x, int y)>& coverage);

}  // namespace gallery
