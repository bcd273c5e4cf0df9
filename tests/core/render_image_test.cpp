/*
 * Checks how VRender loads pictures from files and resources, looks up icons, draws a frame in
 * nine pieces and saves bitmaps as BMP. Most tests write bytes to one path in a scratch folder,
 * hand that path to a loader, and compare the size or the pixels that reach the canvas. The caller
 * owns a loaded image, so the tests wrap it in UniqueImage.
 */
#include <vok/render.h>

#include <gmock/gmock.h>

#include <cstring>

#include "core/bmp.h"
#include "core/drawing_test.h"

namespace Vok::test {
namespace {

using detail::UniqueImage;

// The resources of render_image_test.rc.
constexpr UINT kImageResource = 9001;
constexpr UINT kTextResource = 9002;

// Takes ownership, so a loader call can be passed straight in. Null becomes (-1, -1), which makes
// a failed load a plain mismatch of sizes.
CSize SizeOf(Gdiplus::Image* loaded) {
  const UniqueImage image(loaded);
  return image ? CSize(image->GetWidth(), image->GetHeight()) : CSize(-1, -1);
}

// Copies the bytes because a record may be misaligned: the info header of a BMP starts at offset
// 14. The caller must make sure that the whole record lies within the content.
template <class Record>
Record ReadAt(const void* content, size_t offset) {
  Record record;
  std::memcpy(&record, static_cast<const char*>(content) + offset, sizeof record);
  return record;
}

// 3 x 2 pixels: white at the bottom left, and black elsewhere.
detail::UniqueBitmap SmallBitmap() {
  detail::Surface surface({3, 2});
  surface.Pixels()[0] = 0xFFFFFF;
  return surface.TakeBitmap();
}

class RenderImageTest : public DrawingTest {
 protected:
  // Without an extension, PNG and BMP content can share this path, and the loader has to tell them
  // apart by their bytes.
  const CString file = folder.File(L"picture");
};

TEST_F(RenderImageTest, LoadsFilesAndThumbnails) {
  WritePng(file, {12, 8}, [](int, int) { return 0xFF102030; });
  EXPECT_EQ(SizeOf(VRender::LoadImageFromFile(file)), CSize(12, 8));
  EXPECT_EQ(SizeOf(VRender::LoadImageFromFileEx(file, 0, 0)), CSize(12, 8));
  // The size is taken as given, without keeping the proportions of 12 x 8.
  EXPECT_EQ(SizeOf(VRender::LoadImageFromFileEx(file, 5, 20)), CSize(5, 20));
  EXPECT_EQ(VRender::LoadImageFromFileEx(file, -5, 20), nullptr);
}

TEST_F(RenderImageTest, BadFilesGiveNull) {
  EXPECT_EQ(VRender::LoadImageFromFile(file), nullptr);
  EXPECT_EQ(VRender::LoadImageFromFile(L""), nullptr);

  // The largest product, 63 * 63 * 63 * 7919, is 1,980,122,193 and still fits an int. The
  // remainder stays below 0xFFFFFF, so the alpha remains 0xFF.
  WritePng(file, {64, 64}, [](int x, int y) { return 0xFF000000 + x * x * y * 7919 % 0xFFFFFF; });
  const std::string png = ReadBytes(file);
  // The cut at 20 bytes falls inside the PNG header: 8 of signature, 8 of chunk length and type,
  // and 4 of width.
  for (const std::string& content : {std::string(), std::string("not a picture"), png.substr(0, 20),
                                     png.substr(0, png.size() / 2)}) {
    WriteBytes(file, content);
    EXPECT_EQ(VRender::LoadImageFromFile(file), nullptr) << content.size() << " bytes";
    EXPECT_EQ(VRender::LoadImageFromFileEx(file, 4, 4), nullptr) << content.size() << " bytes";
  }
}

TEST_F(RenderImageTest, LoadsResources) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const UniqueImage image(VRender::LoadImageFromIDResource(kImageResource, L"PNG", module));
  ASSERT_TRUE(image);
  graphics.DrawImage(image.get(), 0, 0, 2, 1);
  EXPECT_EQ(At(0, 0), 0xFF0000u);
  EXPECT_EQ(At(1, 0), 0x0000FFu);
  EXPECT_EQ(VRender::LoadImageFromIDResource(kImageResource, L"GIF", module), nullptr);
  EXPECT_EQ(VRender::LoadImageFromIDResource(kTextResource, L"PNG", module), nullptr);
}

int CountHeapBlocks() {
  // A poisoning heap shows the blocks freed last as busy. This keeps their number at its limit.
  for (int i = 0; i < 2000; ++i) {
    HeapFree(GetProcessHeap(), 0, HeapAlloc(GetProcessHeap(), 0, 1));
  }
  int count = 0;
  HeapLock(GetProcessHeap());
  // The zeroed entry starts the walk at the first block. The lock keeps other threads from
  // changing the heap meanwhile.
  for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(GetProcessHeap(), &entry);) {
    count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
  }
  HeapUnlock(GetProcessHeap());
  return count;
}

TEST_F(RenderImageTest, ResourceMemoryGoesWithTheImage) {
  constexpr int kLoads = 50;
  const auto load = [] {
    return UniqueImage(
        VRender::LoadImageFromIDResource(kImageResource, L"PNG", GetModuleHandleW(nullptr)));
  };
  // The first load gets one-time allocations out of the way before the baseline is counted.
  load();
  const int before = CountHeapBlocks();
  std::vector<UniqueImage> images(kLoads);
  std::ranges::generate(images, load);
  EXPECT_GE(CountHeapBlocks(), before + kLoads);
  images.clear();
  // One block left behind per image would add 50. The limit of 25 leaves room for unrelated
  // blocks, such as the buffer that the cleared vector keeps.
  EXPECT_LT(CountHeapBlocks(), before + kLoads / 2);
}

