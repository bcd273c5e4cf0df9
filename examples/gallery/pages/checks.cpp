// The buttons that carry a check, in their states and in groups.
#include <string>

#include "page.h"
#include "pages/states.h"

namespace gallery {
namespace {

using Vok::CRect;

// Shows buttons that hold a check, first in a grid of fixed states and then in groups that react.
// The grid's left half is unchecked and its right half checked; AddRow makes a button per column,
// sets its check and hands it to Hold. AddGroups builds choices for rate, profile, layer and
// colour, with ids in separate blocks. OnNotify handles just the colours, which it copies to
// preview_, while Pose tests that a group gives up its old check.
class ChecksPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    // The difference is an index into kSwatches: kFirstSwatchId + 4 picks entry 4. There is no
    // upper limit in the test, so the swatch ids have to stay the last block.
    if (id >= kFirstSwatchId && code == Vok::NOTIFY_PRESS) {
      preview_->SetColor(Rgb(kSwatches[id - kFirstSwatchId]));
    }
  }

  void Pose(Camera& camera) override {
    // The rate clicked is the third one. AddGroups checked the first, so the requirement below
    // holds only if the group unchecked it.
    for (const UINT id :
         {kFirstRateId + 2, kFirstProfileId + 1, kFirstLayerId + 1, kFirstSwatchId + 4}) {
      camera.Click(Middle(id));
    }
    Require(!static_cast<Vok::CRadioButton*>(window().GetControl(kFirstRateId))->GetCheck(),
            "unchecking the rest of a group");
  }

 private:
  static constexpr UINT kFirstRateId = kFirstId;
  // The blocks start 10 apart and the rate, profile and layer groups use four ids each. A group of
  // more than 10 would run into the next block.
  static constexpr UINT kFirstProfileId = kFirstId + 10;
  static constexpr UINT kFirstLayerId = kFirstId + 20;
  static constexpr UINT kFirstSwatchId = kFirstId + 30;
  // The checked and unchecked looks each need a full set of states, which makes this both the
  // number of columns and the frame count of the check box and radio strips.
  static constexpr int kCheckFrames = 2 * kStateCount;
  static constexpr int kNameWidth = 150;
  static constexpr int kPitch = 108;
  static constexpr int kWidth = 100;

  void Build() override {
    states_ = AddCard(Columns(0, 12, 0, 424), L"States");
    for (int column = 0; column < kCheckFrames; ++column) {
      const CRect heading = At(states_, kNameWidth + column * kPitch, -14, kWidth, kCaptionHeight);
      // True at column 0 and at column kStateCount, so each half gets one heading above its state
      // names.
      if (column % kStateCount == 0) {
        AddLabel(heading, column == 0 ? L"Unchecked" : L"Checked");
      }
      AddCaption(At(heading, 0, 22, kWidth, kCaptionHeight), kStateNames[column % kStateCount]);
    }
    AddStates();
    AddGroups();
  }

  // A template rather than a base pointer, because SetGroupName and SetCheck are called on the
  // concrete class that the factory returns.
  template <class Make>
  void AddRow(const wchar_t* name, int width, const Make& make) {
    // The rows are 48 apart and start at 40, so the seventh lies at 40 + 6 * 48 = 328.
    const CRect row = At(states_, 0, 40 + 48 * rows_++, kNameWidth, 28);
    AddLabel(row, name);
    for (int column = 0; column < kCheckFrames; ++column) {
      auto* button = make(At(row, kNameWidth + column * kPitch, 0, width, row.Height()));
      // Tested at compile time, so classes without groups skip the call. Naming the group after
      // the column puts the buttons of a row in different groups; in one shared group, the checked
      // half could not keep more than one check.
      if constexpr (requires { button->SetGroupName(L""); }) {
        button->SetGroupName(std::to_wstring(column).c_str());
      }
      // The check is set before Hold so that the fixed state applies to the button as checked or
      // unchecked.
      button->SetCheck(column >= kStateCount);
      Hold(*button, column % kStateCount);
    }
  }

  Vok::CRadioButton* AddRadio(UINT id, CRect rect, const wchar_t* title) {
    return Skinned(Create<Vok::CRadioButton>(L"CRadioButton", id, rect, title), L"btn_radio.png",
                   kCheckFrames);
  }
  Vok::CSelectButton* AddSelect(UINT id, CRect rect, const wchar_t* title) {
    return Skinned(Create<Vok::CSelectButton>(L"CSelectButton", id, rect, title),
                   L"btn_select.png");
  }

