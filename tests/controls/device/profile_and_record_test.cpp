/*
 * Tests two scrolling lists whose rows can be edited in place: profiles with a name, an icon and a
 * pencil, and records with a delay. Mouse positions are computed from the row height, and results
 * are read from notifications, pixels and the lists' data. The recurring question is what becomes
 * of an open editor when its row moves, is deleted, or the host changes the list from inside a
 * notification. Reading notifications or repaints empties them, so some calls only clear the
 * slate.
 */
#include <vok/device/profile_list.h>
#include <vok/device/record_list.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

using testing::Contains;

constexpr UINT kId = 7;
constexpr CPoint kElsewhere(600, 400);

class ProfileListTest : public BothKindsTest {
 protected:
  static constexpr Gdiplus::ARGB kIcon = 0xFFC02020, kPencil = 0xFF20C020, kLit = 0xFF2020C0;
  // Rows are 36 pixels apart and the list starts at y = 10; adding 16 lands near the middle of a
  // row.
  static constexpr CPoint Name(int row) { return {100, 10 + 36 * row + 16}; }
  static constexpr CPoint Pencil(int row) { return {190, Name(row).y}; }

  ProfileListTest() {
    WriteSkinStrip(L"profile_icon.png", {20, 20}, {kIcon});
    WriteSkinStrip(L"profile_pencil.png", {20, 20}, {kPencil, kLit});
    list->SetImage(L"profile_pencil.png", 2);
    for (int row = 0; row < 4; ++row) {
      list->AddItem(CString(L'A' + row), 100 + row, row == 1 ? L"none.png" : L"profile_icon.png");
    }
    window.Paint();
  }

  // Types into whichever window has the focus, so it relies on ShowEdit() giving it to the editor.
  // The notifications so far are dropped, and the editor's handle is returned.
  HWND Rename(int row) {
    list->SetSelectItem(row);
    list->ShowEdit();
    TypeText(GetFocus(), L"!");
    window.notifications();
    return GetFocus();
  }

  ProfileList* list = window.Add<ProfileList>(kId, {10, 10, 210, 210});
};

INSTANTIATE_TEST_SUITE_P(, ProfileListTest, kBothWindowKinds, WindowKindName);

TEST_P(ProfileListTest, TellsTheNameFromTheEditIconAndTheGap) {
  // The area spans the icon places of rows 0 and 1, but one icon's worth of pixels is found, since
  // the image of row 1 does not exist.
  EXPECT_EQ(window.Capture().Count({15, 16, 35, 72}, kIcon), 20 * 20);
  mouse.Move(Name(1));
  EXPECT_EQ(window.Capture().Count({180, 52, 200, 72}, kPencil), 20 * 20);
  window.repaints();
  mouse.Move(Pencil(1));
  EXPECT_EQ(window.repaints().size(), 1u);
  EXPECT_EQ(window.Pixel(Pencil(1)), kLit);

  mouse.Click(Pencil(1));
  mouse.Click(Name(2));
  // 34 pixels into row 0 is the gap before row 1, and a click there is not reported.
  mouse.Click({100, 10 + 34});
  // A drag across rows counts as a click on the row where it ends, which is also the one selected.
  mouse.Drag(Name(2), Name(3));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_SUB_ITEM, 0, 1), Notified(kId, NOTIFY_CLICK, 0, 2),
                          Notified(kId, NOTIFY_CLICK, 0, 3)));
  EXPECT_EQ(list->GetCurData(), 103);
}

TEST_P(ProfileListTest, AddingScrollsToTheEnd) {
  list->AddItem(L"E", 104, L"");
  EXPECT_EQ(list->AddItem(L"F", 105, L""), 5);
  window.Paint();
  // Six rows take 216 pixels in a list of 200, so the end is at scroll 16. The click is at 165 +
  // 16 = 181, just inside row 5, which starts at 180; at scroll 5 it is at 170, in row 4.
  mouse.Click({100, 175});
  EXPECT_EQ(list->GetCurData(), 105);
  list->SetScrollPos(5);
  mouse.Click({100, 175});
  EXPECT_EQ(list->GetCurData(), 104);
}

