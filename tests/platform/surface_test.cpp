/*
 * Checks a pixel buffer that can be drawn on through a device context: when its pixels survive a
 * resize, who owns its GDI objects after a move, and how it copies to and from another context.
 */
#include <vok/detail/surface.h>

#include <gmock/gmock.h>

#include "support/leak_checked_test.h"

namespace Vok::test {
namespace {

using detail::Surface;
using testing::ElementsAre;

using SurfaceTest = LeakCheckedTest;

TEST_F(SurfaceTest, ResizeKeepsPixelsOnlyAtTheSameSize) {
  Surface surface({2, 1});
  surface.Pixels()[1] = 7;
  ASSERT_TRUE(surface.Resize({2, 1}));
  EXPECT_EQ(surface.Pixels()[1], 7u);
  ASSERT_TRUE(surface.Resize({1, 2}));
  // Both sizes have two pixels, so index 1 is valid in each, but the new shape must start cleared.
  EXPECT_EQ(surface.Pixels()[1], 0u);

  // A failed resize must leave the surface empty instead of keeping the earlier pixels.
  for (const CSize impossible : {CSize(0, 5), CSize(5, -5), CSize(100'000, 100'000)}) {
    EXPECT_FALSE(surface.Resize(impossible));
    EXPECT_FALSE(surface);
    EXPECT_TRUE(surface.Pixels().empty());
  }
}

TEST_F(SurfaceTest, MovingLeavesTheSourceEmptyAndFreesWhatWasReplaced) {
  Surface first({3, 2});
  Surface second({5, 5});
  const int objects = CountGdiObjects();
  second = std::move(first);
  // The two objects that second held before the move, its bitmap and its device context.
  EXPECT_EQ(CountGdiObjects(), objects - 2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(first.Pixels().empty());
  EXPECT_EQ(second.size(), CSize(3, 2));

  // Ownership passes to bitmap, which must stay valid although the surface is now empty.
  const detail::UniqueBitmap bitmap = second.TakeBitmap();
  EXPECT_FALSE(second);
  EXPECT_EQ(GetObjectType(bitmap.get()), DWORD{OBJ_BITMAP});
}

TEST_F(SurfaceTest, CopiesInBothDirections) {
  const Surface source({3, 1});
  const Surface target({4, 1});
  std::ranges::copy(std::array{1u, 2u, 3u}, source.Pixels().begin());
  // Source pixels 1 and 2 go to x = 2, giving 0, 0, 2, 3. CopyTo then puts source pixel 2 at x =
  // 0, giving 3, 0, 2, 3.
  target.CopyFrom(source.dc(), {1, 0, 3, 1}, {2, 0});
  source.CopyTo(target.dc(), {0, 0, 1, 1}, {2, 0});
  EXPECT_THAT(std::vector(target.Pixels().begin(), target.Pixels().end()), ElementsAre(3, 0, 2, 3));
}

}  // namespace
}  // namespace Vok::test
