#pragma once

#include <vok/base.h>

#include <array>
#include <string>

namespace Vok::test {

constexpr std::array<Gdiplus::ARGB, 3> kGifColors = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

/// A 232 x 58 GIF whose frames are filled with kGifColors. Clearing the code table at the start
/// of every block keeps each code one byte long, so the pixels can be written as they are.
inline std::string MakeGif(int frames) {
  using namespace std::string_literals;
  const std::string size = "\xE8\0\x3A\0"s;
  std::string gif = "GIF89a" + size + "\xF6\0\0\xFF\0\0\0\xFF\0\0\0\xFF"s + std::string(125 * 3, 0);
  for (char frame = 0; frame < frames; ++frame) {
    gif += "\x2C\0\0\0\0"s + size + "\0\x07"s;
    for (int block = 0; block < 232; ++block) {
      gif += "\x3B\x80" + std::string(58, frame);
    }
    gif += "\x01\x81\0"s;
  }
  return gif + ';';
}

}  // namespace Vok::test
