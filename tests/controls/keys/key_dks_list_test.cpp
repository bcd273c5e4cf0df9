/*
 * Checks the two controls that show key bindings, KeyDKSList with its rows and KeyDKSCtrlEx with
 * its grid, which share detail::BindingList. The tests build a control with known values, paint
 * it, click at positions relative to its corner, and compare notifications, selection and pixels.
 * Hits are decided by what was last drawn, so a paint has to come between a change of layout or
 * scroll position and the next click.
 */
#include <vok/keys/key_dks_list.h>
#include <vok/manager.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr Gdiplus::ARGB kFirstFrame = 0xFFFF0000, kSecondFrame = 0xFF00FF00;
constexpr Gdiplus::ARGB kEntryFace = 0xFFE8E8E8;

class BindingListTest : public ControlTest {
 protected:
  BindingListTest() : ControlTest(kPlain, {1300, 300}) {
    // Two frames in different colours let a test tell the two row icons apart by counting pixels.
    WriteSkinStrip(L"binding_actions.png", {20, 20}, {kFirstFrame, kSecondFrame});
  }

  static CPoint At(int x, int y) { return {20 + x, 30 + y}; }
  static CRect Area(const CRect& local) { return local + At(0, 0); }

  /// Entries have the values 100 and up.
  KeyDKSList* MakeList(int type, int rows) {
    auto* list = static_cast<KeyDKSList*>(
        window.CreateControl(L"KeyDKSList", kId, Area({0, 0, 400, 200}), L"", 1, 0));
    for (int i = 0; i < rows; ++i) {
      list->AddItem(L"Ctrl", L"", L"C", L"", 100 + i);
    }
    list->SetCtrlType(type);
    list->SetEditDelIconFile(L"binding_actions.png");
    return list;
  }

  KeyDKSCtrlEx* MakeGrid(int width, int entries) {
    auto* grid = window.Add<KeyDKSCtrlEx>(kId, Area({0, 0, width, 200}));
    grid->SetEditDelIconFile(L"binding_actions.png");
    for (int i = 0; i < entries; ++i) {
      grid->AddItem(L"", 15, L"", L"", L"", L"", 100 + i);
    }
    return grid;
  }

  void ScrollToEnd() {
    // The wheel needs a list that has been laid out, and the second paint puts the entries where
    // later clicks look for them. 30 notches are more than enough for the lists used here.
    window.Paint();
    mouse.Wheel(At(5, 5), 30);
    window.Paint();
  }
};

TEST_F(BindingListTest, TheTypeDecidesHowTextsAreJoined) {
  KeyDKSList* list = MakeList(0, 2);
  int value = -1;
  CString text = L"?";
  // With nothing selected neither output is written, while the overload without arguments returns
  // 0.
  list->GetMacroValue(value, text);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(list->GetMacroValue(), 0);

  window.Paint();
  mouse.Click(At(80, 80));
  // Type 0 must come first: it sets the value but not the text, which therefore still holds the
  // initial question mark.
  for (const auto& [type, joined] : {std::pair(0, L"?"), std::pair(1, L"Ctrl+C"),
                                     std::pair(3, L"Ctrl+"), std::pair(5, L"Ctrl")}) {
    list->SetCtrlType(type);
    list->GetMacroValue(value, text);
    EXPECT_EQ(text, joined);
    EXPECT_EQ(value, 101);
  }
}

TEST_F(BindingListTest, ARowReportsTheIconThatIsDrawnUnderTheRelease) {
  KeyDKSList* list = MakeList(1, 3);
  mouse.Click(At(80, 20));
  EXPECT_THAT(window.notifications(), IsEmpty()) << "Not drawn yet";

  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.Count(Area({305, 77, 325, 97}), kFirstFrame), 400);
  EXPECT_EQ(shot.Count(Area({360, 77, 380, 97}), kSecondFrame), 400);
  // The right and bottom edges do not belong to an icon: (379, 96) still hits it and (379, 97)
  // hits the row. One pixel left of the first icon is the row too. The last point, at y 57, is on
  // no row and reports nothing, so five clicks give four notifications.
  for (const CPoint point : {At(305, 77), At(304, 77), At(379, 96), At(379, 97), At(80, 57)}) {
    mouse.Click(point);
  }
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_ROW_ICON2), Notified(kId, NOTIFY_CLICK),
                          Notified(kId, NOTIFY_ROW_ICON), Notified(kId, NOTIFY_CLICK)));
  EXPECT_EQ(list->GetSelectItem(), 1);
  EXPECT_EQ(window.Pixel(At(10, 85)), 0xFF19F0EA);
  EXPECT_EQ(window.Pixel(At(10, 25)), 0xFF1F2C37);
}

