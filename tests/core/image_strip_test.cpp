/*
 * Draws single-coloured frames at awkward sizes and positions and counts the pixels that were
 * touched. Plain stretching and nine-slice drawing go through the same check, on a fresh surface
 * each time.
 */
#include <vok/detail/image_strip.h>
#include <vok/detail/surface.h>

#include <algorithm>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

using ImageStripTest = LeakCheckedTest;

TEST_F(ImageStripTest, StretchingCoversTheTargetWithoutSeams) {
  constexpr std::uint32_t kColor = 0xFF20C060;
  auto image = std::make_unique<Gdiplus::Bitmap>(128, 32, PixelFormat32bppARGB);
  Gdiplus::Graphics(image.get()).Clear(kColor);
  // The strip takes the bitmap over and divides it into four frames of 32 x 32.
  const detail::ImageStrip strip(std::move(image), 4);

  for (const CSize size : {CSize(152, 32), CSize(1040, 57), CSize(336, 212), CSize(25, 21)}) {
    for (const bool sliced : {true, false}) {
      const int frame = sliced ? 2 : 1;
      // The offset grows with the size: at 152 the target begins at 304 and ends at 456, on a
      // surface 458 wide. The spare 2 pixels leave room for overspill to show.
      const CRect target(CPoint(2 * size.cx, 7), size);
      const detail::Surface surface(CSize(target.right + 2, target.bottom + 2));
      Gdiplus::Graphics g(surface.dc());
      if (sliced) {
        strip.DrawNineSlice(g, frame, target, 8);
      } else {
        strip.StretchFrame(g, frame, target);
      }
      // Too few coloured pixels mean a gap between slices or at an edge, and too many mean drawing
      // outside the target. For 152 x 32 the count must be 4864.
      EXPECT_EQ(std::ranges::count_if(surface.Pixels(), [](auto pixel) { return pixel != 0; }),
                size.cx * size.cy)
          << size.cx << " x " << size.cy << (sliced ? ", nine slices" : "");
    }
  }
}

}  // namespace
}  // namespace Vok::test
