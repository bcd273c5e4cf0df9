#pragma once

#include <vok/detail/surface.h>
#include <vok/render.h>

#include "support/files.h"
#include "support/leak_checked_test.h"

namespace Vok::test {

/// For tests that draw without a window: a black canvas and a folder for images.
class DrawingTest : public LeakCheckedTest {
 protected:
  /// The colour of a pixel as 0xRRGGBB.
  unsigned At(int x, int y) const {
    const CSize size = canvas.size();
    return canvas.Pixels()[(size.cy - 1 - y) * size.cx + x] & 0xFFFFFF;
  }

  /// The smallest rectangle around the pixels that are not black.
  CRect Painted() const {
    CRect painted;
    for (int y = 0; y < canvas.size().cy; ++y) {
      for (int x = 0; x < canvas.size().cx; ++x) {
        if (At(x, y) != 0) {
          painted |= CRect({x, y}, {1, 1});
        }
      }
    }
    return painted;
  }

  void Clear() const { std::ranges::fill(canvas.Pixels(), 0); }

  const TempDir folder;
  const detail::Surface canvas{CSize(80, 60)};
  HDC dc = canvas.dc();
  Gdiplus::Graphics graphics{dc};
};

}  // namespace Vok::test
