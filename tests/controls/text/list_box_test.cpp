#include <vok/text/list_box.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

using testing::Contains;

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 410, 170);  // Five rows.
constexpr CPoint kElsewhere(500, 400);
constexpr Gdiplus::ARGB kHoverFill = 0xFFD2D2D2, kSelectedFill = 0xFFF7F7F7;

constexpr CPoint InRow(int row) {
  return {30, kRect.top + row * 32 + 16};
}

class ListBoxTest : public BothKindsTest {
 protected:
  void Fill(int count) {
    for (int row = 0; row < count; ++row) {
      list->AddString((L"row " + std::to_wstring(row)).c_str(), 100 + row, 0);
    }
    window.Paint();
  }

  /// Opens the editor on a row in view and types a "!".
  HWND Edit(int row) {
    list->EnableShowEdit(1);
    mouse.DoubleClick(InRow(row));
    const HWND editor = GetFocus();
    TypeText(editor, L"!");
    window.notifications();
    return editor;
  }

  CRect PlaceOf(HWND editor) {
    CRect rect;
    GetWindowRect(editor, rect);
    window.ScreenToClient(rect);
    return rect;
  }

  VListBox* list = window.Add<VListBox>(kId, kRect);
};

INSTANTIATE_TEST_SUITE_P(, ListBoxTest, kBothWindowKinds, WindowKindName);

TEST_P(ListBoxTest, KeepsRowsAndShowsTheBarWhenTheyDoNotFit) {
  Fill(4);
  EXPECT_EQ(list->InsertString(4, L"no", 0, 0), -1);
  EXPECT_EQ(list->InsertString(0, L"first", 0, 9), 4);
  EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
  EXPECT_EQ(list->AddString(L"last"), 5);
  EXPECT_TRUE(list->GetScrollVertical()->IsVisible());
  EXPECT_EQ(list->GetScrollVertical()->GetScrollMaxRange(), 192);

  EXPECT_EQ(list->FindString(L"row 1"), 2);
  EXPECT_EQ(list->FindString(L"ROW 1"), -1);
  EXPECT_EQ(list->SetCurData(102), 3);
  EXPECT_EQ(list->SetCurData(5), -1);
  EXPECT_EQ(list->SetCurSel(6), 0);
  EXPECT_EQ(list->GetCurData(), 102);

  EXPECT_EQ(list->DeleteItem(6), 0);
  EXPECT_EQ(list->DeleteItem(0), 1);
  EXPECT_EQ(list->GetCurSel(), -1);
  EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ListBoxTest, RowsAddedBetweenTwoPaintsCostOneRepaint) {
  Fill(1);
  window.repaints();
  Fill(3);
  EXPECT_THAT(window.repaints(), ElementsAre(Repainted{kId, 1}));
  EXPECT_GT(window.Capture().CountOtherThan({20, 106, 100, 138}, TestWindow::kBack), 0);
}

TEST_P(ListBoxTest, ButtonsReportTheRowAndHighlightIt) {
  constexpr Gdiplus::ARGB kPlainIcon = 0xFFFF0000, kSelectedIcon = 0xFF00FF00;
  WriteSkinStrip(L"list_box_icon.png", {6, 6}, {kPlainIcon, kSelectedIcon});
  ASSERT_TRUE(list->SetImage(L"list_box_icon.png", 2));
  Fill(3);
  mouse.Click(InRow(1));
  mouse.Move(InRow(2));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 1), Notified(kId, NOTIFY_CLICK, 1)));
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.At({300, InRow(0).y}), TestWindow::kBack);
  EXPECT_EQ(shot.At({300, InRow(1).y}), kSelectedFill);
  EXPECT_EQ(shot.At({300, InRow(2).y}), kHoverFill);
  EXPECT_EQ(shot.At({15, InRow(1).y}), kSelectedIcon);
  EXPECT_EQ(shot.At({15, InRow(2).y}), kPlainIcon);

  mouse.DoubleClick(InRow(0));
  EXPECT_THAT(window.notifications(), Contains(Notified(kId, NOTIFY_DBLCLK, 0)));
  EXPECT_FALSE(list->IsFocused());
  mouse.RightClick(InRow(4));
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_RCLICK, -1)));
  EXPECT_EQ(list->GetCurSel(), -1);
}

