/*
 * Drives the function lists and the pop-up menu built on the cards with mouse input, then checks
 * pixels, selection and what reaches the owner. FuncListTest puts one list into the test window
 * and reads its notifications. KeyMenuTest opens real menu windows and collects the message that a
 * pick posts to the owner. Painting comes before the mouse in nearly every test, because an entry
 * that has not been drawn does not react to a click.
 */
#include <vok/keys/func_lists.h>
#include <vok/keys/key_menu.h>
#include <vok/manager.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 20, 260, 320);
constexpr Gdiplus::ARGB kIcon = 0xFF20C040;

class FuncListTest : public ControlTest {
 protected:
  // The strip is a single 20 x 20 frame in one colour, so a count of 400 pixels proves that the
  // whole icon was drawn.
  FuncListTest() { WriteSkinStrip(L"func_icon.png", {20, 20}, {kIcon}); }

  template <class List>
  List* AddList(int count) {
    auto* list = window.Add<List>(kId, kRect, 1, 0);
    for (int index = 0; index < count; ++index) {
      // Data starts at 100, so a test cannot confuse it with an index. Entry 0 alone gets an icon
      // file that was written.
      list->AddItem(L"Entry", 100 + index, index == 0 ? L"func_icon.png" : L"missing.png");
    }
    window.Paint();
    return list;
  }
};

// The view is 250 wide and entries are 80 x 70 with gaps of 10, so two fit in a row: entry 1
// starts at x 100 and entry 2 at (10, 100) in the window.
TEST_F(FuncListTest, PressSelectsAndAReleaseOnAnyEntryReportsThatSelection) {
  auto* types = AddList<KeyFuncType>(3);
  EXPECT_EQ(window.Capture().Count({40, 25, 60, 45}, kIcon), 400);
  mouse.Move({110, 30});
  EXPECT_EQ(window.Pixel({110, 30}), Manager::GetHoverColor().GetValue());
  mouse.Press({110, 30});
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(window.Pixel({110, 30}), Manager::GetNormalColor().GetValue());
  // The press selected entry 1 and this release lies on entry 2, yet index 1 is reported. The next
  // click hits no entry, and the drag selects entry 2 but ends outside the list, so neither adds a
  // notification.
  mouse.Release({20, 110});
  mouse.Click({200, 30});
  mouse.Drag({20, 110}, {400, 400});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 1)));
  EXPECT_EQ(types->GetCurData(), 102);

  types->SetWitdhAndHeight(50, 40);
  types->SetItemSplit(50, 0);  // A third entry would end exactly at the right edge.
  window.CaptureFresh();
  // The entries start at 0 and 100, and the next would start at 200 = 250 - 50. Reaching that
  // limit already wraps, so entry 2 sits at (10, 60) in the window.
  mouse.Click({20, 70});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0, 2)));
}

TEST_F(FuncListTest, IndexOrDataThatNamesNoEntryIsHarmless) {
  auto* values = AddList<KeyFuncValue>(3);
  values->SetCurData(101);
  // Unknown data leaves the selection on entry 1, whereas the index 5 passed to SetSelectItem
  // below leaves nothing selected.
  values->SetCurData(999);
  EXPECT_EQ(values->GetSelectItem(), 1);
  EXPECT_EQ(values->SetItemText(1, L"Copy"), 1);
  EXPECT_EQ(values->SetItemText(3, L"Paste"), 0);
  EXPECT_EQ(values->GetItemText(-1), L"");
  int data = 0;
  CString text;
  values->GetCurValue(data, text);
  values->SetSelectItem(5);
  // Without a selection the outputs are not written, so the values from the first call must
  // survive.
  values->GetCurValue(data, text);
  EXPECT_EQ(std::pair(data, text), std::pair(101, CString(L"Copy")));
  EXPECT_EQ(values->GetCurData(), 0);

  mouse.Press({20, 30});
  // Clearing between press and release takes away the pressed entry; the release is still handled
  // but reports nothing.
  values->ClearList();
  EXPECT_EQ(values->OnLButtonUp(0, {20, 30}), 1);
  EXPECT_EQ(values->GetDropBitmap(), nullptr);
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_F(FuncListTest, StartOfADragSelectsTheValueAndCarriesItsPicture) {
  auto* values = AddList<KeyFuncValue>(3);
  EXPECT_TRUE(values->IsDragDrop());
  mouse.Move({20, 70});
  // Asking for the picture selects the entry under the pointer, here entry 2 in the second row.
  // The caller owns the returned bitmap.
  const detail::UniqueBitmap picture(values->GetDropBitmap());
  EXPECT_EQ(Screenshot(picture.get()).size(), CSize(84, 40));
  EXPECT_EQ(values->GetCurData(), 102);
}

TEST_F(FuncListTest, TypesScrollByTheDeclaredHeightOnceTheyArePlacedAgain) {
  auto* types = AddList<KeyFuncType>(16);
  const Screenshot unscrolled = window.Capture();
  // 16 entries in two columns make 8 rows of 80, hence 640. The new height takes effect for the
  // bar when SetRect places the list again.
  types->SetAllItemHeight(640);
  EXPECT_FALSE(types->GetScrollVertical()->IsVisible());
  types->SetRect(kRect);
  mouse.Wheel({20, 30}, 7);
  window.Paint();
  // At the end the view is scrolled by 640 - 300 = 340, so window y 300 is 620 in the list: row 7,
  // second column, entry 15.
  mouse.Click({110, 300});
  EXPECT_EQ(types->GetCurData(), 115);

  // The bar is still at its end, but there is nothing left to scroll.
  types->SetSelectItem(-1);
  mouse.Move({400, 400});
  for (const int height : {100, 0}) {
    types->SetAllItemHeight(height);
    EXPECT_EQ(types->OnScroll(1, 0, {20, 30}), 1);
    // The entries are back where they were before scrolling; just the 5 pixel strip of the bar
    // differs from the first picture.
    EXPECT_EQ(window.Capture().Difference(unscrolled), CRect(255, 20, 260, 320));
  }
}

TEST_F(FuncListTest, CardsAreColouredByPositionAndReportTheOneUnderTheRelease) {
  auto* cards = window.Add<KeyMenuFuncType>(kId, {10, 20, 260, 370});
  const Gdiplus::ARGB colors[] = {0xFFFFD836, 0xFF33D374, 0xFFFF39A1, 0xFFF1F1F1, 0xFFF1F1F1};
  for (int index = 0; index < 5; ++index) {
    cards->AddItem(L"HHH", L"What it does", 100 + index, L"func_icon.png");
  }
  // This click comes before the first paint, so it must not appear among the notifications below.
  mouse.Click({20, 30});
  const Screenshot shot = window.Capture();
  for (int index = 0; index < 5; ++index) {
    const CPoint corner(10, 20 + 70 * index);
    EXPECT_GT(shot.Count(CRect(50, 20, 250, 40) + corner, colors[index]), 0) << index;
    EXPECT_EQ(shot.Count(CRect(10, 20, 30, 40) + corner, kIcon), 400) << index;
  }
  // Cards are 70 high, so the release at y 100 is on the second card. Unlike the lists above,
  // cards report the entry under the release, and they pass its data instead of an index.
  mouse.Drag({21, 30}, {20, 100});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 101)));
  EXPECT_EQ(window.Capture().Count({11, 20, 12, 370}, 0xFFE6E6E6), 2 * 69);
}

