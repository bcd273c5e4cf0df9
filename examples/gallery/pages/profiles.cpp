// Profiles that can be renamed, and a macro whose delays can be retyped.
#include "page.h"

namespace gallery {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CString;

// Shows a list of profiles to rename, add and delete beside a recorded macro whose delays can be
// retyped. OnNotify turns button clicks and list events into calls on the profile list, and
// recomputes the macro's total once an edit ends. Pose and ShootMore form one script: the delay
// typed in the first is checked at the end of the second.
class ProfilesPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    if (id == kProfilesId && code == Vok::NOTIFY_SUB_ITEM) {
      profiles_->ShowEdit();
    } else if (id == kAddId && code == Vok::NOTIFY_CLICK) {
      // AddItem runs first and its result is passed on as the selection, so the new profile is the
      // chosen one.
      profiles_->SetSelectItem(profiles_->AddItem(L"New profile", 0, L"device\\profile.png"));
    } else if (id == kDeleteId && code == Vok::NOTIFY_CLICK) {
      profiles_->DeleteItem(profiles_->GetSelectItem());
    } else if (id == kMacroId && code == Vok::NOTIFY_EDIT_END) {
      ShowDuration();
    }
  }

  void Pose(Camera& camera) override {
    // The point lies on the delay of the third record, Left Shift going down, which starts at 40.
    // Typing "0" after it makes 400, the value ShootMore checks.
    camera.Click(Within(macro_, 360, 100));
    camera.Type(L"0");
    camera.Hover(Pencil(3) - CPoint(40, 0));
    camera.Hover(Pencil(3));
  }

  void ShootMore(Camera& camera) override {
    camera.Click(Pencil(1));
    camera.Type(L" league");
    camera.Hover(Middle(macro_));
    camera.Shoot(L"rename");
    // A click on another row, well left of its pencil, ends the rename without opening a new one,
    // so the name can be read back.
    camera.Click(Pencil(0) - CPoint(100, 0));
    Require(profiles_->GetItemText(1) == L"Racing league", "renaming a profile");
    Require(macro_->GetRecordItems()[2]->delay == 400, "retyping a delay");
  }

 private:
  enum : UINT { kProfilesId = kFirstId, kAddId, kDeleteId, kMacroId };

  void Build() override {
    AddProfiles(AddCard(Columns(0, 6), L"ProfileList"));
    AddMacro(AddCard(Columns(6, 6), L"CRecordList"));
  }

  void AddProfiles(const CRect& area) {
    profiles_ =
        Create<Vok::ProfileList>(L"ProfileList", kProfilesId, At(area, 0, 0, area.Width(), 528));
    Skinned(profiles_, L"device\\rename.png", 2);
    for (const wchar_t* name :
         {L"Default", L"Racing", L"Tactical shooter", L"Strategy", L"Rhythm games",
          L"Video editing", L"Programming", L"Office", L"Flight simulator", L"Role playing",
          L"Photo editing", L"Music", L"Presentation", L"Travel"}) {
      profiles_->AddItem(name, 0, L"device\\profile.png");
    }
    profiles_->SetSelectItem(0);
    AddButton(kAddId, At(area, 0, 548, 120, kControlHeight), L"Add", L"btn_accent.png");
    AddButton(kDeleteId, At(area, 132, 548, 120, kControlHeight), L"Delete");
  }

  void AddMacro(const CRect& area) {
    // Rectangles of no height put these captions at the very top of the card, where they serve as
    // column heads for the list 32 below.
    AddCaptionBelow(At(area, 0, 0, 160, 0), L"Key");
    AddCaptionBelow(At(area, 180, 0, 100, 0), L"Action");
    AddCaptionBelow(At(area, 300, 0, 120, 0), L"Delay (ms)");
    macro_ = CreateInPanel<Vok::CRecordList>(L"CRecordList", kMacroId,
                                             At(area, 0, 32, area.Width(), 492));
    // Codes for pressing; the loop uses the code plus one for the release, so 2 pairs with 3 and 4
    // with 5.
    constexpr int kKeyDown = 2, kButtonDown = 4;
    constexpr std::pair<const wchar_t*, int> kPresses[] = {
        {L"W", kKeyDown},     {L"Left Shift", kKeyDown}, {L"Left button", kButtonDown},
        {L"R", kKeyDown},     {L"Space", kKeyDown},      {L"Right button", kButtonDown},
        {L"Enter", kKeyDown}, {L"Esc", kKeyDown}};
    // Each press adds two records, and the press delays run from 25 to 130 in steps of 15. They
    // sum to 620, and eight releases of 10 bring the total to 700 ms for 16 events.
    for (int delay = 25; const auto& [name, down] : kPresses) {
      macro_->AddString(name, down, 0, delay);
      macro_->AddString(name, down + 1, 0, 10);
      delay += 15;
    }
    // Pose clicks at a fixed point in the list, which works only while the list stands at its
    // beginning.
    macro_->GetScrollVertical()->SetScrollBeginPos();
    duration_ = AddCaption(At(area, 0, 548, area.Width(), kControlHeight), L"");
    // Comes last because it needs both the filled list and the label made just above.
    ShowDuration();
  }

  void ShowDuration() {
    int total = 0;
    for (const Vok::RecordItem* record : macro_->GetRecordItems()) {
      total += record->delay;
    }
    duration_->SetTitle(CString::Formatted(L"%d events, %d ms", macro_->GetItemCount(), total));
  }

  // Finds a pencil by arithmetic: row 3 is 36 * 3 + 16 = 124 below the list's top and 20 in from
  // its right edge. It takes rows to be 36 high and the list not to be scrolled.
  CPoint Pencil(int row) const {
    return {profiles_->GetRect().right - 20, profiles_->GetRect().top + 36 * row + 16};
  }

  Vok::ProfileList* profiles_ = nullptr;
  Vok::CRecordList* macro_ = nullptr;
  Label* duration_ = nullptr;
};

const ListedPage<ProfilesPage> kPage({
    .section = kDevicesSection,
    .order = 2,
    .name = L"profiles",
    .title = L"Profiles and macros",
    .description = L"Click a profile's pencil to rename it, or a delay to retype it.",
    .glyph = glyph::kUser,
});

}  // namespace
}  // namespace gallery
