/*
 * Streams an animated GIF to disk: a table of 128 shades from paper to ink, then each frame as
 * uncompressed LZW codes in short blocks. The coverage function is called once per pixel, row by
 * row, and its result picks the shade. Errors are checked only at the end, so a failed call may
 * leave a partial file behind.
 */
#include "skin/gif.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <stdexcept>

namespace gallery {
namespace {

// With 128 colours an LZW code is one byte long, and stays so if the table is cleared often enough.
// The pixels can then be written as they are.
constexpr int kColorBits = 7;
constexpr int kShades = 1 << kColorBits;
constexpr int kClearCode = kShades;
constexpr int kEndCode = kShades + 1;
// After a clear code the decoder's table starts at 130 entries and gains one per pixel after the
// first. With 120 pixels it reaches 249, below the 256 at which codes would grow to nine bits.
constexpr int kPixelsPerBlock = 120;
constexpr int kFrameCentiseconds = 4;

}  // namespace

void WriteGif(const std::filesystem::path& path, Vok::CSize size, int frames, Gdiplus::ARGB paper,
              Gdiplus::ARGB ink, const std::function<float(int, int, int)>& coverage) {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&](std::initializer_list<int> bytes) {
    for (const int byte : bytes) {
      // The cast keeps the low eight bits, so a width of 300 passed as width and width >> 8 is
      // written as 44 and 1.
      file.put(static_cast<char>(byte));
    }
  };
  const int width = size.cx;
  const int height = size.cy;

  file << "GIF89a";
  put({width, width >> 8, height, height >> 8, 0xF0 | (kColorBits - 1), 0, 0});
  for (int shade = 0; shade < kShades; ++shade) {
    for (const int shift : {16, 8, 0}) {
      const int from = (paper >> shift) & 0xFF;
      const int to = (ink >> shift) & 0xFF;
      // Shade 0 is exactly the paper and shade 127 exactly the ink.
      put({from + (to - from) * shade / (kShades - 1)});
    }
  }
  for (int frame = 0; frame < frames; ++frame) {
    put({'!', 0xF9, 4, 0, kFrameCentiseconds, 0, 0, 0});
    put({',', 0, 0, 0, 0, width, width >> 8, height, height >> 8, 0, kColorBits});
    for (int pixel = 0; pixel < width * height; ++pixel) {
      if (pixel % kPixelsPerBlock == 0) {
        // The length counts the clear code too. For 64 x 64 pixels the last block has 16 pixels
        // left and a length of 17.
        put({1 + std::min(kPixelsPerBlock, width * height - pixel), kClearCode});
      }
      const float share = std::clamp(coverage(frame, pixel % width, pixel / width), 0.0f, 1.0f);
      put({static_cast<int>(share * (kShades - 1))});
    }
    put({1, kEndCode, 0});
  }
  // A stream stays failed after its first error, so this one test also covers opening the file and
  // the writes above.
  if (!(file << ';').flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace gallery
