// The lists that a host fills with layers, values and functions, and the menu of key modes.
#include "page.h"

namespace gallery {
namespace {

using Vok::CRect;

struct Category {
  const wchar_t* name;
  std::vector<const wchar_t*> values;
};

// The position in this table is also the number of the tab: Build adds the tabs in this order and
// OnNotify uses the clicked tab's number as an index. A tab added elsewhere would break that.
const Category kCategories[] = {
    {L"System",
     {L"Lock screen", L"Sleep", L"Show desktop", L"Task view", L"Search", L"Settings", L"Snap left",
      L"Snap right", L"Zoom in", L"Zoom out", L"Capture", L"Reset"}},
    {L"Mouse", {L"Left", L"Middle", L"Right", L"Back", L"Forward", L"Wheel up", L"Wheel down"}},
    {L"Media", {L"Play", L"Stop", L"Previous", L"Next", L"Louder", L"Quieter", L"Mute"}},
    {L"Lighting", {L"Brighter", L"Dimmer", L"Faster", L"Slower", L"Next effect", L"Off"}},
    {L"Wireless", {L"Slot 1", L"Slot 2", L"Slot 3", L"Dongle", L"Cable"}}};

// A template because it fills both the list on the page and the pop-up menu, two different classes
// with the same AddItem. The numbers 1 to 3 are the data by which a card is later selected.
template <class CardList>
void AddKeyModes(CardList& list) {
  list.AddItem(L"DKS", L"Four actions along one stroke", 1, L"icon\\mode_dks.png");
  list.AddItem(L"MT", L"One key to hold, one to tap", 2, L"icon\\mode_mt.png");
  list.AddItem(L"SOCD", L"Settles opposite directions", 3, L"icon\\mode_socd.png");
}

class KeyFunctionsPage : public Page {
 public:
  // Takes the menu's window down while menu_ and the rest of the page still exist, in case the
  // page goes away with the menu open.
  ~KeyFunctionsPage() override { menu_.DestroyWindow(); }

  void OnNotify(UINT id, UINT code, WPARAM wparam, LPARAM) override {
    if (code == Vok::NOTIFY_CLICK && id == kTabsId) {
      ShowCategory(kCategories[wparam]);
    } else if (code == Vok::NOTIFY_CLICK && id == kMenuId) {
      OpenMenu();
    }
  }

  // The menu is a window of its own and answers with a message instead of a notification. Its
  // wparam is the data of the chosen card, which selects the same card on the page. Other messages
  // return false and stay unhandled.
  bool OnWindowMessage(UINT message, WPARAM wparam, LPARAM) override {
    if (message == kModePicked) {
      modes_->SetCurData(static_cast<int>(wparam));
    }
    return message == kModePicked;
  }

  void Pose(Camera& camera) override { camera.Hover(Within(types_, 130, 120)); }

  void ShootMore(Camera& camera) override {
    camera.Click(Within(kTabsId, 40, 50));
    camera.Wheel(Middle(types_), -4);
    camera.Click(Middle(kMenuId));
    // MenuPlace also positions the menu in OpenMenu, so the pointer lands on the menu even if the
    // layout changes.
    camera.Hover(MenuPlace().CenterPoint());
    camera.Shoot(L"menu");
    camera.Click(MenuPlace().CenterPoint());
    // Leaves time for the choice to arrive as a message and for the menu to close before both are
    // checked.
    camera.Wait(100);
    // Build selects card 1, so a 2 here can only come from the menu. The missing window handle
    // shows that the menu has closed as well.
    Require(modes_->GetCurData() == 2 && !menu_.GetSafeHwnd(), "picking a card from the menu");
  }

 private:
  enum : UINT { kLayersId = kFirstId, kTabsId, kValuesId, kTypesId, kEditsId, kModesId, kMenuId };
  // Messages from WM_APP upward are free for an application's own use and do not collide with
  // those of the system.
  static constexpr UINT kModePicked = WM_APP;
  static constexpr int kTopHeight = 256;

  void Build() override {
    BuildChoices();
    BuildFunctions();
  }

