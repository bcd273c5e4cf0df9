/*
 * Fills an image list and checks what can be looked up, drawn and deleted. The fixture writes one
 * strip of four frames in different colours, so a single pixel read back from the canvas tells
 * which frame was drawn. Several cases use bad indices, frame counts or paths, which must leave
 * the list usable and the canvas untouched.
 */
#include <vok/image_list.h>

#include "core/drawing_test.h"

namespace Vok::test {
namespace {

class ImageListTest : public DrawingTest {
 protected:
  // Four frames, whose blue is 1 to 4.
  ImageListTest() {
    // Dividing by the frame width of 8 gives columns 0 to 7 the blue 1 and columns 24 to 31 the
    // blue 4.
    WritePng(strip, {32, 6}, [](int x, int) { return 0xFF000001 + x / 8; });
  }

  const CString strip = folder.File(L"strip.png");
  VImageList list;
};

TEST_F(ImageListTest, InsertsAndFindsEntries) {
  EXPECT_EQ(list.InsertImage(0, strip, 1, 1), -1);
  EXPECT_EQ(list.AddImage(strip, 7, 4), 0);
  EXPECT_EQ(list.AddImage(L"last", 8, 1), 1);
  // The answer is -1 although the entry goes in: the count of 3 and the move of "last" to index 2
  // below show it.
  EXPECT_EQ(list.InsertImage(1, L"middle", 8, 1), -1);
  EXPECT_EQ(list.InsertImage(3, strip, 1, 1), -1);
  EXPECT_EQ(list.InsertImage(-2, strip, 1, 1), -1);
  EXPECT_EQ(list.AddImage(nullptr, 1, 1), -1);
  ASSERT_EQ(list.GetImageCount(), 3);

  const _V_IAMGELIST* entry = list.GetImageDataByID(7);
  ASSERT_EQ(entry, list.GetItemImageData(0));
  EXPECT_EQ(CSize(entry->frame_width, entry->height), CSize(8, 6));
  // Two entries share the ID 8, and the one nearer the front is found.
  EXPECT_EQ(list.GetImagePathByID(8), L"middle");
  EXPECT_EQ(list.GetImagePath(2), L"last");
  // Both indices outside the list and the unknown ID give empty text.
  EXPECT_EQ(list.GetImagePath(3) + list.GetImagePath(-1) + list.GetImagePathByID(1), L"");

  EXPECT_TRUE(DeleteFileW(strip)) << "An image holds its file.";
  EXPECT_EQ(list.DelAllImages(), 1);
  EXPECT_EQ(list.GetImageCount(), 0);
}

TEST_F(ImageListTest, DrawsTheNearestFrameThatExists) {
  list.AddImage(strip, 1, 4);
  // Frames count from 0, so frame 1 has the blue 2. Frame 7 falls back to the last one and -3 to
  // the first.
  for (const auto& [frame, blue] : {std::pair(1, 2u), {7, 4u}, {-3, 1u}}) {
    list.DrawItemIcon(graphics, {10, 10, 18, 16}, 0, frame);
    EXPECT_EQ(At(14, 13), blue) << "frame " << frame;
    EXPECT_EQ(Painted(), CRect(10, 10, 18, 16));
  }
}

TEST_F(ImageListTest, FewerThanOneFrameCountsAsOne) {
  for (const int frames : {0, -2}) {
    // The whole strip of 32 pixels then forms the one frame.
    const _V_IAMGELIST* entry = list.GetItemImageData(list.AddImage(strip, 1, frames));
    EXPECT_EQ(entry->frame_count, 1);
    EXPECT_EQ(entry->frame_width, 32);
  }
}

TEST_F(ImageListTest, MissingImagesAndEntriesDrawNothing) {
  // A file that cannot be read still gets its entry, with a null image.
  ASSERT_EQ(list.AddImage(folder.File(L"missing.png"), 1, 4), 0);
  EXPECT_EQ(list.GetItemImageData(0)->image, nullptr);
  // These are an index before the list, the entry without an image, and an index past the end.
  for (const int index : {-1, 0, 1}) {
    list.DrawItemIcon(graphics, canvas.bounds(), index);
  }
  EXPECT_EQ(Painted(), CRect());
}

}  // namespace
}  // namespace Vok::test
