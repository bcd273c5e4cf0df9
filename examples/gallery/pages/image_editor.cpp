// ImageView as an editor and as a slide show.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CString;
using Vok::ImageView;

// Edits a picture with pen, eraser and text, and plays a slide show beside it. Build first copies
// a skin picture to source_, loads it into editor_ and shows the same file in result_. Tool clicks
// pass from OnNotify to OnClick, which changes the editor's mode or contents. A commit stores its
// outcome in committed_ and reloads result_ through ShowSource, so that viewer shows what is in
// the file, not the unsaved edits.
class ImageEditorPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code == Vok::NOTIFY_IMAGE_SAVED) {
      status_->SetTitle(L"Working copy saved");
    } else if (code == Vok::NOTIFY_PRESS && id >= kFirstInkId) {
      editor_->SetColorValue(Rgb(kSwatches[id - kFirstInkId]));
    } else if (code == Vok::NOTIFY_CLICK) {
      OnClick(id);
    }
  }

  void Pose(Camera& camera) override {
    const CPoint corner = editor_->GetRect().TopLeft();
    camera.Press(corner + CPoint(60, 110));
    // Eleven steps trace a wave 10 high. At x = 20 the offset is 10 * sin(1), about 8.4 and cut to
    // 8, so the first point is (80, 118) from the corner.
    for (int x = 20; x <= 220; x += 20) {
      camera.Hover(corner + CPoint(60 + x, 110 + static_cast<int>(10 * std::sin(x / 20.0))));
    }
    camera.Release();
    // This second stroke is there for the Undo click that follows; the wave drawn before it should
    // remain.
    camera.Drag(corner + CPoint(400, 60), corner + CPoint(600, 300));
    camera.Click(Middle(kUndoId));
    camera.Click(Middle(kTextId));
    // Adding a text has switched the editor to select mode, so this drag moves the text and does
    // not draw. Its start must lie on the text.
    camera.Drag(corner + CPoint(340, 220), corner + CPoint(80, 60));
    camera.Click(Middle(kCommitId));
    Require(committed_, "committing the picture");
  }

 private:
  // The order matters: AddEditor counts from kPenId through the next two ids, and the colours
  // continue upwards from kFirstInkId.
  enum : UINT {
    kEditorId = kFirstId,
    kPenId,
    kEraserId,
    kMoveId,
    kTextId,
    kGridId,
    kUndoId,
    kRevertId,
    kCommitId,
    kFirstInkId
  };

  void Build() override {
    // The picture to edit is a copy, so that committing leaves the skin alone.
    const std::filesystem::path folder = ImageView::GetWorkFolder().GetString();
    // Has to precede the copy, which fails without its target folder. A folder that already exists
    // is no error.
    std::filesystem::create_directories(folder / L"edit");
    source_ = (folder / L"gallery.png").c_str();
    // FALSE allows overwriting, so a copy changed by an earlier commit is replaced and the page
    // starts from the skin's picture again.
    Require(CopyFileW(Wallpaper(L"dawn"), source_, FALSE), "copying the picture");

    AddEditor(AddCard(Columns(0, 8), L"ImageView"));
    const CRect show = AddCard(Columns(8, 4, 0, 312), L"Slide show");
    auto* slides = AddViewer(show, L"Three pictures, two seconds each");
    for (const wchar_t* name : {L"night", L"dawn", L"noon"}) {
      // The 2000 is the display time in milliseconds, in line with the caption's two seconds.
      slides->AddString(Wallpaper(name), 2000, 0);
    }
    slides->SetImagePreviewMode(true);
    slides->AddVTimer();
    slides->SetRunTimer(TRUE);

    result_ =
        AddViewer(AddCard(Columns(8, 4, 328), L"Source file"), L"Changes only when you commit");
    ShowSource();
  }

  void AddEditor(const CRect& card) {
    const CRect area = Centered(card, 640, card.Height());
    editor_ = CreateInPanel<ImageView>(L"ImageView", kEditorId, At(area, 0, 48, 640, 400));
    editor_->SetColorValue(Rgb(kWhite));
    editor_->SetPenSize(5);
    editor_->SetFontSize(40);
    editor_->SetImage(source_);

    // The id advances with the names and also sets the position: 0, 108, 216. A new tool in this
    // list needs its id at the same place in the enum.
    for (UINT id = kPenId; const wchar_t* tool : {L"Pen", L"Eraser", L"Move text"}) {
      AddButton(id, At(area, (id - kPenId) * 108, 0, 100, kControlHeight), tool);
      ++id;
    }
    AddButton(kTextId, At(area, 432, 0, 100, kControlHeight), L"Add text");
    AddButton(kGridId, At(area, 540, 0, 100, kControlHeight), L"Grid");
    hint_ = AddCaption(At(area, 0, 456, 640, kCaptionHeight), L"");
    const CRect inks = AddFormRow(At(area, 0, 492, 640, 0), 0, L"Colour");
    // Finds white's index so that the marked swatch agrees with the colour set on the editor
    // above. White must be in kSwatches; otherwise the index would be one past its end.
    const auto* white = std::ranges::find(kSwatches, kWhite);
    AddSwatchRow(kFirstInkId, At(inks, 0, -2, 0, 0), 36,
                 static_cast<int>(white - std::begin(kSwatches)));
    AddButton(kUndoId, At(area, 0, 548, 100, kControlHeight), L"Undo");
    AddButton(kRevertId, At(area, 108, 548, 100, kControlHeight), L"Revert");
    status_ = AddCaption(At(area, 224, 548, 300, kControlHeight), L"");
    status_->SetAlignment(DT_RIGHT);
    AddButton(kCommitId, At(area, 540, 548, 100, kControlHeight), L"Commit", L"btn_accent.png");
    // Goes through the same path as a click to set the first mode and hint, so editor_ and hint_
    // must exist by now.
    OnClick(kPenId);
  }

  ImageView* AddViewer(const CRect& area, const wchar_t* caption) {
    const CRect rect = At(area, 0, 12, 304, 190);
    AddCaptionBelow(rect + CPoint(0, 8), caption);
    return CreateInPanel<ImageView>(L"ImageView", kNoId, rect);
  }

  // An id without a case does nothing. The void returns end their cases, so no break is needed.
  void OnClick(UINT id) {
    switch (id) {
      case kPenId:
        return Use(ImageView::kPenMode,
                   L"Drag to draw. The wheel changes the last stroke's width.");
      case kEraserId:
        return Use(ImageView::kEraserMode, L"Drag to paint over with the colour you start on.");
      case kTextId:
        // Falls through on purpose: a new text is followed by select mode, ready to be moved.
        editor_->AddText(L"Good game");
        [[fallthrough]];
      case kMoveId:
        return Use(ImageView::kSelectMode, L"Drag a text to move it. The wheel changes its size.");
      case kGridId:
        // Flips the flag and passes on the new value, so the first click turns the grid on.
        return editor_->SetShowGridLine(grid_ = !grid_);
      case kUndoId:
        return editor_->RecoverCurEdit();
      case kRevertId:
        return editor_->RecoverOriginalImage();
      case kCommitId:
        // The result is kept for Pose. The viewer is reloaded after a failure as well, and then
        // shows the source as it stands.
        committed_ = editor_->SaveImageData();
        status_->SetTitle(committed_ ? L"Committed" : L"The source could not be replaced");
        return ShowSource();
    }
  }

  void Use(ImageView::DrawMode mode, const wchar_t* hint) {
    editor_->SetDrawMode(mode);
    hint_->SetTitle(hint);
  }

  void ShowSource() {
    // Without clearing first, each commit would add another entry for the same file.
    result_->DeleteAllItems();
    result_->AddString(source_, 0, 0);
    result_->SetImagePreviewMode(true);
    result_->UpdateControl(TRUE, FALSE);
  }

  static CString Wallpaper(const wchar_t* name) {
    return Vok::GetSkinPath() + L"device\\" + name + L".png";
  }

  // Path of the working page's own source picture. Build sets it before AddEditor and ShowSource
  // read it.
  CString source_;
  ImageView* editor_ = nullptr;
  ImageView* result_ = nullptr;
  Label* hint_ = nullptr;
  Label* status_ = nullptr;
  bool grid_ = false;
  bool committed_ = false;
};

const ListedPage<ImageEditorPage> kPage({
    .section = kDevicesSection,
    .order = 3,
    .name = L"image-editor",
    .title = L"Image editor",
    .description = L"Every edit goes to a working copy; the source changes only when you commit.",
    .glyph = glyph::kEdit,
});

}  // namespace
}  // namespace gallery
