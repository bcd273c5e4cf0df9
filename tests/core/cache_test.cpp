/*
 * Checks what a window's PaintManager and its controls keep between calls: image records, font
 * families and the GDI font. The static Manager face and size are shared by the windows in these
 * tests, while image records and folder fonts are asked of one window's manager. Each case fills a
 * cache, changes the setting or file behind it, then asks again to see whether the old answer
 * stands.
 */
#include <vok/manager.h>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

class CacheTest : public ControlTest {
 protected:
  // The members below read the static font settings before a test body runs, so this puts back
  // what the test changed.
  ~CacheTest() override { Manager::SetFont(face_, size_); }

  PaintManager& manager = window.manager();

 private:
  CString face_ = Manager::GetFontName();
  int size_ = Manager::GetFontWidth();
};

TEST_F(CacheTest, ImageIsSharedWithTheFrameCountOfTheFirstRequest) {
  const CString path = GetSkinPath() + L"late.png";
  DeleteFileW(path);
  EXPECT_EQ(manager.AddImgResInfo(L"late.png", 4), nullptr);
  WriteSkinStrip(L"late.png", {10, 6}, {0, 0, 0, 0});
  // The earlier miss is not remembered, so the same request succeeds once the file exists.
  const ImgResInfo* record = manager.AddImgResInfo(L"late.png", 4);
  ASSERT_NE(record, nullptr);
  // The strip is 40 pixels wide, and the record keeps 40 / 4 = 10 although this request asks for 2
  // frames.
  EXPECT_EQ(manager.AddImgResInfo(L"late.png", 2), record);
  EXPECT_EQ(CSize(record->frame_width, record->height), CSize(10, 6));

  manager.ClearImgResInfo();
  // After clearing, the file is read anew; a count of 0 gives the whole 40-pixel width as one
  // frame.
  EXPECT_EQ(manager.AddImgResInfo(L"late.png", 0)->frame_width, 40);
}

TEST_F(CacheTest, LibraryAndHostResourcesAreKeptApart) {
  const ImgResInfo* strip = manager.AddImgResInfo(102, L"PNG", 1, FALSE);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(CSize(strip->frame_width, strip->height), CSize(12, 72));
  EXPECT_EQ(manager.AddImgResInfo(102, L"PNG", 1, TRUE), nullptr);
}

TEST_F(CacheTest, FaceComesFromTheFontsFolderOrTheInstalledFonts) {
  auto* probe = window.Add<Probe>(10, {});
  EXPECT_EQ(probe->GetFontFamily(L"Tahoma"), nullptr);

  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  const CString file = GetExeFolder() + L"fonts\\AlibabaPuHuiTi-Light.ttf";
  WriteBytes(file, ReadBytes(CString(windows) + L"\\Fonts\\tahoma.ttf"));
  {
    TestWindow with_folder;
    Manager::SetFontName(L"AlibabaPuHuiTi-Light");
    EXPECT_NE(with_folder.manager().FindTempFont(L"ignored"), nullptr);
    // This manager was made before the font file existed, so only the newer window finds the face.
    EXPECT_EQ(manager.FindTempFont(L"ignored"), nullptr);
  }
  DeleteFileW(file);

  Manager::SetFontName(L"Tahoma");
  ASSERT_NE(probe->GetFontFamily(L"ignored"), nullptr);
  wchar_t name[LF_FACESIZE];
  probe->GetFontFamily(L"ignored")->GetFamilyName(name);
  EXPECT_STREQ(name, L"Tahoma");
}

TEST_F(CacheTest, GdiFontKeepsItsSettingsUntilTheTitleChanges) {
  Manager::SetFont(L"Tahoma", 18);
  auto* probe = window.Add<Probe>(10, {});
  Manager::SetFont(L"Tahoma", 30);
  const auto describe = [&] {
    LOGFONTW font{};
    GetObjectW(probe->GetGDIFont(), sizeof(font), &font);
    return font;
  };
  const LOGFONTW regular = describe();
  EXPECT_EQ(regular.lfHeight, -18);
  // The new size waits in the control while the cached font stays at 18; SetTitle makes the next
  // GetGDIFont use 9.
  probe->SetFont(L"Other", 9, Gdiplus::FontStyleBoldItalic);
  EXPECT_EQ(describe().lfHeight, -18);

  probe->SetAlignment(DT_LEFT, DT_VCENTER);
  probe->SetTitle(L"");
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{10, 1}));
  EXPECT_EQ(describe().lfHeight, -9);
  EXPECT_EQ(describe().lfWeight, regular.lfWeight + 700);
  EXPECT_TRUE(describe().lfItalic);
  EXPECT_STREQ(describe().lfFaceName, L"Tahoma");
}

}  // namespace
}  // namespace Vok::test