TEST_F(RenderImageTest, IconLookupLeavesThePathAlone) {
  const CString path = folder.File(L"notes.txt");
  WriteBytes(path, "text");
  DestroyIcon(VRender::LoadIconFromFile(path));
  EXPECT_STREQ(path, folder.File(L"notes.txt"));
  EXPECT_TRUE(DestroyIcon(VRender::LoadIconFromFile(L"C:\\windows\\notepad.exe")));
  EXPECT_EQ(VRender::LoadIconFromFile(CString(L'a', 2 * MAX_PATH)), nullptr);
}

TEST_F(RenderImageTest, FrameKeepsItsMarginsAndStretchesTheRest) {
  // From (10, 2), 20 x 20 pixels with the margins 3, 4, 5 and 6 and a colour for each piece.
  const auto piece = [](int column, int row) -> unsigned {
    // Nine different colours, none of them black, so every piece counts as painted. Column 2 of
    // row 1 is 0x40C0.
    return 0x40 + row * 0x4000 + column * 0x40;
  };
  // The margins go left, top, right, bottom: 10 + 3 = 13 and 30 - 5 = 25 across, 2 + 4 = 6 and 22
  // - 6 = 16 down.
  WritePng(file, {32, 24}, [&](int x, int y) {
    return 0xFF000000 | piece((x >= 13) + (x >= 25), (y >= 6) + (y >= 16));
  });
  const UniqueImage image(VRender::LoadImageFromFile(file));
  const CRect target(5, 5, 75, 55);
  VRender::DrawImageFrame(graphics, nullptr, target, 10, 2, 20, 20, 3);
  EXPECT_EQ(Painted(), CRect());

  VRender::DrawImageFrameMID(graphics, image.get(), target, 10, 2, 20, 20, 3, 4, 5, 6);
  EXPECT_EQ(Painted(), target);
  // Margins keep their size in the target: the left piece covers x = 5 to 7, and the right one 70
  // to 74.
  for (const auto& [x, column] : {std::pair(5, 0), {7, 0}, {8, 1}, {40, 1}, {70, 2}, {74, 2}}) {
    for (const auto& [y, row] : {std::pair(5, 0), {8, 0}, {9, 1}, {30, 1}, {49, 2}, {54, 2}}) {
      EXPECT_EQ(At(x, y), piece(column, row)) << x << ", " << y;
    }
  }
}

TEST_F(RenderImageTest, SavesA24BitBmp) {
  ASSERT_EQ(VRender::SaveBitmapToFile(SmallBitmap().get(), file), 1);
  const std::string content = ReadBytes(file);
  // 14 + 40 bytes of headers and two rows of 9 bytes, each padded to 12.
  ASSERT_EQ(content.size(), 78u);
  EXPECT_EQ(content.substr(0, 14), std::string("BM\x4E\0\0\0\0\0\0\0\x36\0\0\0", 14));
  const auto info = ReadAt<BITMAPINFOHEADER>(content.data(), 14);
  EXPECT_EQ(CSize(info.biWidth, info.biHeight), CSize(3, 2));
  EXPECT_EQ(info.biBitCount, 24);
  EXPECT_EQ(info.biCompression, DWORD{BI_RGB});
  EXPECT_EQ(content.substr(54), "\xFF\xFF\xFF" + std::string(21, '\0'));
}

TEST_F(RenderImageTest, BmpOfAShallowDisplayHasAColorTable) {
  for (const auto& [display_depth, depth] : {std::pair(1, 1), {2, 4}, {8, 8}}) {
    SCOPED_TRACE(depth);
    const auto content = EncodeBmp(SmallBitmap().get(), display_depth);
    // The table has 4 bytes for each of 2^depth colours, so 64 at depth 4. Three pixels take at
    // most 3 bytes, padded to 4 in each of the two rows.
    const size_t pixels_offset = 54 + (4 << depth);
    ASSERT_EQ(content.size(), pixels_offset + 8);
    EXPECT_EQ(ReadAt<BITMAPFILEHEADER>(content.data(), 0).bfOffBits, pixels_offset);

    WriteBytes(file, {reinterpret_cast<const char*>(content.data()), content.size()});
    const UniqueImage image(VRender::LoadImageFromFile(file));
    Clear();
    graphics.DrawImage(image.get(), 0, 0, 3, 2);
    EXPECT_EQ(Painted(), CRect(0, 1, 1, 2));
    EXPECT_EQ(At(0, 1), 0xFFFFFFu);
  }
}

TEST_F(RenderImageTest, FailedSaveKeepsTheExistingFile) {
  WriteBytes(file, "old");
  const detail::UniqueBrush not_a_bitmap(CreateSolidBrush(0));
  EXPECT_EQ(VRender::SaveBitmapToFile(nullptr, file), 0);
  EXPECT_EQ(VRender::SaveBitmapToFile(reinterpret_cast<HBITMAP>(not_a_bitmap.get()), file), 0);
  EXPECT_EQ(VRender::SaveBitmapToFile(SmallBitmap().get(), file + L"\\inside"), 0);
  EXPECT_EQ(VRender::SaveBitmapToFile(SmallBitmap().get(), folder.path()), 0);
  EXPECT_EQ(ReadBytes(file), "old");
  // A failed save must not leave a partial or temporary file behind either.
  EXPECT_THAT(folder.List(), testing::ElementsAre(L"picture"));
}

}  // namespace
}  // namespace Vok::test