TEST_F(BindingListTest, TheLastRowOfEveryTypeCanBeReachedAndDragged) {
  for (const auto& [type, pitch] : {std::pair(1, 60), std::pair(3, 60), std::pair(5, 55)}) {
    SCOPED_TRACE(type);
    KeyDKSList* list = MakeList(type, 30);
    EXPECT_EQ(list->GetScrollVertical()->GetScrollMaxRange(), 30 * pitch);
    ScrollToEnd();
    // Scrolled to the end, the last row starts at 200 - pitch, and its icons start 17 below that.
    // The scroll bar moves them 5 pixels to the left, from 360 to 355.
    mouse.Click(At(355, 200 - pitch + 17));
    EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_ROW_ICON)));
    EXPECT_EQ(list->GetMacroValue(), 129);

    // The caller owns the bitmap and must free it.
    const detail::UniqueBitmap dragged(list->GetDropBitmap());
    const Screenshot picture(dragged.get());
    EXPECT_EQ(picture.size(), CSize(398, 58));
    EXPECT_EQ(picture.Count({346, 18, 366, 38}, kSecondFrame), 400);
    // The next pass creates its list with the same id in the same place.
    window.manager().RemoveControl(list);
  }
}

TEST_F(BindingListTest, DeletingDropsTheSelectionAndKeepsTheRestInView) {
  KeyDKSList* list = MakeList(5, 6);
  ScrollToEnd();
  window.repaints();
  // Index 6 is one past the end of the six rows, so nothing may change or repaint.
  list->DeleteItem(6);
  EXPECT_THAT(window.repaints(), IsEmpty());

  // The entry is deleted from inside the notification about its own click, so the control must not
  // rely on that entry once the notification returns.
  window.on_notification = [&](const Notified&) { list->DeleteItem(list->GetSelectItem()); };
  mouse.Click(At(80, 170));
  EXPECT_EQ(list->GetSelectItem(), -1);
  // Six rows of 55 were scrolled by 330 - 200 = 130. Five rows allow no more than 75, so the last
  // one moves to 220 - 75 = 145 and its icon to 162.
  EXPECT_EQ(window.Capture().Count(Area({355, 162, 375, 182}), kSecondFrame), 400);

  list->DeleteItem(0);
  list->DeleteItem(0);
  // Three rows take 165 of the 200 pixels, so the bar goes away and the icons return to x 360.
  EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.Count(Area({360, 17, 380, 37}), kSecondFrame), 400);
  EXPECT_EQ(shot.CountOtherThan(Area({0, 165, 400, 200}), TestWindow::kBack), 0);

  window.on_notification = [&](const Notified&) { list->DeleteAllItems(); };
  mouse.Click(At(80, 20));
  // Clearing the list gives -2, unlike the -1 left by deleting the selected row.
  EXPECT_EQ(list->GetSelectItem(), -2);
  EXPECT_EQ(list->GetDropBitmap(), nullptr);
  EXPECT_EQ(window.Capture().CountOtherThan(list->GetRect(), TestWindow::kBack), 0);
}

// Entries that go and come back before a paint leave the picture as it was, so nothing renders
// anew; the entries are still where the mouse finds them.
TEST_F(BindingListTest, EntriesDeletedAndAddedAgainBeforeAPaintCanBeHit) {
  for (const bool grid : {false, true}) {
    for (const bool all : {false, true}) {
      SCOPED_TRACE(testing::Message() << (grid ? "grid" : "list") << (all ? ", all" : ", one"));
      detail::BindingList* bindings =
          grid ? static_cast<detail::BindingList*>(MakeGrid(400, 3)) : MakeList(5, 3);
      // The casts to the concrete class are needed for AddItem, whose arguments differ between the
      // two, and must follow the grid flag.
      const auto add = [&](int value) {
        if (grid) {
          static_cast<KeyDKSCtrlEx*>(bindings)->AddItem(L"", 15, L"", L"", L"", L"", value);
        } else {
          static_cast<KeyDKSList*>(bindings)->AddItem(L"Ctrl", L"", L"C", L"", value);
        }
      };
      window.Paint();
      if (all) {
        bindings->DeleteAllItems();
        for (int value = 100; value < 103; ++value) {
          add(value);
        }
      } else {
        bindings->DeleteItem(2);
        add(102);
      }
      window.Paint();
      mouse.Click(At(80, 20));
      EXPECT_EQ(bindings->GetSelectItem(), 0);
      EXPECT_EQ(bindings->GetMacroValue(), 100);
      window.manager().RemoveControl(bindings);
    }
  }
}