TEST_P(ListBoxTest, WheelAndThumbReachTheLastRow) {
  Fill(2'000);
  mouse.Drag({408, 20}, {408, 400});
  mouse.Click(InRow(4));
  EXPECT_EQ(list->GetCurSel(), 1'999);

  mouse.Wheel(InRow(4), -3);
  mouse.Click(InRow(4));
  EXPECT_LT(list->GetCurSel(), 1'995);
  mouse.Wheel(InRow(4), 3);
  EXPECT_EQ(window.Pixel({300, InRow(4).y}), kHoverFill);
  mouse.Click(InRow(4));
  EXPECT_EQ(list->GetCurSel(), 1'999);
}

TEST_P(ListBoxTest, EditIsCommittedByAnotherRowOrByLosingTheFocus) {
  Fill(3);
  const HWND editor = Edit(1);
  EXPECT_EQ(PlaceOf(editor), CRect(70, 47, 400, 67));
  mouse.Click(InRow(1));
  EXPECT_TRUE(IsWindowVisible(editor));
  window.notifications();
  mouse.Press(InRow(2));
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS, 2), Notified(kId, NOTIFY_EDIT_END, 0, 1)));
  mouse.Release(InRow(2));
  EXPECT_EQ(list->GetItemText(1), L"row 1!");
  EXPECT_FALSE(IsWindowVisible(editor));

  mouse.Click(kElsewhere);
  list->ShowEdit();
  window.Paint();
  window.notifications();
  mouse.Click(kElsewhere);
  EXPECT_FALSE(IsWindowVisible(editor));
  EXPECT_THAT(window.notifications(), IsEmpty()) << "the text is unchanged";
  const Screenshot shown = window.Capture();
  EXPECT_TRUE(shown.Difference(window.CaptureFresh()).IsRectEmpty());
}

TEST_P(ListBoxTest, EditFollowsItsRow) {
  Fill(4);
  const HWND editor = Edit(1);
  const auto row_of_editor = [&] { return (PlaceOf(editor).top - kRect.top) / 32; };
  list->InsertString(1, L"new", 0, 0);
  EXPECT_EQ(row_of_editor(), 2);
  list->SwapItem(4, 2);
  EXPECT_EQ(row_of_editor(), 4);
  list->DeleteItem(0);
  EXPECT_EQ(row_of_editor(), 3);

  Fill(20);
  mouse.Wheel(InRow(0), 5);
  EXPECT_TRUE(PlaceOf(editor).IsRectEmpty());
  list->SetCurSel(0);
  list->ShowEdit();
  EXPECT_THAT(window.notifications(), Contains(Notified(kId, NOTIFY_EDIT_END, 0, 3)));
  EXPECT_EQ(list->FindString(L"row 1!"), 3);
  EXPECT_EQ(PlaceOf(editor), CRect(70, 15, 395, 35));
}

TEST_P(ListBoxTest, TheEditorsFontOutlivesItsWindow) {
  static WNDPROC edit_procedure;
  static DWORD font_type;
  struct Spy {
    static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
      if (message == WM_DESTROY) {
        font_type = GetObjectType(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
      }
      return CallWindowProcW(edit_procedure, edit, message, wparam, lparam);
    }
  };
  Fill(2);
  font_type = 0;
  edit_procedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(Edit(1), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy::Procedure)));
  window.manager().RemoveControl(list);
  PumpMessages();
  EXPECT_EQ(font_type, DWORD{OBJ_FONT});
}