  void BuildChoices() {
    auto* layers = CreateInPanel<Vok::KeyLayerCtrl>(
        L"KeyLayerCtrl", kLayersId, AddCard(Columns(0, 2, 0, kTopHeight), L"KeyLayerCtrl"));
    int layer = 0;
    for (const wchar_t* name :
         {L"Base layer", L"Fn layer", L"Gaming", L"Numbers", L"Media", L"Symbols"}) {
      layers->AddKeyLayer(name, layer++);
    }

    auto* tabs = Create<Vok::KeyTypeTab>(L"KeyTypeTab", kTabsId,
                                         AddCard(Columns(2, 2, 0, kTopHeight), L"KeyTypeTab"));
    tabs->SetTextColor(kInk);
    for (const Category& category : kCategories) {
      tabs->AddKeyType(category.name, 0);
    }
    values_ = Create<Vok::KeyValueList>(L"KeyValueList", kValuesId,
                                        AddCard(Columns(4, 4, 0, kTopHeight), L"KeyValueList"));
    values_->SetTextColor(kInk);
    values_->SetFontWidth(13);
    // Needs values_, and fills the list before any tab has been clicked.
    ShowCategory(kCategories[0]);

    auto* edits = Create<Vok::KeyFuncValue>(L"KeyFuncValue", kEditsId,
                                            AddCard(Columns(8, 4, 0, kTopHeight), L"KeyFuncValue"));
    int edit = 0;
    for (const wchar_t* name : {L"Cut", L"Copy", L"Paste", L"Undo", L"Redo", L"Select all", L"New",
                                L"Open", L"Save", L"Find", L"Print", L"Close"}) {
      edits->AddItem(name, edit++, L"");
    }
    // The data counts from 0, so 1 selects "Copy".
    edits->SetCurData(1);
  }

  void BuildFunctions() {
    const auto card = [&](int column, const wchar_t* heading) {
      // Three cards of four columns each, starting at columns 0, 4 and 8, one gap below the upper
      // row.
      return AddCard(Columns(4 * column, 4, kTopHeight + kGap), heading);
    };
    const CRect place = card(0, L"KeyFuncType");
    types_ = Create<Vok::KeyFuncType>(L"KeyFuncType", kTypesId, place);
    types_->SetWitdhAndHeight(90, 70);
    types_->SetItemSplit(10, 8);
    int type = 0;
    for (const wchar_t* name :
         {L"Keyboard", L"Mouse", L"Media", L"Browser", L"Macro", L"Layer", L"Lighting", L"Launch",
          L"Profile", L"Turbo", L"Text", L"Timer", L"Battery", L"Volume", L"Mail"}) {
      // The picture is found by the item's name, "Mouse" giving types\Mouse.png, so renaming an
      // item means renaming its file.
      types_->AddItem(name, type++, Vok::CString(L"types\\") + name + L".png");
    }
    // Fifteen items, three to a row, make five rows. Each takes 70 pixels plus the split of 8, so
    // the content is 390 pixels high; a sixteenth item would need a sixth row.
    types_->SetAllItemHeight(5 * 78);
    types_->SetRect(place);  // Which sets up the scroll bar.
    types_->SetCurData(2);

    modes_ =
        Create<Vok::KeyMenuFuncType>(L"KeyMenuFuncType", kModesId, card(1, L"KeyMenuFuncType"));
    AddKeyModes(*modes_);
    // Only the page has this fourth card. The menu's three are all in the page's list too, so each
    // choice finds its card.
    modes_->AddItem(L"TGL", L"Stays down until the next tap", 4, L"icon\\mode_tgl.png");
    modes_->SetCurData(1);

    // Kept in a member because MenuPlace needs the card's area again whenever the menu opens.
    menus_ = card(2, L"MenuExWnd and KeyMenuWnd");
    AddButton(kMenuId, At(menus_, 0, 0, 146, kControlHeight), L"Choose a mode");
    AddStage(At(menus_, 0, 44, menus_.Width(), menus_.Height() - 44),
             L"Picks the mode shown on the left");
  }

  // Empties the list first, or the values of one category would follow those of the last. The data
  // starts again at 0, so a value is identified only together with its category.
  void ShowCategory(const Category& category) {
    values_->ClearAllItems();
    int value = 0;
    for (const wchar_t* name : category.values) {
      values_->AddKeyInfo(value++, name, L"");
    }
  }

  CRect MenuPlace() const { return At(menus_, 0, 44, menus_.Width(), 230); }

  // Creates the window anew for each opening and fills it before it is shown. It is placed on the
  // screen, not within the page, so the rectangle is converted first.
  void OpenMenu() {
    Require(menu_.Create(window().GetSafeHwnd(), OnScreen(MenuPlace()), kModePicked,
                         L"img_menu_bk.png"),
            "creating the menu");
    AddKeyModes(menu_);
    menu_.ShowWindow(SW_SHOW);
  }

  Vok::KeyValueList* values_ = nullptr;
  Vok::KeyFuncType* types_ = nullptr;
  Vok::KeyMenuFuncType* modes_ = nullptr;
  CRect menus_;
  // The object lives as long as the page, while its window exists only from OpenMenu until the
  // menu closes.
  Vok::KeyMenuWnd menu_;
};

const ListedPage<KeyFunctionsPage> kPage({
    .section = kKeysSection,
    .order = 4,
    .name = L"functions",
    .title = L"Key functions",
    .description =
        L"Layers, categories, values and functions to assign, and the menu of key modes.",
    .glyph = glyph::kGrid,
});

}  // namespace
}  // namespace gallery