TEST_F(BindingListTest, TheGridScrollsByTheColumnsItDraws) {
  KeyDKSCtrlEx* grid = MakeGrid(400, 14);
  EXPECT_EQ(grid->GetScrollVertical()->GetScrollMaxRange(), 14 * 60);
  grid->DeleteItem(0);
  EXPECT_EQ(grid->GetScrollVertical()->GetScrollMaxRange(), 13 * 60);

  // The second column appears at a width of 705. 13 entries then need 7 rows, and with three
  // columns 5.
  for (const auto& [width, rows] : {std::pair(704, 13), std::pair(705, 7), std::pair(1205, 5)}) {
    SCOPED_TRACE(width);
    grid->SetRect(Area({0, 0, width, 200}));
    EXPECT_EQ(grid->GetScrollVertical()->GetScrollMaxRange(), rows * 60);
    ScrollToEnd();
    // Moving the selection away first makes sure that the click below is what selects 113.
    grid->SetSelectValue(101);
    // The last row starts at 200 - 60 = 140. Entry 12 comes first in it with one, two or three
    // columns, and nothing stands beside it.
    mouse.Click(At(300, 141));
    EXPECT_EQ(grid->GetMacroValue(), 113);
    EXPECT_EQ(window.Pixel(At(300, 188)), kEntryFace);
    EXPECT_EQ(window.Pixel(At(500, 188)), TestWindow::kBack);
  }
  // The view is scrolled by 5 * 60 - 200 = 100, so the point is at y 200 in row 3 and in the third
  // column: 3 * 3 + 2 = 11.
  mouse.Click(At(900, 100));
  EXPECT_EQ(grid->GetSelectItem(), 11);
}

TEST_F(BindingListTest, EachTypeOfEntryShowsItsOwnIconAndBoxes) {
  const std::vector<Gdiplus::ARGB> icons = {0xFF000010, 0xFF000020, 0xFF000030,
                                            0xFF000040, 0xFF000050, 0xFF000060};
  WriteSkinStrip(L"binding_types.png", {20, 20}, icons);
  KeyDKSCtrlEx* grid = MakeGrid(400, 0);
  grid->SetIconFile(L"binding_types.png");
  // Indexed by type - 14. Type 20 has neither boxes nor an icon, which is why the strip needs just
  // six frames.
  const int boxes[] = {5, 3, 2, 2, 2, 2, 0};
  for (int type = 14; type <= 20; ++type) {
    SCOPED_TRACE(type);
    // Starting from an empty grid keeps the new entry at the top and lets every type reuse the
    // same key.
    grid->DeleteAllItems();
    grid->AddItem1(L"", L"", type, 1, L"Caption", 0);
    const Screenshot shot = window.Capture();
    // The one pixel high strip crosses the left and right edge of each box, which gives two pixels
    // per box.
    EXPECT_EQ(shot.CountOtherThan(Area({5, 14, 340, 15}), kEntryFace), 2 * boxes[type - 14]);
    if (type < 20) {
      const CRect icon(At(type < 17 ? 65 : 125, 19), CSize(20, 20));
      EXPECT_EQ(shot.Count(icon, icons[type - 14]), 400);
    }
    EXPECT_EQ(shot.CountOtherThan(Area({222, 15, 250, 40}), kEntryFace) > 0,
              type == 18 || type == 19);
    EXPECT_EQ(shot.CountOtherThan(Area({0, 52, 400, 200}), TestWindow::kBack), 0);
  }
}

TEST_F(BindingListTest, TheEditIconLightsUpAndForgivesANearMiss) {
  MakeGrid(800, 2);
  window.Paint();
  mouse.Move(At(700, 25));
  // Entries repeat every 400 pixels, so this is a point by the second entry's edit icon. Being on
  // the entry is not enough to light it.
  EXPECT_EQ(window.Pixel(At(745, 25)), kEntryFace);
  mouse.Move(At(765, 25));
  EXPECT_EQ(window.Pixel(At(745, 25)), Gdiplus::Color(Manager::m_down_color).GetValue());
  mouse.Move(At(300, 25));
  EXPECT_EQ(window.Pixel(At(345, 25)), kEntryFace);

  mouse.Click(At(750, 10));
  mouse.Click(At(749, 10));
  // The drag begins on the icon but ends outside the control, so it reports nothing.
  mouse.Drag(At(765, 25), At(900, 25));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_ROW_ICON), Notified(kId, NOTIFY_CLICK)));
}

TEST_F(BindingListTest, EntriesAreUniqueByKeyAndFoundByValue) {
  KeyDKSCtrlEx* grid = MakeGrid(400, 1);
  grid->AddItem1(L"A", L"D", 17, 9, L"", 200);
  // Key 9 is already taken, so this entry is not added, and selecting 201 below leaves the
  // selection on 200.
  grid->AddItem1(L"W", L"S", 17, 9, L"", 201);
  grid->SetSelectValue(200);
  grid->SetSelectValue(201);
  EXPECT_EQ(grid->GetSelectItem(), 1);

  int value = 0;
  CString text = L"?";
  grid->GetMacroValue(value, text);
  EXPECT_EQ(value, 200);
  // An entry of type 17 gives its value but leaves the text alone; the type 3 entry added next
  // joins its two keys with a plus sign.
  EXPECT_EQ(text, L"?");
  grid->AddItem(L"Key", 3, L"Alt", L"F4", L"", L"", 202);
  grid->SetSelectValue(202);
  grid->GetMacroValue(value, text);
  EXPECT_EQ(text, L"Alt+F4");
}

}  // namespace
}  // namespace Vok::test
