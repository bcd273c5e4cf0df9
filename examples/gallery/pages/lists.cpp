// The combo boxes and the two list boxes.
#include <string>

#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;

// Fills five cards with drop-downs, colour boxes and two list boxes, then drives them with
// scripted input. Build creates the controls and keeps pointers to those needed later; OnNotify
// and the camera scripts go through these pointers, so Build has to run first. ShootMore carries
// on from the state Pose leaves behind: it checks the rename that Pose typed into the macro list.
class ListsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (code != Vok::NOTIFY_CLICK) {
      return;
    }
    if (id == kRenameId) {
      profile_->ShowEdit();
    } else if (id == kColorId) {
      // Steps to the next swatch and wraps to the first after the last. AddSwatches starts from
      // the same color_, so the index and the visible colour agree from the beginning.
      color_ = (color_ + 1) % std::size(kSwatches);
      swatch_->SetAreaColor(kSwatches[color_]);
    }
  }

  void Pose(Camera& camera) override {
    camera.Click(Below(rate_, 0));
    // The click before this one opens the list, and 80 below the middle of the closed box lies its
    // second row. The check expects index 1, which is 250 Hz.
    camera.Click(Below(rate_, 80));
    Require(rate_->GetCurSel() == 1, "picking from a drop-down");
    camera.Click(Within(effects_, 200, 60));
    camera.Wheel(Middle(macros_), -3);
    // Opens the row for renaming, so the text typed next is added to its name. The result is
    // checked only in ShootMore, after a click elsewhere.
    camera.DoubleClick(Middle(macros_));
    camera.Type(L" (copy)");
    camera.Hover(Middle(macros_) + CPoint(0, 64));
  }

  void ShootMore(Camera& camera) override {
    camera.Click(Middle(kRenameId));
    camera.Type(L" 2");
    // Right(6) covers "(copy)" without the space typed before it. By now the click on Retype has
    // moved the typing from the list to the profile box, so " 2" must not show up in the row.
    Require(macros_->GetItemText(macros_->GetCurSel()).Right(6) == L"(copy)", "renaming a row");
    camera.Shoot(L"retyping");
    camera.Click(Below(rate_, 0));
    camera.Hover(Below(rate_, 120));
    camera.Shoot(L"drop-down");
    camera.Click(Below(sleep_, 0));
    camera.Wheel(Below(sleep_, 80), -8);
    camera.Shoot(L"short-drop-down");
  }

 private:
  enum : UINT { kRenameId = kFirstId, kColorId, kOtherId };

  // Shared by the three upper cards. Build starts the lower two at this height plus kGap, so
  // changing it moves both rows together.
  static constexpr int kTopHeight = 204;

  static CPoint Below(const Vok::VControl* control, int distance) {
    return Middle(control) + CPoint(0, distance);
  }

  void Build() override {
    constexpr int kTop = kTopHeight + kGap;
    AddCombos(AddCard(Columns(0, 4, 0, kTopHeight), L"VComboBox"));
    AddPlainCombos(AddCard(Columns(4, 4, 0, kTopHeight), L"VComboBox2"));
    AddSwatches(AddCard(Columns(8, 4, 0, kTopHeight), L"CColorCombo"));
    AddMacros(AddCard(Columns(0, 6, kTop), L"VListBox", L"Double-click a row to rename it"));
    AddEffects(AddCard(Columns(6, 6, kTop), L"VListBoxEx"));
  }

  // Serves both combo classes. The first item is selected at once, so items should hold at least
  // one. The common kOtherId is enough because OnNotify has no branch for it; a caller that needs
  // the box later keeps the returned pointer.
  template <class Combo>
  Combo* AddCombo(const wchar_t* class_name, CRect rect, std::vector<std::wstring> items) {
    auto* combo = Create<Combo>(class_name, kOtherId, rect);
    for (const std::wstring& item : items) {
      combo->AddItem((L"  " + item).c_str());  // Neither the face nor the rows have a margin.
    }
    combo->SetCurSel(0);
    combo->SetBackImage(L"img_combo_back.png");
    return combo;
  }

  void AddCombos(const CRect& area) {
    const auto add = [&](CRect rect, std::vector<std::wstring> items) {
      auto* combo = AddCombo<Vok::VComboBox>(L"VComboBox", rect, items);
      Skinned(combo, L"img_combo.png");
      return combo;
    };
    rate_ = add(AddFormRow(area, 0, L"Polling rate"),
                {L"125 Hz", L"250 Hz", L"500 Hz", L"1000 Hz", L"4000 Hz", L"8000 Hz"});
    // The caption is left empty because the Retype button is placed at the left of the card
    // instead. OnNotify opens this box's edit when that button is clicked.
    profile_ = add(AddFormRow(area, 1, L""), {L"Office", L"Arena", L"Travel"});
    profile_->SetShowEdit(TRUE);
    profile_->SetEditBKColor(Rgb(kIdle));
    AddButton(kRenameId, At(area, 0, 52, 96, kControlHeight), L"Retype");
    add(AddFormRow(area, 2, L"Disabled"), {L"Wired only"})->SetEnabled(FALSE);
  }

  void AddPlainCombos(const CRect& area) {
    const auto add = [&](CRect rect, std::vector<std::wstring> items) {
      auto* combo = AddCombo<Vok::VComboBox2>(L"VComboBox2", rect, items);
      Skinned(combo, L"img_combo_arrow.png", 1);
      combo->SetAlignment(DT_RIGHT);
      return combo;
    };
    sleep_ = add(AddFormRow(area, 0, L"Sleep after"),
                 {L"1 minute", L"5 minutes", L"30 minutes", L"Never"});
    add(AddFormRow(area, 1, L"Layout"), {L"ANSI", L"ISO", L"JIS"});
    add(AddFormRow(area, 2, L"Disabled"), {L"Automatic"})->SetEnabled(FALSE);
  }

  void AddSwatches(const CRect& area) {
    swatch_ = Add<Vok::CColorCombo>(kColorId, AddFormRow(area, 0, L"Click to change"), TRUE, TRUE);
    swatch_->SetAreaColor(kSwatches[color_]);
    Add<Vok::CColorCombo>(kOtherId, AddFormRow(area, 1, L"Default"), TRUE, TRUE);
    Add<Vok::CColorCombo>(kOtherId, AddFormRow(area, 2, L"Disabled"), TRUE, FALSE)
        ->SetAreaColor(kIdle);
  }

  void AddMacros(const CRect& area) {
    AddPaper(At(area, 0, 0, area.Width() - 5, area.Height()));  // Up to the scroll bar.
    // Taking 8 off the height and centring leaves 4 free above and below the list.
    macros_ = Create<Vok::VListBox>(L"VListBox", kOtherId,
                                    Centered(area, area.Width(), area.Height() - 8));
    macros_->SetTextColor(kInk);
    macros_->EnableShowEdit(TRUE);
    Require(macros_->SetImage(L"img_list_mark.png", 2) &&
                macros_->SetEditImage(L"img_list_edit.png", kStateCount),
            "loading the list's pictures");
    // Names count from 1 and rows from 0, so row 0 is "Macro 1" and row 199 is "Macro 200".
    for (int row = 1; row <= 200; ++row) {
      macros_->AddString((L"Macro " + std::to_wstring(row)).c_str());
    }
  }

  void AddEffects(const CRect& area) {
    constexpr const wchar_t* kEffects[] = {
        L"Static",  L"Breathing", L"Spectrum", L"Wave",   L"Ripple",  L"Reactive", L"Starlight",
        L"Rain",    L"Fire",      L"Aurora",   L"Comet",  L"Pulse",   L"Spiral",   L"Scanner",
        L"Sparkle", L"Tide",      L"Sunrise",  L"Meteor", L"Heatmap", L"Snake",    L"Bounce",
        L"Radar",   L"Confetti",  L"Candle",   L"Music",  L"Custom",  L"Off"};
    // Three cells of 150 with two splits of 9 between them are 468 wide. The column count is used
    // only for the height below and has to match what fits the card.
    constexpr int kColumns = 3;
    constexpr SIZE kCell = {150, 36};
    constexpr int kSplit = 9;
    effects_ = CreateInPanel<Vok::VListBoxEx>(L"VListBoxEx", kOtherId, area);
    effects_->SetTextColor(kInk);
    effects_->SetWitdhAndHeight(kCell.cx, kCell.cy);
    effects_->SetItemSplit(kSplit, kSplit);
    for (const wchar_t* effect : kEffects) {
      effects_->AddItem(effect, 0);
    }
    // With the 27 effects above this is 27 / 3 = 9 rows of 36 + 9, or 405. The division drops a
    // remainder, so the list is kept at a multiple of three.
    effects_->SetAllItemHeight(effects_->GetLightCount() / kColumns * (kCell.cy + kSplit));
  }

  Vok::VComboBox* rate_ = nullptr;
  Vok::VComboBox* profile_ = nullptr;
  Vok::VComboBox2* sleep_ = nullptr;
  Vok::CColorCombo* swatch_ = nullptr;
  Vok::VListBox* macros_ = nullptr;
  Vok::VListBoxEx* effects_ = nullptr;
  std::size_t color_ = 0;
};

// The unnamed namespace lets the page files share the name kPage. Designated initialisers must
// keep the order in which the fields are declared.
const ListedPage<ListsPage> kPage({
    .section = kTextSection,
    .order = 2,
    .name = L"lists",
    .title = L"Lists",
    .description = L"Combo boxes open a window of their own; a list draws only the rows in view.",
    .glyph = glyph::kList,
});

}  // namespace
}  // namespace gallery
