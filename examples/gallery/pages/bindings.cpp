// The lists of saved macros and of advanced keys.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;
using Vok::CString;

// Fills three macro lists and one list of advanced keys, and echoes in a side card what they
// report. Build creates the lists first and the two texts last. OnNotify serves the lists through
// one base class: it finds the sender by id, reads its current row and writes to action_ and
// status_. Pose clicks a row and checks the text that came out of this path.
class BindingsPage : public Page {
 public:
  void OnNotify(UINT id, UINT code, WPARAM, LPARAM) override {
    // The cast gives null when the sender is not a BindingList, which drops notifications from
    // other controls.
    auto* list = dynamic_cast<Vok::detail::BindingList*>(window().GetControl(id));
    if (!list) {
      return;
    }
    // The second row icon is the bin. Returning here leaves both texts as they were, so they can
    // still describe a row that is now gone.
    if (code == Vok::NOTIFY_ROW_ICON2) {
      list->DeleteItem(list->GetSelectItem());
      return;
    }
    // These defaults are what the card shows wherever GetMacroValue leaves its arguments
    // unchanged.
    int value = 0;
    CString keys = L"An advanced key";
    list->GetMacroValue(value, keys);
    action_->SetTitle(code == Vok::NOTIFY_ROW_ICON ? L"To be edited" : L"Selected");
    status_->SetTitle(keys + CString::Formatted(L"\nvalue %d", value));
  }

  void Pose(Camera& camera) override {
    // The point lies on the second row of the type 1 list. AddList numbers rows from 1, hence
    // value 2, and the empty fourth key adds nothing to the expected text.
    camera.Click(Within(kChordsId, 80, 85));
    Require(status_->GetTitle() == L"Ctrl+Alt+Del\nvalue 2", "selecting a row");
    camera.Hover(Within(kAdvancedId, 700, 85));
    camera.Hover(Within(kAdvancedId, 765, 85));
  }

 private:
  enum : UINT { kChordsId = kFirstId, kPairsId, kSinglesId, kAdvancedId };
  using Keys = std::array<const wchar_t*, 4>;

  void Build() override {
    const CRect macros = AddCard(Columns(0, 12, 0, 324), L"KeyDKSList",
                                 L"The bin deletes a row; the pencil asks the host to edit it");
    AddList(kChordsId, 1, At(macros, -10, 0, 392, 238), L"Type 1: up to four keys",
            {{L"Ctrl", L"Shift", L"Alt", L"S"},
             {L"Ctrl", L"Alt", L"Del", L""},
             {L"Win", L"Shift", L"S", L""},
             {L"Ctrl", L"Shift", L"Esc", L""},
             {L"Ctrl", L"Shift", L"T", L""},
             {L"Win", L"Ctrl", L"D", L""}});
    AddList(kPairsId, 3, At(macros, 404, 0, 310, 238), L"Type 3: two keys",
            {{L"Ctrl", L"C"},
             {L"Ctrl", L"V"},
             {L"Alt", L"Tab"},
             {L"Win", L"L"},
             {L"Alt", L"F4"},
             {L"Ctrl", L"Z"}});
    AddList(kSinglesId, 5, At(macros, 736, 0, 272, 238), L"Type 5: one key",
            {{L"F13"}, {L"F14"}, {L"Esc"}, {L"End"}});

    // The width stops 206 short of the page and the next card starts 190 short of it, which leaves
    // a gap of 16.
    const CRect advanced = AddCard(At(0, 340, kPageWidth - 206, 300), L"KeyDKSCtrlEx");
    AddAdvancedKeys(advanced);

    const CRect host = AddCard(At(kPageWidth - 190, 340, 190, 300), L"What the host sees");
    action_ = AddCaption(At(host, 0, 0, host.Width(), kCaptionHeight), L"Click a row");
    status_ = AddLabel(At(host, 0, 22, host.Width(), 40), L"");
  }

  // Keys has four slots. A row with fewer names, such as Ctrl and C, leaves the remaining pointers
  // null.
  void AddList(UINT id, int type, const CRect& rect, const wchar_t* caption,
               const std::vector<Keys>& rows) {
    auto* list = Create<Vok::KeyDKSList>(L"KeyDKSList", id, rect);
    list->SetCtrlType(type);
    list->SetFontWidth(kCaptionFont);
    list->SetIconFile(L"img_binding_macro.png");
    list->SetEditDelIconFile(L"img_binding_actions.png");
    int value = 0;
    for (const Keys& keys : rows) {
      // Incrementing before use gives the first row the value 1 and the sixth the value 6.
      list->AddItem(keys[0], keys[1], keys[2], keys[3], ++value);
    }
    AddCaptionBelow(rect, caption);
  }

  void AddAdvancedKeys(const CRect& rect) {
    auto* list = CreateInPanel<Vok::KeyDKSCtrlEx>(L"KeyDKSCtrlEx", kAdvancedId, rect);
    list->SetTextColor(kInk);
    list->SetFontWidth(kCaptionFont);
    list->SetIconFile(L"img_binding_types.png");
    list->SetEditDelIconFile(L"img_binding_actions_dark.png");
    // The last argument numbers the rows from 1 to 9, running on across AddItem and AddItem1.
    list->AddItem(L"W", 14, L"W", L"Shift", L"Ctrl", L"E", 1);
    list->AddItem(L"Caps", 15, L"Ctrl", L"Esc", L"", L"", 2);
    list->AddItem(L"C", 16, L"Ctrl", L"", L"", L"", 3);
    list->AddItem1(L"Q", L"E", 17, 1, L"", 4);
    list->AddItem1(L"A", L"D", 18, 2, L"The later key wins", 5);
    list->AddItem1(L"Z", L"X", 19, 3, L"On release", 6);
    list->AddItem(L"Space", 14, L"Ctrl", L"C", L"", L"", 7);
    list->AddItem(L"Tab", 15, L"Alt", L"Tab", L"", L"", 8);
    list->AddItem1(L"Up", L"Down", 18, 4, L"Neither key wins", 9);
    list->SetSelectValue(1);
  }

  // OnNotify uses both pointers without a check, so a list may notify only after Build has set
  // them.
  Label* action_ = nullptr;
  Label* status_ = nullptr;
};

const ListedPage<BindingsPage> kPage({
    .section = kKeysSection,
    .order = 6,
    .name = L"bindings",
    .title = L"Key bindings",
    .description = L"Saved key combinations and advanced keys. The lists draw only the entries "
                   L"in view.",
    .glyph = glyph::kLayers,
});

}  // namespace
}  // namespace gallery
