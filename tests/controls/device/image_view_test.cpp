/*
 * Drives the image editing control with simulated mouse input and direct calls, then checks window
 * pixels, files on disk and notifications against each other. Three places hold a picture: the
 * source file, a working copy in the work folder, and what the window shows. Edits go to the
 * working copy and are reported as NOTIFY_IMAGE_SAVED; SaveImageData() then commits that copy to
 * the source. Many tests set up a case in which the commit must be refused and compare the source
 * byte for byte afterwards. The fixture prepares a fresh source and working copy for each test.
 */
#include <vok/device/image_view.h>
#include <vok/manager.h>

#include <filesystem>

#include "support/control_test.h"

namespace Vok::test {
namespace {

using Gdiplus::ARGB;

constexpr UINT kId = 7;
constexpr CRect kRect(20, 10, 220, 210);
constexpr ARGB kBlack = 0xFF000000, kBlue = 0xFF2040C0, kGreen = 0xFF20C040, kPen = 0xFFEE6E01;
const Notified kSaved(kId, NOTIFY_IMAGE_SAVED);

void WriteSolid(const CString& path, CSize size, ARGB color) {
  WritePng(path, size, [&](int, int) { return color; });
}

ARGB FilePixel(const CString& path, CPoint point) {
  Gdiplus::Color color = 0;
  // The temporary Bitmap dies at the end of the statement, which ends GDI+'s hold on the file; a
  // longer-lived one would block the control from replacing it.
  Gdiplus::Bitmap(path).GetPixel(point.x, point.y, &color);
  return color.GetValue();
}

CSize FileSize(const CString& path) {
  return detail::ImageStrip::FromFile(path).frame_size();
}

/// Holds a file open so that it can be read but not replaced.
auto Occupy(const CString& path) {
  return std::shared_ptr<void>(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
      CloseHandle);
}

TEST(AspectFitTest, ShrinksInProportionAndCentres) {
  constexpr CRect kBox(0, 0, 200, 200);
  const struct {
    CSize picture;
    CRect box;
    CRect fit;
  } cases[] = {
      {{400, 100}, kBox, {0, 75, 200, 125}},
      {{100, 400}, kBox, {75, 0, 125, 200}},
      {{100, 100}, kBox, {50, 50, 150, 150}},
      {{200, 300}, kBox, {33, 0, 166, 200}},
      {{300, 150}, {8, 8, 192, 106}, {8, 11, 192, 103}},
      {{2'000'000'000, 1'000'000'000}, kBox, {0, 50, 200, 150}},
      {{400, 0}, kBox, {100, 100, 100, 100}},
      {{400, 100}, {5, 5, 205, 5}, {5, 5, 5, 5}},
      {{400, 100}, {5, 5, 0, 0}, {5, 5, 5, 5}},
  };
  for (const auto& [picture, box, fit] : cases) {
    EXPECT_EQ(ImageView::GetImageRect(picture.cx, picture.cy, box), fit);
  }
}

TEST(ImageViewHelperTest, NamesTextAndBitmaps) {
  for (const auto path : {L"b.png", L"C:\\a\\b.png", L"D:/a/b.png", L"C:\\a/../../b.png"}) {
    EXPECT_EQ(ImageView::GetFileNameFromPath(path), L"b.png");
  }
  EXPECT_EQ(ImageView::ToUtf8(L"a\u00E9"), "a\xC3\xA9");

  BYTE* bits = nullptr;
  const detail::UniqueBitmap bitmap(ImageView::CreateARGB32Bitmap(nullptr, 2, 2, &bits));
  // Pixels are stored blue first, so this byte makes one pixel blue. Finding it at {0, 0} also
  // shows that the rows run from the top down.
  bits[0] = 0xFF;
  EXPECT_EQ(Screenshot(bitmap.get()).At({0, 0}), 0xFF0000FF);
}

// The picture is 160 x 100, so its corner is at (40, 60) in the window.
class ImageViewTest : public BothKindsTest {
 protected:
  ImageViewTest() {
    // The process id keeps test processes that run at the same time apart, and the Chinese
    // characters take the name through non-ASCII handling.
    Manager::SetDeviceName(CString::Formatted(L"Vok \u9F20\u6807 %u", GetCurrentProcessId()));
    std::filesystem::create_directories((ImageView::GetWorkFolder() + L"edit").GetString());
    // The last ten rows are fully transparent, which lets a test see what becomes of transparency
    // when an edit is saved.
    WritePng(source, {160, 100}, [](int, int y) { return y < 90 ? kBlue : 0; });
    original = ReadBytes(source);
    working_copy = view->SetImage(source);
    view->SetPenSize(8);
    window.Paint();
  }
  ~ImageViewTest() override {
    // Removed while the test's device name is still set, so that GetWorkFolder() is asked under
    // the same name as in the constructor.
    std::filesystem::remove_all(ImageView::GetWorkFolder().GetString());
    Manager::SetDeviceName(device_name);
  }

