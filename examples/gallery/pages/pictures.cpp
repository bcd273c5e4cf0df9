// Labels, areas, pictures and the swatch grid.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;

// Lays out seven cards of labels, filled areas, a swatch grid and still or moving pictures. Two of
// the controls lead to others through OnNotify: a pick in the grid recolours the first area, and
// the Slide in button restarts the hidden slider. Build stores the three controls involved, so it
// has to run before a notification or Pose arrives.
class PicturesPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code != Vok::NOTIFY_CLICK) {
      return;
    }
    if (id == kColorsId) {
      // Repeats the call AddAreas made with kDanger, with only the colour replaced by the picked
      // one.
      tinted_->SetTransparent(0, 0, colors_->GetSelectColor());
    } else if (id == kSlideId) {
      // Goes through modes 1, 2, 3 and back to 1: the first click has slides_ at 0 and gives 0 % 3
      // + 1 = 1, the fourth gives 3 % 3 + 1 = 1.
      slide_->SetRun(TRUE, static_cast<Vok::SLIDER_MODE>(slides_++ % 3 + 1));
      // Needed on every click, since AddSlide leaves the control hidden and it hides again once it
      // is in.
      slide_->SetVisible(TRUE);
    }
  }

  void Pose(Camera& camera) override {
    camera.Click(Within(colors_, 106, 77));
    camera.Click(Middle(kSlideId));
    // Gives the slide started by the click time to run.
    camera.Wait(900);
  }

 private:
  enum : UINT { kColorsId = kFirstId, kSlideId, kPhotoId };

  void Build() override {
    AddTexts(AddCard(At(0, 0, 400, 244), L"VText"));
    AddAreas(AddCard(At(416, 0, 336, 244), L"CArea and CRoundArea"));
    const CRect colors = AddCard(At(768, 0, 272, 244), L"ColorView");
    colors_ = CreateInPanel<Vok::ColorView>(L"ColorView", kColorsId, At(colors, 0, 0, 240, 182));
    colors_->InitColorView();
    AddShowModes(AddCard(Columns(0, 12, 260, 182), L"VPicture"));

    // Three cards of four columns each: index 0, 1 and 2 start at columns 0, 4 and 8. Their top,
    // 458, is the row above, 260 + 182, plus a gap of 16.
    const auto card = [&](int index, const wchar_t* heading) {
      return AddCard(Columns(4 * index, 4, 458), heading);
    };
    AddPhoto(card(0, L"CPhotoFrame"));
    AddSlide(card(1, L"CSliderPicture"));
    AddGifs(card(2, L"CGifPicture"));
  }

  void AddTexts(const CRect& area) {
    // Returns the label so that a caller can set just what its line demonstrates. The labels have
    // kNoId because OnNotify does not react to them.
    const auto add = [&](int y, int height, const wchar_t* title) {
      return Create<Vok::VText>(L"VText", kNoId, At(area, 0, y, area.Width(), height), title);
    };
    Skinned(add(0, 26, L"With an icon"), L"img_tool_bolt.png", 1);
    add(34, 22, L"Hold the Fn key for three seconds")->SetMarkText(L"Fn", kAccentBright, 0);
    Vok::VText* banner = add(64, 32, L"Centred on a background, with a shadow");
    banner->SetAlignment(DT_CENTER);
    banner->EnableTextBack(TRUE, kAccentDeep);
    banner->EnableShadow(TRUE);
    add(102, 24, L"Aligned to the right")->SetAlignment(DT_RIGHT);
    Vok::VText* paragraph = add(130, 54,
                                L"A label can wrap, so a longer explanation flows over as many "
                                L"lines as its rectangle has room for.");
    paragraph->SetTextColor(kTextMuted);
    paragraph->EnableMultiLine(TRUE);
  }

  void AddAreas(const CRect& area) {
    // Places the samples two to a row: index 3 lands at 160, 96. A slot is 144 by 64 on a pitch of
    // 160 by 96, which leaves 16 between columns and 32 below for the caption.
    const auto slot = [&](int index, const wchar_t* caption) {
      const CRect rect = At(area, index % 2 * 160, index / 2 * 96, 144, 64);
      AddCaptionBelow(rect, caption);
      return rect;
    };
    const auto add = [&](int index, const wchar_t* caption, Gdiplus::ARGB color) {
      auto* sheet = Create<Vok::CRoundArea>(L"CRoundArea", kNoId, slot(index, caption));
      sheet->SetColor(color);
      return sheet;
    };
    tinted_ = Create<Vok::CArea>(L"CArea", kNoId, slot(0, L"CArea, as picked"));
    tinted_->SetTransparent(0, 0, Rgb(kDanger));
    add(1, L"Rounded", kHover);
    add(2, L"Framed", kAccentWash)->SetFrame(TRUE, kAccent, 2);
    Vok::CRoundArea* square = add(3, L"Square", kIdle);
    square->SetRound(FALSE);
    square->SetFrame(TRUE, kOutline, 1);
  }

  void AddShowModes(const CRect& area) {
    // The position of a name is cast to enumShowMode below, so the order here must follow the
    // values of that enum from 0.
    constexpr const wchar_t* kNames[] = {L"Natural size", L"Tiled",        L"Stretched",
                                         L"Corners kept", L"Margins kept", L"A part"};
    for (int mode = 0; mode < std::ssize(kNames); ++mode) {
      // Six pictures of 144 on a pitch of 172 leave 28 between them. At 144 by 96 the control is 3
      // to 2, and so is the custom rectangle below, 33 by 22; change one and the part shown is out
      // of proportion.
      const CRect rect = At(area, mode * 172 + 2, 0, 144, 96);
      auto* picture =
          Skinned(Create<Vok::VPicture>(L"VPicture", kNoId, rect), L"img_sample.png", 1);
      picture->SetAlignment(DT_CENTER);
      // The glyph in the middle of the picture, in the proportions of the control.
      picture->SetCustomRect({8, 13, 41, 35});
      picture->SetShowMode(static_cast<Vok::enumShowMode>(mode), 12);
      if (mode == Vok::SHOW_MODE_MARGINS) {
        picture->SetShowModeMID(35, 35, 11, 11);
      }
      AddCaptionBelow(rect, kNames[mode]);
    }
  }

  void AddPhoto(const CRect& area) {
    // The id is set but OnNotify has no branch for it, so a click changes nothing else on the
    // page.
    auto* photo = Create<Vok::CPhotoFrame>(L"CPhotoFrame", kPhotoId, At(area, 76, 0, 152, 96));
    Require(photo->SetPhotoFrame(L"img_photo.png", 1) && photo->SetImage(L"img_photo_frame.png", 2),
            "loading the photo");
    AddCaptionBelow(photo->GetRect(), L"Clicks like a button");
  }

  void AddSlide(const CRect& area) {
    const CRect rect = At(area, 0, 0, 152, 96);
    // The same picture lies still in the slider's rectangle, so the place is not empty while the
    // slider is hidden.
    Skinned(Create<Vok::VPicture>(L"VPicture", kNoId, rect), L"img_photo.png", 1);
    AddCaptionBelow(rect, L"Hides when it is in");
    slide_ =
        Skinned(Create<Vok::CSliderPicture>(L"CSliderPicture", kNoId, rect), L"img_photo.png", 1);
    slide_->SetVisible(FALSE);
    slide_->AddVTimer();
    AddButton(kSlideId, At(area, 176, 32, 128, kControlHeight), L"Slide in");
  }

  void AddGifs(const CRect& area) {
    const auto add = [&](int x, const wchar_t* caption) {
      // The picture is centred in a place of 152 by 96: 44 + 64 + 44 across and 16 + 64 + 16 down.
      // The caption goes below the whole place, not below the picture.
      auto* gif = Create<Vok::CGifPicture>(L"CGifPicture", kNoId, At(area, x + 44, 16, 64, 64));
      gif->SetImage(L"img_spinner.gif", 1);
      Require(gif->IsAnimate(), "loading the animation");
      gif->AddVTimer();
      AddCaptionBelow(At(area, x, 0, 152, 96), caption);
      return gif;
    };
    add(0, L"Running")->SetRunState(TRUE, 0);
    add(152, L"Runs under the pointer")->SetMouseMoveActive(true);
  }

  Vok::ColorView* colors_ = nullptr;
  Vok::CArea* tinted_ = nullptr;
  Vok::CSliderPicture* slide_ = nullptr;
  // Counts the clicks on Slide in; only its remainder by 3 matters.
  int slides_ = 0;
};

const ListedPage<PicturesPage> kPage({
    .section = kControlsSection,
    .order = 6,
    .name = L"pictures",
    .title = L"Labels and pictures",
    .description = L"Text, filled areas, a swatch grid, and pictures that stand, slide or play.",
    .glyph = glyph::kPicture,
});

}  // namespace
}  // namespace gallery