class KeyMenuTest : public ControlTest {
 protected:
  static constexpr UINT kPicked = WM_APP + 3;

  KeyMenuTest() {
    window.on_message = [this](UINT message, WPARAM wparam, LPARAM lparam) {
      if (message == kPicked) {
        picks.emplace_back(wparam, lparam);
      }
    };
  }

  static void Open(MenuExWnd& menu, HWND owner, int first_data) {
    // A failed ASSERT leaves this helper but not the calling test, which would go on with a menu
    // that was not created.
    ASSERT_EQ(menu.Create(owner, {100, 100, 400, 300}, kPicked, L"missing.png"), 1);
    menu.AddItem(L"DKS", L"Four actions", first_data, L"");
    menu.AddItem(L"MT", L"Hold or tap", first_data + 1, L"");
    menu.ShowWindow(SW_SHOW);
    UpdateWindow(menu.GetSafeHwnd());
  }
  static bool Closes(MenuExWnd& menu) {
    return PumpUntil([&] { return !menu.GetSafeHwnd(); });
  }

  std::vector<std::pair<WPARAM, LPARAM>> picks;
};

TEST_F(KeyMenuTest, PickedCardReachesTheOwnerAndClosesTheMenu) {
  MenuExWnd plain;
  KeyMenuWnd for_key;
  for (MenuExWnd* menu : std::initializer_list<MenuExWnd*>{&plain, &for_key}) {
    // Entries added before Create are dropped. If this one were kept, it would be the first card,
    // and the click below would pick 40 instead of 41.
    menu->AddItem(L"Too early", L"", 1, L"");
    Open(*menu, window.hwnd(), 40);
    EXPECT_EQ(menu->GetControl(100)->GetRect(), CRect(10, 10, 290, 190));
    EXPECT_EQ(Screenshot(menu->GetSafeHwnd()).At({5, 5}), 0xFF3F4440);
    // The cards start at y 10 and are 70 high, so y 100 is on the second one, with data 41.
    Mouse(menu->GetSafeHwnd()).Click({50, 100});
    EXPECT_THAT(picks, IsEmpty()) << "the pick is posted, not sent";
    EXPECT_TRUE(Closes(*menu));
    // The owner gets the data and the id of the card control. Emptying the list here keeps the two
    // menus apart.
    EXPECT_THAT(std::exchange(picks, {}), ElementsAre(testing::Pair(41u, 100)));
  }
}

TEST_F(KeyMenuTest, MenuClosesSilentlyWithoutAnOwnerOrOnDeactivationAndReopensAfresh) {
  MenuExWnd menu;
  Open(menu, nullptr, 10);
  // With no owner the pick has nowhere to go, but the menu must still close.
  Mouse(menu.GetSafeHwnd()).Click({50, 30});
  EXPECT_TRUE(Closes(menu));
  Open(menu, window.hwnd(), 20);
  SendMessageW(menu.GetSafeHwnd(), WM_NCACTIVATE, FALSE, 0);
  EXPECT_TRUE(Closes(menu));
  EXPECT_THAT(picks, IsEmpty());

  Open(menu, window.hwnd(), 30);
  // One control and a first card with data 30 show that nothing is left from the two earlier
  // openings of the same object.
  EXPECT_EQ(menu.GetPaintManager()->GetControls()->size(), 1u);
  Mouse(menu.GetSafeHwnd()).Click({50, 30});
  EXPECT_TRUE(Closes(menu));
  EXPECT_THAT(picks, ElementsAre(testing::Pair(30u, 100)));
}

}  // namespace
}  // namespace Vok::test