TEST_P(ListBoxTest, EditorTakesTheListsFaceOnALargerCell) {
  list->SetFont(L"Tahoma", 14, Gdiplus::FontStyleBoldItalic);
  Fill(2);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Edit(1), WM_GETFONT, 0, 0)), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, 20);
  EXPECT_STREQ(font.lfFaceName, L"Tahoma");
  EXPECT_GE(font.lfWeight, FW_BOLD);
  EXPECT_TRUE(font.lfItalic);
  EXPECT_FALSE(font.lfUnderline);
}

TEST_P(ListBoxTest, EditedRowShowsTheSecondFrameOfTheEditImage) {
  constexpr Gdiplus::ARGB kFrames[] = {0xFF101010, 0xFF2060A0, 0xFF303030, 0xFF404040};
  WriteSkinStrip(L"list_box_edit.png", {16, 16}, {kFrames[0], kFrames[1], kFrames[2], kFrames[3]});
  ASSERT_TRUE(list->SetEditImage(L"list_box_edit.png", 1));
  Fill(3);
  Edit(1);
  const int y = InRow(1).y;
  const Screenshot shot = window.Capture();
  EXPECT_EQ(shot.At({kRect.left + 6, y}), kSelectedFill);
  EXPECT_EQ(shot.At({kRect.left + 7, y}), kFrames[1]);
  EXPECT_EQ(shot.At({kRect.left + 50, y}), kFrames[1]);
  EXPECT_EQ(shot.At({kRect.right - 7, y}), kFrames[1]);
  EXPECT_EQ(shot.At({kRect.right - 6, y}), kSelectedFill);
  EXPECT_EQ(shot.At({kRect.left + 50, InRow(2).y}), TestWindow::kBack);
}

TEST_P(ListBoxTest, EditIsDroppedWithItsRow) {
  Fill(3);
  const HWND editor = Edit(1);
  list->DeleteItem(1);
  EXPECT_FALSE(IsWindowVisible(editor));
  list->HideEdit(1);
  EXPECT_EQ(list->GetItemText(1), L"row 2");

  window.Paint();
  Edit(0);
  list->DeleteAllItems();
  EXPECT_FALSE(IsWindowVisible(editor));
  Fill(1);
  mouse.Click(kElsewhere);
  EXPECT_EQ(list->GetItemText(0), L"row 0");
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ListBoxTest, HostMayClearOrRemoveTheListInAnyNotification) {
  for (const UINT code :
       {NOTIFY_PRESS, NOTIFY_CLICK, NOTIFY_DBLCLK, NOTIFY_EDIT_CHANGED, NOTIFY_EDIT_END}) {
    for (const bool remove : {false, true}) {
      SCOPED_TRACE(testing::Message() << code << (remove ? " remove" : " clear"));
      Fill(3);
      bool reached = false;
      window.on_notification = [&](const Notified& sent) {
        if (sent.code == code && !std::exchange(reached, true)) {
          if (remove) {
            window.manager().RemoveControl(list);
          } else {
            list->DeleteAllItems();
          }
        }
      };
      const HWND editor = Edit(1);
      mouse.Click(kElsewhere);
      PumpMessages();
      EXPECT_TRUE(reached);
      EXPECT_TRUE(!editor || editor == window.hwnd() || !IsWindowVisible(editor));
      if (remove) {
        list = window.Add<VListBox>(kId, kRect);
      }
    }
  }
}

TEST_P(ListBoxTest, DragPictureIsTheRowCutToItsText) {
  list->AddString(L"a");
  list->AddString(CString(L'W', 60));
  list->SetDragDrop(1);
  window.Paint();
  EXPECT_EQ(list->GetDropBitmap(), nullptr);
  mouse.Move(InRow(1));
  EXPECT_TRUE(list->IsDragDrop());
  EXPECT_EQ(Screenshot(detail::UniqueBitmap(list->GetDropBitmap()).get()).size(), CSize(300, 32));
  mouse.Move(InRow(0));
  EXPECT_LT(Screenshot(detail::UniqueBitmap(list->GetDropBitmap()).get()).size().cx, 50);
  EXPECT_EQ(list->GetCurSel(), 0);
}

}  // namespace
}  // namespace Vok::test
