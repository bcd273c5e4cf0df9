/*
 * Tests the popup menu as a window and its items as controls. The fixture adds three items before
 * any window exists; Open then creates the menu at a fixed screen corner, shows it and returns a
 * mouse aimed at it. A pick travels as a posted kPicked message to the owner, with the previous
 * check in wParam and the id in lParam, and closing is a posted WM_CLOSE. Picks and ClosesItself
 * take these messages out of the queue, so each call reports what has come since the last one.
 */
#include <vok/menu.h>
#include <vok/render.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/control_test.h"
#include "windows/native.h"

namespace Vok::test {
namespace {

constexpr UINT kPicked = WM_APP + 7;
constexpr CPoint kCorner(120, 90);
constexpr Gdiplus::ARGB kGrey = 0xFF808788;

using Pick = std::pair<WPARAM, LPARAM>;

class CheckItem : public MenuItem {
 public:
  CheckItem(VObject* parent, UINT id, CRect rect, LPCWSTR title, int visible, int enabled)
      : MenuItem(parent, id, rect, title, visible, enabled) {
    // Set here so that a click toggles the check and leaves the menu open, unlike that of a plain
    // item.
    checkable_ = 1;
  }
};

class MenuTest : public ControlTest {
 protected:
  MenuTest() {
    menu.AddMenu(L"Rename", 11);
    menu.AddMenu(L"Duplicate", 12);
    menu.AddMenu(L"Delete", 13);
  }

  // May be called again after the menu has closed: the items stay with the object and get a new
  // window.
  Mouse Open() {
    EXPECT_EQ(menu.Create(window.hwnd(), kCorner, kPicked), 1);
    menu.ShowWindow(SW_SHOW);
    return Mouse(menu.GetSafeHwnd());
  }
  MenuItem& Item(UINT id) { return dynamic_cast<MenuItem&>(*menu.GetControl(id)); }
  CPoint Middle(UINT id) { return Item(id).GetRect().CenterPoint(); }
  CheckItem* AddCheckItem(UINT id, LPCWSTR title) {
    auto* item = new CheckItem(&menu, id, CRect(), title, 1, 1);
    // The item bypasses AddMenu, so it has to be given its manager and entered in the control list
    // by hand. Its empty rectangle is filled in when the menu is laid out.
    item->SetManager(menu.GetPaintManager());
    menu.GetPaintManager()->GetControls()->push_back(item);
    return item;
  }
  std::vector<Pick> Picks() {
    std::vector<Pick> picks;
    // TakePosted reports an empty queue with message 0, which ends the loop.
    for (MSG posted; (posted = TakePosted(window, kPicked)).message != 0;) {
      picks.emplace_back(posted.wParam, posted.lParam);
    }
    return picks;
  }