  // In window coordinates; less the picture's corner (40, 60), the stroke runs from (20, 20) to
  // (120, 20) in the file. kOnStroke and kOnSavedStroke are the same point in the two systems.
  void Stroke() { mouse.Drag({60, 80}, {160, 80}); }
  static constexpr CPoint kOnStroke{100, 80};
  static constexpr CPoint kOnSavedStroke{60, 20};

  // Initializers run before the constructor body, so this holds the name from before the fixture
  // changes it. The order of the members matters too: source needs folder.
  CString device_name = Manager::GetDeviceName();
  TempDir folder;
  CString source = folder.File(L"m\u00E4us.png");
  std::string original;
  CString working_copy;
  ImageView* view = window.Add<ImageView>(kId, kRect);
};

INSTANTIATE_TEST_SUITE_P(, ImageViewTest, kBothWindowKinds, WindowKindName);

TEST_P(ImageViewTest, StrokeIsSavedAsOpaqueRgbaAndCommittedOnRequest) {
  EXPECT_EQ(working_copy, ImageView::GetWorkFolder() + L"\\edit\\\\edit_m\u00E4us.png");
  // Until the first edit the working copy is the source byte for byte, not a re-encoded picture.
  EXPECT_EQ(ReadBytes(working_copy), original);
  EXPECT_EQ(window.Pixel({39, 60}), kBlack);
  EXPECT_EQ(window.Pixel({40, 60}), kBlue);

  Stroke();
  EXPECT_EQ(window.Pixel(kOnStroke), kPen);
  EXPECT_THAT(window.notifications(), ElementsAre(kSaved));
  // A PNG starts with an 8-byte signature and the 8-byte length and type of its header chunk, so
  // the width starts at byte 16. 0xA0 is 160 and 0x64 is 100; the explicit length of 10 keeps the
  // zero bytes in the expected string.
  const std::string edited = ReadBytes(working_copy);
  // Width, height, bit depth and colour type.
  EXPECT_EQ(edited.substr(16, 10), std::string("\0\0\0\xA0\0\0\0\x64\x08\x06", 10));
  EXPECT_EQ(FilePixel(working_copy, kOnSavedStroke), kPen);
  EXPECT_EQ(FilePixel(working_copy, {0, 0}), kBlue);
  // This corner lies in the transparent rows of the source, which are saved as opaque black.
  EXPECT_EQ(FilePixel(working_copy, {159, 99}), kBlack);
  EXPECT_EQ(ReadBytes(source), original);

  EXPECT_TRUE(view->SaveImageData());
  EXPECT_EQ(ReadBytes(source), edited);
}

TEST_P(ImageViewTest, ShortMovesDrawNothingAndTheEraserTakesTheColourUnderIt) {
  // A move of 6 pixels is still too short to draw, while the 7 pixels of the next drag make a
  // stroke.
  mouse.Drag({60, 80}, {66, 80});
  EXPECT_THAT(window.notifications(), IsEmpty());
  mouse.Drag({60, 120}, {67, 120});
  EXPECT_THAT(window.notifications(), ElementsAre(kSaved));

  Stroke();
  window.Paint();
  view->SetEraserMode();
  // The press lands on blue above the stroke, so the eraser paints blue all the way down, over the
  // orange at y = 80 as well. RecoverCurEdit() then takes back this one step, in the file too.
  mouse.Drag({100, 65}, {100, 100});
  EXPECT_EQ(window.Pixel(kOnStroke), kBlue);
  view->RecoverCurEdit();
  EXPECT_EQ(window.Pixel(kOnStroke), kPen);
  EXPECT_EQ(FilePixel(working_copy, kOnSavedStroke), kPen);
}

TEST_P(ImageViewTest, TextIsSelectedDraggedRecolouredAndResized) {
  const Screenshot plain = window.Capture();
  const auto text = [&] { return window.Capture().Difference(plain); };
  view->AddText(L"Hi");
  // The text starts at the control's centre, (120, 110). Intersecting its extent with the area and
  // getting the extent back means that nothing was drawn outside.
  EXPECT_EQ(text() & CRect(120, 110, 160, 140), text());
  view->SetDrawMode(ImageView::kSelectMode);
  // The drag moves by (-109, -109), which would take (120, 110) to (11, 1), beyond the control;
  // what is drawn must begin at the control's corner instead.
  mouse.Drag({130, 120}, {21, 11});
  EXPECT_EQ(text().TopLeft(), kRect.TopLeft());
  EXPECT_GT(window.Capture().Count(kRect, 0xFF06B025), 0);

  view->SetFontSize(58);
  // Turning the wheel by -1 enlarges the text. The second such turn changes nothing, since the
  // largest size has been reached.
  mouse.Wheel({100, 100}, -1);
  const CRect largest = text();
  mouse.Wheel({100, 100}, -1);
  EXPECT_EQ(text(), largest);
  mouse.Wheel({100, 100}, 1);
  EXPECT_LT(text().Height(), largest.Height());
  view->SetColorValue(RGB(0x20, 0xC0, 0x40));
  EXPECT_GT(window.Capture().Count(largest, kGreen), 0);
  EXPECT_EQ(window.notifications(), std::vector(6, kSaved));
  // The selection frame crosses the picture on the screen only.
  const CPoint on_frame(45, text().bottom - 2);
  EXPECT_EQ(window.Pixel(on_frame), 0xFF06B025);
  EXPECT_EQ(FilePixel(working_copy, on_frame - CPoint(40, 60)), kBlue);
  // A press beside the text takes the frame off at once.
  mouse.Press({200, 200});
  EXPECT_EQ(window.Capture().Count(kRect, 0xFF06B025), 0);
  mouse.Release({200, 200});
}

TEST_P(ImageViewTest, DrawLayer2ScalesTextForALargerTarget) {
  view->AddText(L"H");
  detail::Surface target({400, 400});
  {
    Gdiplus::Graphics g(target.dc());
    // An empty target must leave no mark. The second call doubles the 200 pixel control to 400, so
    // text from its centre (100, 100) appears at (200, 200).
    view->DrawLayer2(g, {}, 0);
    view->DrawLayer2(g, target.bounds(), 0);
  }
  const CRect text = Screenshot(target.TakeBitmap().get())
                         .Difference(Screenshot(detail::Surface({400, 400}).TakeBitmap().get()));
  EXPECT_EQ(text & CRect(200, 200, 240, 245), text);
  EXPECT_GT(text.Height(), 16);
}

TEST_P(ImageViewTest, RecoveringLeavesTheSourceAlone) {
  Stroke();
  view->RecoverOriginalImage();
  EXPECT_EQ(ReadBytes(source), original);
  EXPECT_EQ(FilePixel(working_copy, kOnSavedStroke), kBlue);
  EXPECT_EQ(window.Pixel(kOnStroke), kBlue);
  EXPECT_THAT(window.notifications(), ElementsAre(kSaved, kSaved));
}

TEST_P(ImageViewTest, FailedSaveKeepsTheFileAndIsNeitherReportedNorCommitted) {
  Stroke();
  const std::string edited = ReadBytes(working_copy);
  // Reading the notifications also empties the list, so the check below sees only what happens
  // from here on.
  window.notifications();
  {
    const auto occupied = Occupy(working_copy);
    view->ClearCurEdit();
  }
  EXPECT_THAT(window.notifications(), IsEmpty());
  EXPECT_EQ(ReadBytes(working_copy), edited);
  // The file still holds the earlier stroke but not the cleared picture, so committing it would
  // store a state the user no longer sees.
  EXPECT_FALSE(view->SaveImageData());

  EXPECT_TRUE(view->SaveCurrentImage());
  const auto occupied = Occupy(source);
  EXPECT_FALSE(view->SaveImageData());
  EXPECT_EQ(ReadBytes(source), original);
  // Only the source is left in its folder: a failed commit leaves no temporary file beside it.
  EXPECT_EQ(folder.List().size(), 1u);
}

TEST_P(ImageViewTest, SourceThatDoesNotLoadIsNeverOverwritten) {
  WriteBytes(source, "not a picture");
  view->SetImage(source);
  Stroke();
  EXPECT_THAT(window.notifications(), IsEmpty());
  EXPECT_FALSE(view->SaveImageData());
  EXPECT_EQ(ReadBytes(source), "not a picture");
}

TEST_P(ImageViewTest, WorkingCopyOfAnotherSourceIsNeverCommitted) {
  // The working copy is named after the file name alone, so this source in another folder shares
  // its working copy with the first one.
  const CString namesake = folder.File(L"other\\m\u00E4us.png");
  WriteSolid(namesake, {10, 10}, kGreen);
  const std::string green = ReadBytes(namesake);
  auto* other = window.Add<ImageView>(8, {300, 10, 500, 210});
  {
    const auto occupied = Occupy(working_copy);
    // The copy cannot be made, so the working file still holds the first view's picture.
    // Committing it would put that picture over the namesake.
    other->SetImage(namesake);
  }
  EXPECT_FALSE(other->SaveImageData());
  EXPECT_EQ(ReadBytes(namesake), green);

  Stroke();
  other->SetImage(namesake);
  EXPECT_FALSE(view->SaveImageData());
  EXPECT_EQ(ReadBytes(source), original);
}

TEST_P(ImageViewTest, WorkingCopyThatSomeoneElseRewroteIsNeverCommitted) {
  Stroke();
  // The replacement has the same dimensions as the edited picture, so comparing sizes would not
  // reveal the change.
  WriteSolid(working_copy, {160, 100}, kGreen);
  EXPECT_FALSE(view->SaveImageData());
  Stroke();
  window.Add<ImageView>(8, {300, 10, 500, 210})->SetImage(source);
  EXPECT_FALSE(view->SaveImageData()) << "the strokes are no longer in it";
  EXPECT_EQ(ReadBytes(source), original);

  Stroke();
  view->SetRect(0, 0, 80, 80);
  // Here the view itself rewrites the working copy, shrinking 160 x 100 to 80 x 50 for its new
  // size, so the commit is allowed.
  ASSERT_TRUE(view->SaveCurrentImage(working_copy));
  EXPECT_TRUE(view->SaveImageData());
  EXPECT_EQ(FileSize(source), CSize(80, 50));
}

TEST_P(ImageViewTest, SkinImageIsNeverCommittedOverTheSource) {
  WriteSkinStrip(L"editor_placeholder.png", {20, 20}, {kGreen});
  ASSERT_TRUE(view->SetImage(L"editor_placeholder.png", 1));
  Stroke();
  EXPECT_FALSE(view->SaveImageData());
  EXPECT_EQ(ReadBytes(source), original);
}

TEST_P(ImageViewTest, RelativeSourceStaysTheSameFileWhenTheCurrentFolderChanges) {
  const CString name = ImageView::GetFileNameFromPath(source);
  const CString namesake = folder.File(L"other\\" + name);
  WriteBytes(namesake, "another picture");
  const std::filesystem::path before = std::filesystem::current_path();
  SetCurrentDirectoryW(folder.path());
  view->SetImage(name);
  // The bare name now matches the namesake in this folder; the commit must still go to the path
  // that held when SetImage() was called.
  SetCurrentDirectoryW(L"other");
  Stroke();
  EXPECT_TRUE(view->SaveImageData());
  // Windows does not remove a folder that is a process's current one, so this has to come before
  // the fixture deletes its temporary folder.
  std::filesystem::current_path(before);
  EXPECT_EQ(ReadBytes(namesake), "another picture");
  EXPECT_EQ(FilePixel(source, kOnSavedStroke), kPen);
}

TEST_P(ImageViewTest, ReadOnlySourceCanBeEdited) {
  SetFileAttributesW(source, FILE_ATTRIBUTE_READONLY);
  view->SetImage(source);
  Stroke();
  SetFileAttributesW(source, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(FilePixel(working_copy, kOnSavedStroke), kPen);
}

TEST_P(ImageViewTest, FilesThatOtherControlsShowCanBeReplaced) {
  // Both strips stay alive until the test ends, so saving and committing must succeed while they
  // exist.
  const detail::ImageStrip shown[] = {detail::ImageStrip::FromFile(source),
                                      detail::ImageStrip::FromFile(working_copy)};
  ASSERT_TRUE(shown[0] && shown[1]);
  Stroke();
  EXPECT_TRUE(view->SaveImageData());
  EXPECT_EQ(FilePixel(source, kOnSavedStroke), kPen);
}

TEST_P(ImageViewTest, ShrinksOnlyFilesThatReachItsSize) {
  const CString file = folder.File(L"large.png");
  for (const auto& [before, after] : {std::pair<CSize, CSize>{{100, 100}, {100, 100}},
                                      {{400, 100}, {200, 50}},
                                      {{200, 100}, {200, 100}},
                                      {{900, 1}, {900, 1}}}) {
    WriteSolid(file, before, kGreen);
    EXPECT_EQ(view->SaveCurrentImage(file), after.cx == 200);
    EXPECT_EQ(FileSize(file), after);
    EXPECT_EQ(FilePixel(file, CPoint(after) - CPoint(1, 1)), kGreen);
  }
  WriteSolid(file, {400, 100}, kGreen);
  const std::string large = ReadBytes(file);
  const auto occupied = Occupy(file);
  EXPECT_FALSE(view->SaveCurrentImage(file));
  EXPECT_EQ(ReadBytes(file), large);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ImageViewTest, SlideShowPassesAMissingPictureAndIgnoresTheMouse) {
  mouse.RightClick(kOnStroke);
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_RCLICK)));

  WriteSolid(folder.File(L"green.png"), {400, 400}, kGreen);
  view->AddString(source, 0, 0);
  view->AddString(folder.File(L"missing.png"), 0, 0);
  // The two entries before this pass at once because of their 0; INT_MAX keeps the show here, so
  // the next OnTimer() returns 0.
  view->AddString(folder.File(L"green.png"), INT_MAX, 0);
  view->SetImagePreviewMode(true);
  // The missing file takes its turn as a black control instead of being skipped or ending the
  // show.
  for (const ARGB next : {kBlack, kGreen}) {
    ASSERT_TRUE(PumpUntil([&] { return view->OnTimer(); }));
    EXPECT_EQ(window.Pixel(kOnStroke), next);
  }
  EXPECT_EQ(view->OnTimer(), 0);
  Stroke();
  mouse.RightClick(kOnStroke);
  EXPECT_THAT(window.notifications(), IsEmpty());

  view->DeleteAllItems();
  EXPECT_EQ(view->OnTimer(), 0);
  EXPECT_EQ(window.CaptureFresh().CountOtherThan(kRect, kBlack), 0);
}

}  // namespace
}  // namespace Vok::test
