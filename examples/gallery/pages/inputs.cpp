// Text fields, spin boxes, sliders, level selectors and progress bars.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;

// The brightness has no field of its own. Whichever control the user moves reports to OnNotify,
// and ShowBrightness writes the percentage into the slider, the spin box, the levels and the bars.
class InputsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM wparam, LPARAM) override {
    // The slider is followed while it is dragged as well as when it is clicked, and its value is
    // read from the control, not from the message.
    if (id == kSliderId && (code == Vok::NOTIFY_POS_CHANGING || code == Vok::NOTIFY_CLICK)) {
      ShowBrightness(slider_->GetProgress());
    } else if (id == kSpinId && code == Vok::NOTIFY_VALUE_CHANGED) {
      ShowBrightness(spin_->GetCurValue());
    } else if (id == kLevelId && code == Vok::NOTIFY_CLICK) {
      // Here wparam is the chosen level, so level 4 becomes 4 * 10 = 40 percent.
      ShowBrightness(static_cast<int>(wparam) * kLevelStep);
    } else if (id == kSearchId && code == Vok::NOTIFY_EDIT_CHANGED) {
      echo_->SetTitle(L"Looking for: " + search_->GetEditText());
    }
  }

  void Pose(Camera& camera) override {
    const CRect track = slider_->GetRect();
    camera.Click({track.left + track.Width() * 6 / 10, track.top + 8});
    // Build starts at 40, so a spin box above 50 shows that the click went through OnNotify and
    // ShowBrightness, not just that the slider moved.
    Require(spin_->GetCurValue() > 50, "moving the slider");
    // The click puts the focus into the field, which has to happen before the typing.
    camera.Click(Middle(search_));
    camera.Type(L"rapid trigger");
    Require(search_->GetEditText() == L"rapid trigger", "typing into a field");
  }

 private:
  enum : UINT { kSearchId = kFirstId, kSliderId, kSpinId, kLevelId };
  // Percent per level. It sets both the number of levels, 100 / 10 = 10, and the conversion in
  // each direction.
  static constexpr int kLevelStep = 10;

  void Build() override {
    AddFields(AddCard(Columns(0, 6), L"VEdit"));
    AddBars(AddCard(Columns(6, 6, 356), L"VProgress"));
    AddSelectors(AddCard(Columns(6, 6, 0, 340), L"VSlider, VLevelCtrl and VSpinButton"));
    // Has to stay last: it writes through slider_, spin_, level_ and bars_, which the calls above
    // create.
    ShowBrightness(40);
  }

  /// A row of the form for a control of another height, `drop` pixels further down.
  CRect Row(const CRect& area, int row, const wchar_t* caption, int height, int drop = 0) {
    const CRect room = AddFormRow(area, row, caption);
    return At(room, 0, drop, room.Width(), height);
  }

  // Gives the field the look shared by the form and returns it, so that a caller can add what is
  // special about it, such as a password character.
  Vok::VEdit* AddField(UINT id, CRect rect, const wchar_t* tip, const wchar_t* text = L"") {
    auto* field = Skinned(Create<Vok::VEdit>(L"VEdit", id, rect, tip), L"img_field.png");
    field->SetEditBKColor(Rgb(kIdle));
    field->SetFontWidth(kCaptionFont);
    field->SetTitle(text);
    return field;
  }

  void AddFields(const CRect& area) {
    int row = 0;
    // Rows are numbered in the order of the calls, so a field inserted in the middle moves those
    // after it down by one.
    const auto next = [&](const wchar_t* caption, int height = kControlHeight) {
      return Row(area, row++, caption, height);
    };
    AddField(kNoId, next(L"Empty, with a tip"), L"Name of the profile");
    AddField(kNoId, next(L"Text"), L"", L"Work & play");
    auto* number = AddField(kNoId, next(L"Centred number"), L"", L"1600");
    number->SetNumberOnly(TRUE);
    number->SetAlignment(DT_CENTER);
    auto* password = AddField(kNoId, next(L"Password"), L"", L"open sesame");
    password->EnablePassWord(TRUE);
    password->SetPassWordChar(L'\u2022');
    AddField(kNoId, next(L"Read-only"), L"", L"Firmware 2.4.1")->SetReadOnly(TRUE);
    AddField(kNoId, next(L"Disabled"), L"", L"No device connected")->SetEnabled(FALSE);

    // The one field with an id, because OnNotify has to recognise its edits.
    search_ = AddField(kSearchId, next(L"With an icon"), L"Search the settings");
    Require(search_->SetIconImage(L"img_field_search.png", kStateCount), "loading the icon");
    // Takes a row without a caption; the negative drop lifts the label 12 pixels, closer to the
    // search field it echoes.
    echo_ = AddCaption(Row(area, row++, L"", kCaptionHeight, -12), L"");

    // Stands in the last row, so no other field has to make room for its 160 pixels.
    AddField(kNoId, next(L"Several lines", 160), L"",
             L"Low actuation on the movement keys, and a deep press on everything else.\r\n\r\n"
             L"The second layer holds the media keys.")
        ->EnableMultLine(TRUE);
  }

  Vok::VSpinButton* AddSpin(UINT id, CRect rect) {
    // The rectangle is a copy, so cutting it to 96 pixels leaves the caller's row as it was.
    rect.right = rect.left + 96;
    auto* spin = CreateInPanel<Vok::VSpinButton>(L"VSpinButton", id, rect);
    spin->SetImage(L"img_field.png", kStateCount);
    // The same 0 to 100 as the slider, since ShowBrightness hands both the same number.
    spin->SetRange(0, 100);
    return spin;
  }

  void AddSelectors(const CRect& area) {
    slider_ = Create<Vok::VSlider>(L"VSlider", kSliderId, Row(area, 0, L"Slider", 40, 8));
    slider_->SetMaxProgress(100);
    slider_->SetTitle(L"Brightness ");

    level_ = Create<Vok::VLevelCtrl>(L"VLevelCtrl", kLevelId, Row(area, 1, L"Levels", 16, 8));
    level_->SetRangeValue(1, 100 / kLevelStep);

    spin_ = AddSpin(kSpinId, AddFormRow(area, 2, L"Spin box"));
    auto* idle = AddSpin(kNoId, AddFormRow(area, 3, L"Disabled"));
    // This spin box is not kept in a member, so ShowBrightness does not reach it and it stays at
    // 12.
    idle->SetCurValue(12);
    idle->SetEnabled(FALSE);

    // Keeps the control's own maximum, unlike the brightness slider, and is not tied to the
    // brightness.
    auto* coarse = Create<Vok::VSlider>(L"VSlider", kNoId, Row(area, 4, L"Default slider", 40, 8));
    coarse->SetProgress(3);
  }

  void AddBars(const CRect& area) {
    const auto add = [&](CRect rect) { return Create<Vok::VProgress>(L"VProgress", kNoId, rect); };
    // The heights and drops put the first two bars on one middle line within their rows: 6 + 20 /
    // 2 and 9 + 14 / 2 are both 16.
    bars_ = {add(Row(area, 0, L"Two images", 20, 6)), add(Row(area, 1, L"One strip", 14, 9)),
             add(Row(area, 2, L"No skin", 26))};
    Require(bars_[0]->SetBackGroundImage(L"img_progress_back.png") &&
                bars_[0]->SetForeGroundImage(L"img_progress_fore.png") &&
                bars_[1]->SetImage(L"img_progress_strip.png", 2),
            "loading the progress bars");
    bars_[0]->EnableShowText(TRUE);
    bars_[2]->EnableShowText(TRUE);

    // Left out of bars_, so that a change of brightness does not disturb the bar that moves on its
    // timer.
    auto* running = add(Row(area, 3, L"Running by itself", 14, 9));
    Skinned(running, L"img_progress_strip.png", 2);
    running->SetRunTimer(TRUE);
    running->AddVTimer();
    running->SetRun(TRUE, 10);
  }

  // Writes to the control that reported the change too, so callers need not say where the value
  // came from.
  void ShowBrightness(int percent) {
    slider_->SetProgress(percent);
    spin_->SetCurValue(percent);
    // The division drops the remainder: at 47 percent the level is 4, while the slider and the
    // bars show 47.
    level_->SetLevelValue(percent / kLevelStep);
    for (Vok::VProgress* bar : bars_) {
      bar->SetProgress(percent);
    }
  }

  // These pointers are null until Build has run, so the handlers above count on a built page.
  Vok::VEdit* search_ = nullptr;
  Label* echo_ = nullptr;
  Vok::VSlider* slider_ = nullptr;
  Vok::VLevelCtrl* level_ = nullptr;
  Vok::VSpinButton* spin_ = nullptr;
  std::vector<Vok::VProgress*> bars_;
};

const ListedPage<InputsPage> kPage({
    .section = kControlsSection,
    .order = 4,
    .name = L"inputs",
    .title = L"Inputs",
    .description = L"Type into a field, or set the brightness with the slider, the levels or the "
                   L"spin box.",
    .glyph = glyph::kSliders,
});

}  // namespace
}  // namespace gallery