  void AddStates() {
    AddRow(L"CCheckButton", kWidth, [&](CRect rect) {
      return Skinned(Create<Vok::CCheckButton>(L"CCheckButton", kNoId, rect, L"Sync"),
                     L"btn_checkbox.png", kCheckFrames);
    });
    AddRow(L"CRadioButton", kWidth, [&](CRect rect) { return AddRadio(kNoId, rect, L"Wired"); });
    AddRow(L"CSelectButton", kWidth, [&](CRect rect) { return AddSelect(kNoId, rect, L"Office"); });
    AddRow(L"CSwitchButton", 40, [&](CRect rect) { return AddSwitch(kNoId, rect); });
    AddRow(L"TextCheckButton", 48, [&](CRect rect) {
      auto* toggle = Create<Vok::TextCheckButton>(L"TextCheckButton", kNoId, rect, L"Turbo");
      toggle->SetTextButtonColor(kTextMuted, kWhite, kAccent, kTextDisabled);
      return toggle;
    });
    AddRow(L"KeyLayerButton", 48, [&](CRect rect) {
      return CreateInPanel<Vok::KeyLayerButton>(L"KeyLayerButton", kNoId, rect, L"Base");
    });
    // The paper reaches 6 past the swatch on each side, so a 28 by 28 swatch gets a ground of 40
    // by 40.
    AddRow(L"CColorButton", 28, [&](CRect rect) {
      // Its outlines are made for a light ground.
      AddPaper(At(rect, -6, -6, rect.Width() + 12, rect.Height() + 12));
      return AddSwatch(kNoId, rect, kAccent);
    });
  }

  void AddGroups() {
    const auto card = [&](int index, const wchar_t* heading) {
      return AddCard(Columns(3 * index, 3, 440), heading);
    };
    const CRect rates = card(0, L"Polling rate");
    const CRect profiles = card(1, L"Profile");
    const CRect layers = card(2, L"Layer");
    // The layer buttons go into a panel of their own, yet are placed with the card's coordinates
    // like the other groups.
    Builder layer_panel(*Add<Vok::VPanel>(kNoId, layers, TRUE));

    // A row holds the titles at one height across three cards, so the loop fills the cards side by
    // side.
    constexpr const wchar_t* kTitles[][3] = {{L"125 Hz", L"Office", L"Base"},
                                             {L"500 Hz", L"Gaming", L"Fn 1"},
                                             {L"1000 Hz", L"Studio", L"Fn 2"},
                                             {L"8000 Hz", L"Travel", L"Fn 3"}};
    for (int i = 0; i < std::ssize(kTitles); ++i) {
      const auto& [rate, profile, layer] = kTitles[i];
      // Only index 0 starts checked, which gives each group exactly one choice. Entries are 35
      // apart and 30 high.
      AddRadio(kFirstRateId + i, At(rates, 0, i * 35, 200, 30), rate)->SetCheck(i == 0);
      AddSelect(kFirstProfileId + i, At(profiles, 0, i * 35, 200, 30), profile)->SetCheck(i == 0);
      layer_panel
          .Create<Vok::KeyLayerButton>(L"KeyLayerButton", kFirstLayerId + i,
                                       At(layers, 0, i * 35, 40, 30), layer)
          ->SetCheck(i == 0);
    }

    const CRect colors = card(3, L"Backlight");
    AddSwatchRow(kFirstSwatchId, colors, 30, 0);
    // Starts with the first swatch's colour, before a press has been reported.
    preview_ = AddSwatch(kNoId, At(colors, 0, 48, 214, 64), kSwatches[0]);
    preview_->SetVisibleBorder(true);
    preview_->SetRresponse(FALSE);
    AddCaptionBelow(preview_->GetRect(), L"With the visible border");
  }

  CRect states_;
  int rows_ = 0;
  Vok::CColorButton* preview_ = nullptr;
};

const ListedPage<ChecksPage> kPage({
    .section = kControlsSection,
    .order = 3,
    .name = L"checks",
    .title = L"Checks",
    .description =
        L"Check boxes, switches, and four kinds of button of which one in a group is checked.",
    .glyph = glyph::kCheck,
});

}  // namespace
}  // namespace gallery