  Scoped<MenuWnd> menu;
};

TEST_F(MenuTest, FitsItsRowsBeforeAndAfterItHasAWindow) {
  // The expected -1 does not mean failure: the separator is in the menu and gets its place below.
  EXPECT_EQ(menu.AddSeparator(14), -1);
  Open();
  EXPECT_EQ(Item(11).GetRect(), CRect(5, 12, 295, 42));
  EXPECT_EQ(Item(13).GetRect(), CRect(5, 72, 295, 102));
  EXPECT_EQ(Item(14).GetRect(), CRect(6, 103, 295, 104));
  EXPECT_EQ(ScreenRectOf(menu), CRect(kCorner, CSize(300, 112)));

  // Hidden items take no room. Rows 11 and 13 now end at 72, the separator and the control with id
  // -1 take 4 each, and the new row runs from 80 to 110, so the height is 110 + 6 = 116.
  Item(12).SetVisible(0);
  const VControl* rule = menu.CreateControl(L"VButton", static_cast<UINT>(-1), CRect());
  const VControl* other = menu.CreateControl(L"VButton", 20, {1, 2, 3, 4});
  EXPECT_EQ(menu.AddMenu(L"Export", 15, L"missing.png"), -1);
  EXPECT_EQ(Item(12).GetRect(), CRect());
  EXPECT_EQ(rule->GetRect(), CRect(9, 77, 290, 78));
  // A control with any other id keeps the place it was given.
  EXPECT_EQ(other->GetRect(), CRect(1, 2, 3, 4));
  EXPECT_EQ(Item(15).GetRect(), CRect(5, 80, 295, 110));
  EXPECT_EQ(ScreenRectOf(menu).Size(), CSize(300, 116));
}

TEST_F(MenuTest, ALongTextWidensItAndAnEmptyMenuStaysSquare) {
  const CString text(L'W', 40);
  menu.AddMenu(text, 14);
  Open();
  // Takes the same font as the menu, with the same fallback, so that the measured width can be
  // compared to the pixel.
  const Gdiplus::FontFamily* family = menu.GetPaintManager()->FindTempFont(nullptr);
  const Gdiplus::Font font(family ? family : Gdiplus::FontFamily::GenericSansSerif(), 12,
                           Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  EXPECT_EQ(ScreenRectOf(menu).Width(), VRender::GetTextBounds(font, text).Width + 9);

  Scoped<MenuWnd> empty;
  empty.Create(window.hwnd(), kCorner, kPicked);
  // With no rows to fit, the height stays equal to the default width.
  EXPECT_EQ(ScreenRectOf(empty).Size(), CSize(300, 300));
}

TEST_F(MenuTest, AnItemAddedBeforeTheWindowIsMeasuredInTheFontOfTheFontsFolder) {
  const HMODULE library = GetModuleHandleW(L"vok.dll");
  const HRSRC font = FindResourceW(library, MAKEINTRESOURCEW(106), L"ttf");
  if (!font) {
    GTEST_SKIP() << "The embedded font serves as one that differs from the fallback.";
  }
  const CString file = GetExeFolder() + L"fonts\\" + Manager::GetFontName() + L".ttf";
  WriteBytes(file, {static_cast<const char*>(LockResource(LoadResource(library, font))),
                    SizeofResource(library, font)});
  {
    const CString text(L'm', 40);
    Scoped<MenuWnd> early;
    early.AddMenu(text, 11);
    early.Create(window.hwnd(), kCorner, kPicked);
    Scoped<MenuWnd> late;
    late.Create(window.hwnd(), kCorner, kPicked);
    late.AddMenu(text, 11);
    EXPECT_NE(late.GetPaintManager()->FindTempFont(nullptr), nullptr);
    // One text is measured before its menu has a window and the other after. Equal widths show
    // that the first did not use the fallback font.
    EXPECT_EQ(ScreenRectOf(early).Width(), ScreenRectOf(late).Width());
  }
  EXPECT_TRUE(DeleteFileW(file));
}

TEST_F(MenuTest, AClickPostsTheIdAndClosesAndTheMenuOpensAgain) {
  // The second round reopens the same menu object after the first has closed it.
  for (const UINT id : {12, 13}) {
    Mouse pointer = Open();
    UpdateWindow(menu.GetSafeHwnd());
    const Screenshot look(menu.GetSafeHwnd());
    EXPECT_EQ(look.At({0, 50}), 0xFF969696);
    EXPECT_GT(look.CountOtherThan({10, 16, 100, 38}, 0xFFFBFBFB), 20);

    // A press that leaves the item for (2, 2), followed by a release over the item, must neither
    // post a pick nor close the menu.
    pointer.Drag(Middle(id), {2, 2});
    pointer.Release(Middle(id));
    EXPECT_THAT(Picks(), IsEmpty());
    EXPECT_FALSE(ClosesItself(menu));

    pointer.Click(Middle(id));
    EXPECT_THAT(Picks(), ElementsAre(Pick(0, id)));
    EXPECT_TRUE(ClosesItself(menu));
  }
}

TEST_F(MenuTest, ActivatingAnotherWindowClosesItSilently) {
  Open();
  ASSERT_FALSE(ClosesItself(menu));
  SetActiveWindow(window.hwnd());
  EXPECT_TRUE(ClosesItself(menu));
  EXPECT_THAT(Picks(), IsEmpty());
}

TEST_F(MenuTest, ACheckableItemPostsItsPreviousCheckAndLeavesTheMenuOpen) {
  CheckItem* item = AddCheckItem(14, L"Lighting");
  Mouse pointer = Open();
  pointer.Click(Middle(14));
  pointer.Click(Middle(14));
  EXPECT_EQ(item->GetCheck(), 1) << "an item of a group stays checked";
  item->SetGroupName(L"");
  pointer.Click(Middle(14));
  EXPECT_EQ(item->GetCheck(), 0);
  // Each pick carries the check from before its click: 0 for the first, then 1 because the group
  // kept it, then 1 again although that click clears it.
  EXPECT_THAT(Picks(), ElementsAre(Pick(0, 14), Pick(1, 14), Pick(1, 14)));
  EXPECT_FALSE(ClosesItself(menu));

  // A notification from elsewhere is posted with both values unchanged, and here the menu does
  // close.
  EXPECT_EQ(menu.SendMessageToParent(0, NOTIFY_CLICK, 3, 4), 1);
  EXPECT_THAT(Picks(), ElementsAre(Pick(3, 4)));
  EXPECT_TRUE(ClosesItself(menu));
}

TEST_F(MenuTest, RecordedChangesFindTheirItemsByTitle) {
  CheckItem* lighting = AddCheckItem(14, L"Lighting");
  menu.SetItemTitle(L"Rename", L"Name");
  // The old title still finds the item, although the line before has renamed it.
  menu.SetItemEnable(L"Rename", 0);
  menu.SetItemVisible(L"Duplicate", 0);
  menu.SetItemVisible(L"Duplicate", 1);
  menu.SetItemEnable(L"Delete", 0);
  menu.SetItemEnable(L"Delete", 1);
  menu.SetItemCheck(L"Delete", 1);
  menu.SetItemCheck(L"Lighting", 1);
  menu.SetItemVisible(L"No such item", 0);
  Mouse pointer = Open();

  EXPECT_EQ(Item(11).GetTitle(), L"Name");
  pointer.Click(Middle(11));
  EXPECT_THAT(Picks(), IsEmpty());
  // The later request to show it does not undo the hiding, while for item 13 the later enabling
  // does win. Row 13 moves up to 42, the place of the hidden row.
  EXPECT_FALSE(Item(12).IsVisible());
  EXPECT_EQ(Item(13).GetRect().top, 42);
  EXPECT_TRUE(Item(13).IsEnabled());
  EXPECT_EQ(Item(13).GetCheck(), 0) << "it is not checkable";
  EXPECT_EQ(lighting->GetCheck(), 1);
  EXPECT_TRUE(lighting->IsEnabled());
}

TEST_F(MenuTest, TakesAWidthAndABackground) {
  const SkinFile background(L"menu.png", {20, 20}, 0xFF102030);
  ASSERT_EQ(menu.Create(window.hwnd(), kCorner, kPicked, L"menu.png", 4, 160, BACK_MODE_FRAME), 1);
  menu.ShowWindow(SW_SHOW);
  UpdateWindow(menu.GetSafeHwnd());
  // Three rows need 12 + 3 * 30 + 6 = 108 in height; the width of 160 is the one passed to Create.
  EXPECT_EQ(ScreenRectOf(menu).Size(), CSize(160, 108));
  EXPECT_EQ(Screenshot(menu.GetSafeHwnd()).At({150, 100}), 0xFF102030);
}

TEST_F(MenuTest, AMoveIsHandledOnce) {
  class Counting : public MenuWnd {
   public:
    int OnWindowPosChanged(WINDOWPOS* position) override {
      // After 20 calls the base is no longer called, so a move that keeps causing another ends in
      // a failed count and not in a stack overflow.
      return ++changes < 20 ? MenuWnd::OnWindowPosChanged(position) : 1;
    }
    int changes = 0;
  };
  Scoped<Counting> counting;
  counting.Create(window.hwnd(), kCorner, kPicked);
  counting.changes = 0;
  counting.MoveWindow(10, 10, 200, 100);
  EXPECT_EQ(counting.changes, 1);
}

TEST_F(MenuTest, MayBeDeletedByItsOwnClick) {
  class Fleeting : public Scoped<MenuWnd> {
    // Frees the menu from inside the notification of the click, so the code that sent it must not
    // touch the object afterwards.
    LRESULT OnMessage(UINT, UINT, WPARAM, LPARAM) override { return PostNcDestroy(); }
  };
  auto* fleeting = new Fleeting;
  fleeting->AddMenu(L"Quit", 11);
  fleeting->Create(window.hwnd(), kCorner, kPicked);
  fleeting->ShowWindow(SW_SHOW);
  // Taken before the click, because afterwards the pointer may no longer be used.
  const auto alive = fleeting->Watch();
  Mouse(fleeting->GetSafeHwnd()).Click({50, 20});
  PumpMessages();
  EXPECT_FALSE(alive);
}

TEST_F(MenuTest, AnItemClosesItsPopupMenuUnlessThatHasGone) {
  Open();
  auto item = std::make_unique<MenuItem>(&window, 7, CRect(), L"More");
  {
    MenuWnd gone;
    item->SetPopupMenu(&gone);
  }
  // The item's reference is cleared when the menu dies, so deleting the item cannot reach a dead
  // menu.
  EXPECT_EQ(item->GetPopupMenu(), nullptr);
  item->SetPopupMenu(&menu);
  item.reset();
  EXPECT_TRUE(ClosesItself(menu));
}

using MenuItemTest = ControlTest;

TEST_F(MenuItemTest, EveryStateHasALookInTheItemsOwnPlace) {
  constexpr CRect kPlace(40, 50, 240, 80);
  constexpr CPoint kInside(100, 60);
  auto* item = window.Add<CheckItem>(7, kPlace, L"Lighting", 1, 1);
  const Screenshot normal = window.Capture();
  EXPECT_GT(normal.CountOtherThan(kPlace, TestWindow::kBack), 10);
  mouse.Move(kInside);
  const Screenshot outlined = window.Capture();
  // The difference fills the item's rectangle exactly, so the hover look reaches every edge and
  // paints nothing outside.
  EXPECT_EQ(outlined.Difference(normal), kPlace);
  EXPECT_EQ(outlined.At({150, 51}), kGrey);
  const auto shows = [&](const Screenshot& look) {
    return window.Capture().Difference(look).IsRectEmpty();
  };

  mouse.Click(kInside);
  mouse.Move({300, 300});
  EXPECT_TRUE(shows(outlined)) << "checked";
  mouse.Move(kInside);
  EXPECT_TRUE(shows(outlined)) << "checked and hovered";
  // The clip cuts through the item, so a look drawn relative to the clip instead of the item would
  // show up as a difference.
  window.InvalidateRect({100, 40, 300, 70});
  EXPECT_TRUE(shows(outlined)) << "repainted in part";
  item->SetEnabled(0);
  EXPECT_TRUE(shows(normal)) << "checked and disabled";
  // A disabled item refuses the change and reports that it is still checked, which is why the
  // outline returns once it is enabled. The same call then succeeds and returns 0.
  EXPECT_EQ(item->SetCheck(0), 1);
  item->SetEnabled(1);
  EXPECT_TRUE(shows(outlined)) << "enabled again";
  EXPECT_EQ(item->SetCheck(0), 0);
  EXPECT_TRUE(shows(normal)) << "unchecked";
}

}  // namespace
}  // namespace Vok::test