TEST_P(ProfileListTest, RenameFollowsItsRowAndIsCommittedByAPressOnNoRow) {
  const HWND editor = Rename(2);
  CRect place;
  list->GetTextRect(place);
  EXPECT_EQ(place, CRect(42, 88, 175, 108));
  // The row being renamed moves from 2 to 1, and the rename must end under the new index.
  // Selecting row 99, which does not exist, must not disturb it.
  list->DeleteItem(0);
  list->SetSelectItem(99);
  mouse.Click({100, 200});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_EDIT_END, 0, 1)));
  EXPECT_EQ(list->GetItemText(1), L"C!");
  EXPECT_FALSE(IsWindowVisible(editor));
}

TEST_P(ProfileListTest, RenameIsDroppedWithItsRowAndNeedsARealSelection) {
  const HWND editor = Rename(3);
  list->ClearList();
  EXPECT_FALSE(IsWindowVisible(editor));
  list->AddItem(L"New", 1, L"");
  // One row is left, so index 3 selects nothing and ShowEdit() has nothing to open on.
  list->SetSelectItem(3);
  list->ShowEdit();
  EXPECT_FALSE(IsWindowVisible(editor));
  mouse.Click(kElsewhere);
  EXPECT_THAT(window.notifications(), IsEmpty());

  int data = -1;
  CString name;
  list->GetCurValue(data, name);
  EXPECT_EQ(data, -1);
  // Selects by the item's data, not its index: the only row has index 0 and data 1.
  list->SetCurData(1);
  list->GetCurValue(data, name);
  EXPECT_EQ(name, L"New");
}

class RecordListTest : public BothKindsTest {
 protected:
  static constexpr CPoint Name(int row) { return {20, 10 + 41 * row + 20}; }
  static constexpr CPoint Delay(int row) { return {320, Name(row).y}; }

  RecordListTest() {
    for (int row = 0; row < 3; ++row) {
      list->AddString(L"A", 2 + row, row, 1 + row);
    }
    window.Paint();
  }

  HWND Edit(int row, const CString& keys) {
    // Clicking a delay opens its editor and, as a side effect, ends one that is open on another
    // row.
    mouse.Click(Delay(row));
    TypeText(GetFocus(), keys);
    return GetFocus();
  }

  std::vector<int> Delays() const {
    std::vector<int> delays;
    for (const RecordItem* record : list->GetRecordItems()) {
      delays.push_back(record->delay);
    }
    return delays;
  }

  CRecordList* list = window.Add<CRecordList>(kId, {10, 10, 460, 210});
};

INSTANTIATE_TEST_SUITE_P(, RecordListTest, kBothWindowKinds, WindowKindName);

TEST_P(RecordListTest, KeepsItsRecords) {
  // With three records, index 3 is past the last one and is refused. A successful insert returns
  // the last index, here 3, not the place of the new record; an empty list accepts any index, as
  // the end of the test shows.
  EXPECT_EQ(list->InsertString(3, L"B", 7, 0, 9), -1);
  EXPECT_EQ(list->InsertString(0, L"B", 7, 0, 9), 3);
  // Sets the delay of the last record only, from 3 to 50.
  EXPECT_TRUE(list->UpdateDelayTime(50));
  EXPECT_THAT(Delays(), ElementsAre(9, 1, 2, 50));
  const Screenshot shown = window.Capture();
  EXPECT_EQ(shown.CountOtherThan({190, 10, 290, 51}, TestWindow::kBack), 0);
  EXPECT_GT(shown.CountOtherThan({190, 51, 290, 92}, TestWindow::kBack), 0);
  EXPECT_EQ(CRect(list->GetRecordItems()[1]->rect), CRect(0, 41, 445, 82));

  list->DeleteAllItems();
  EXPECT_FALSE(list->UpdateDelayTime(50));
  EXPECT_EQ(list->InsertString(3, L"B", 2, 0, 9), 0);
}

// Rows that look alike and change places leave the picture as it was, so nothing renders anew;
// their records still show where they are drawn. So does a row deleted and added back.
TEST_P(RecordListTest, RecordsThatChangePlacesUnseenKnowTheirPlaces) {
  // The same values as the record in row 2, so that the two rows look alike.
  list->AddString(L"A", 4, 2, 3);
  window.Paint();
  // A copy of the pointers in their old order: after the swap records[2] is in row 3, at 3 * 41 =
  // 123.
  const std::vector<RecordItem*> records = list->GetRecordItems();
  list->SwapItem(2, 3);
  list->UpdateControl(1, 0);
  window.Paint();
  EXPECT_EQ(CRect(records[2]->rect), CRect(0, 123, 445, 164));
  EXPECT_EQ(CRect(records[3]->rect), CRect(0, 82, 445, 123));

  list->DeleteItem(3);
  list->AddString(L"A", 4, 2, 3);
  window.Paint();
  EXPECT_EQ(CRect(list->GetRecordItems()[3]->rect), CRect(0, 123, 445, 164));
}

TEST_P(RecordListTest, ReportsPressesAndRightClicks) {
  mouse.Click(Name(1));
  EXPECT_EQ(window.Pixel(Name(1)), 0xFFD2D2D2);
  // There is no row 4: a press there is reported as -1, a right click not at all.
  mouse.Click(Name(4));
  mouse.RightClick(Name(4));
  mouse.RightClick(Name(2));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 1), Notified(kId, NOTIFY_PRESS, -1),
                          Notified(kId, NOTIFY_RCLICK, 2)));
}

TEST_P(RecordListTest, PressingAnotherDelayCommitsTheTypedOne) {
  // The delay is 1 and typing appends to it. The letter is refused and five digits are the limit,
  // so 12345 remains. Row 1 is emptied by the backspace and ends up as 10.
  Edit(0, L"x234567");
  Edit(1, L"\b");
  EXPECT_THAT(window.notifications(), Contains(Notified(kId, NOTIFY_EDIT_END, 0, 0)));
  Edit(2, L"");
  window.notifications();
  // The editor on row 2 was opened but its text left alone, so leaving it sends no
  // NOTIFY_EDIT_END.
  mouse.Click(Name(0));
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_PRESS, 0)));
  EXPECT_THAT(Delays(), ElementsAre(12345, 10, 3));
}

TEST_P(RecordListTest, DelayEditorIsCentredOverItsColumn) {
  const HWND editor = Edit(1, L"");
  CRect place;
  list->GetTextRect(place);
  EXPECT_EQ(place, CRect(310, 61, 430, 78));
  CRect shown;
  GetWindowRect(editor, shown);
  window.ScreenToClient(shown);
  EXPECT_EQ(shown, place);
  EXPECT_EQ(GetWindowLongW(editor, GWL_STYLE) & (ES_CENTER | ES_NUMBER), ES_CENTER | ES_NUMBER);
}

TEST_P(RecordListTest, EditFollowsItsRowUntilTheWheelCommitsIt) {
  const HWND editor = Edit(1, L"0");
  // The edited record, whose delay becomes 20, goes from row 1 to 2, to 5 after three inserts and
  // to 4 after the deletion.
  list->SwapItem(1, 2);
  for (int i = 0; i < 3; ++i) {
    list->InsertString(0, L"B", 2, 0, 9);
  }
  list->DeleteItem(0);
  // The list is already at its top, so this turn scrolls nothing and the editor stays. Five rows
  // of 41 need 205 pixels, so the opposite turn can scroll and commits the edit.
  mouse.Wheel(Name(0), 1);
  EXPECT_TRUE(IsWindowVisible(editor));
  mouse.Wheel(Name(0), -1);
  EXPECT_FALSE(IsWindowVisible(editor));
  EXPECT_THAT(Delays(), ElementsAre(9, 9, 1, 3, 20));
}

TEST_P(RecordListTest, HostMayClearTheListWhenAnEditEnds) {
  const HWND editor = Edit(0, L"0");
  window.on_notification = [&](const Notified& notified) {
    if (notified.code == NOTIFY_EDIT_END) {
      list->DeleteAllItems();
    }
  };
  // Ending the edit empties the list before the press is resolved, so the row under the mouse has
  // to be looked up afterwards; it is reported as -1.
  mouse.Click(Delay(2));
  EXPECT_FALSE(IsWindowVisible(editor));
  EXPECT_THAT(window.notifications(), Contains(Notified(kId, NOTIFY_PRESS, -1)));
}

}  // namespace
}  // namespace Vok::test
