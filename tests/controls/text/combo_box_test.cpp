#include <vok/text/combo_box.h>

#include "support/control_test.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CRect kRect(10, 10, 210, 40);
constexpr CPoint kInside(100, 25);

HWND DropDown() {
  return FindWindowW(nullptr, L"ComboWnd");
}

/// Counts what reaches it from its drop-down.
class WatchedCombo : public VComboBox {
 public:
  WatchedCombo(VObject* parent, UINT id, CRect rect, int* calls)
      : VComboBox(parent, id, rect, 1, 1), calls_(calls) {}

  LRESULT OnMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override {
    *calls_ += id == 0;
    return VComboBox::OnMessage(id, code, wparam, lparam);
  }

 private:
  int* calls_;
};

class ComboBoxTest : public BothKindsTest {
 protected:
  template <class Combo, class... Arguments>
  Combo* AddCombo(int items, Arguments... arguments) {
    auto* combo = window.Add<Combo>(kId, kRect, arguments...);
    for (int item = 0; item < items; ++item) {
      combo->AddItem((L"item " + std::to_wstring(item)).c_str(), 100 + item);
    }
    return combo;
  }

  HWND Open() {
    mouse.Click(kInside);
    UpdateWindow(DropDown());
    return DropDown();
  }

  CRect PlaceOf(HWND popup) {
    CRect rect;
    GetWindowRect(popup, rect);
    window.ScreenToClient(rect);
    return rect;
  }
};

INSTANTIATE_TEST_SUITE_P(, ComboBoxTest, kBothWindowKinds, WindowKindName);

TEST_P(ComboBoxTest, ItemsSelectionAndTitle) {
  auto* combo = AddCombo<VComboBox>(2);
  EXPECT_EQ(combo->InsertItem(2, L"no"), -1);
  EXPECT_EQ(combo->InsertItem(0, L"first", 9), 2);
  EXPECT_EQ(combo->SelectData(100), 1);
  EXPECT_EQ(combo->SelectData(5), 0);
  EXPECT_EQ(combo->SetCurSel(3), 0);
  EXPECT_EQ(combo->GetTitle(), L"item 0");
  combo->SetItemText(1, L"renamed");
  combo->SetItemText(0, L"other");
  EXPECT_EQ(combo->GetTitle(), L"renamed");

  EXPECT_EQ(combo->DeleteItem(-2), 0);
  EXPECT_EQ(combo->DeleteItem(-1), 1);
  EXPECT_EQ(combo->DeleteItem(1), 1);
  EXPECT_EQ(combo->GetItemCount(), 2);
  EXPECT_EQ(combo->GetTitle(), L"renamed");
  EXPECT_EQ(combo->GetCurData(), 101);
  combo->DelAllItems();
  EXPECT_EQ(combo->GetCurSel(), -1);
  EXPECT_EQ(combo->GetTitle(), L"");
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ComboBoxTest, PickingARowSelectsItAndClosesTheDropDown) {
  auto* combo = AddCombo<VComboBox>(3);
  const HWND popup = Open();
  EXPECT_EQ(PlaceOf(popup), CRect(10, 42, 210, 174));
  Mouse in_popup(popup);
  in_popup.Click({50, 126});  // Below the last row.
  EXPECT_THAT(window.notifications(), IsEmpty());
  in_popup.Drag({50, 100}, {500, 500});
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 2)));
  EXPECT_EQ(combo->GetTitle(), L"item 2");
  PumpMessages();
  EXPECT_FALSE(IsWindow(popup));
}

TEST_P(ComboBoxTest, ClickWhileOpenClosesTheFirstKindAndReopensTheSecond) {
  const auto click_while_open = [&](DWORD held_ms) {
    const HWND popup = Open();
    SendMessageW(popup, WM_NCACTIVATE, FALSE, 0);
    mouse.Press(kInside);
    PumpMessages();
    EXPECT_TRUE(popup && !IsWindow(popup));
    Sleep(held_ms);
    mouse.Release(kInside);
    return DropDown();
  };
  for (const DWORD held_ms : {0, 250}) {
    auto* combo = AddCombo<VComboBox>(3);
    EXPECT_EQ(click_while_open(held_ms), nullptr);
    window.manager().RemoveControl(combo);
  }
  AddCombo<VComboBox2>(9);
  EXPECT_EQ(PlaceOf(click_while_open(0)).Height(), 156);
}

TEST_P(ComboBoxTest, LastRowOfAShortListCanBeScrolledTo) {
  auto* combo = AddCombo<VComboBox2>(4);
  Mouse in_popup(Open());
  in_popup.Wheel({50, 110}, 8);
  in_popup.Click({50, 90});
  EXPECT_EQ(combo->GetCurSel(), 3);
}

TEST_P(ComboBoxTest, RemovedComboBoxIsNotCalledBack) {
  for (const bool in_pick : {false, true}) {
    int calls = 0;
    auto* combo = AddCombo<WatchedCombo>(3, &calls);
    const HWND popup = Open();
    window.on_notification = [&](const Notified&) { window.manager().RemoveControl(combo); };
    in_pick ? Mouse(popup).Click({50, 20}) : window.manager().RemoveControl(combo);
    PumpMessages();
    EXPECT_EQ(calls, in_pick ? 1 : 0);
    EXPECT_TRUE(popup && !IsWindow(popup));
  }
}

TEST_P(ComboBoxTest, WindowMayBeDestroyedInThePick) {
  AddCombo<VComboBox>(3);
  const HWND popup = Open();
  window.on_notification = [&](const Notified&) { window.DestroyWindow(); };
  Mouse(popup).Click({50, 20});
  PumpMessages();
  EXPECT_THAT(window.notifications(), ElementsAre(Notified(kId, NOTIFY_CLICK, 0)));
  EXPECT_FALSE(IsWindow(popup));
}

TEST_P(ComboBoxTest, TitleIsRetypedOnlyWhenAllowed) {
  auto* combo = AddCombo<VComboBox>(2);
  combo->SetFontWidth(12);
  combo->SetCurSel(0);
  combo->ShowEdit();
  EXPECT_THAT(window.notifications(), IsEmpty());

  combo->SetShowEdit(1);
  combo->ShowEdit();
  const HWND editor = GetFocus();
  EXPECT_EQ(PlaceOf(editor), CRect(11, 16, 174, 34));
  EXPECT_EQ(SendMessageW(editor, EM_GETLIMITTEXT, 0, 0), 60);
  TypeText(editor, L"!");
  EXPECT_EQ(combo->GetTitleEx(), L"item 0!");
  EXPECT_EQ(combo->GetItemText(0), L"item 0");
  combo->SetCurSel(1);
  mouse.Click({400, 300});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_EDIT_BEGIN), Notified(kId, NOTIFY_EDIT_CHANGED),
                          Notified(kId, NOTIFY_EDIT_END)));
  EXPECT_FALSE(IsWindowVisible(editor));
  EXPECT_EQ(combo->GetTitle(), L"item 1");
}

TEST_P(ComboBoxTest, EditThatCannotOpenIsNotAnnounced) {
  VComboBox without_manager(&window, kId, kRect, 1, 1);
  without_manager.SetShowEdit(1);
  without_manager.ShowEdit();
  EXPECT_FALSE(without_manager.IsFocused());
  EXPECT_THAT(window.notifications(), IsEmpty());
}

TEST_P(ComboBoxTest, FaceShowsTheFrameOfItsState) {
  const std::vector<Gdiplus::ARGB> frames = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
  WriteSkinStrip(L"combo_face.png", {48, 30}, frames);
  auto* combo = AddCombo<VComboBox>(0);
  combo->SetImage(L"combo_face.png", 4);
  EXPECT_EQ(window.Pixel(kInside), frames[0]);
  window.repaints();
  mouse.Move(kInside);
  EXPECT_EQ(window.Pixel(kInside), frames[1]);
  mouse.Press(kInside);
  EXPECT_EQ(window.Pixel(kInside), frames[2]);
  EXPECT_THAT(window.repaints(), testing::Each(Repainted{kId, 0}));
  combo->SetEnabled(0);
  mouse.Release(kInside);
  EXPECT_EQ(window.Pixel(kInside), frames[3]);
  EXPECT_EQ(DropDown(), nullptr);
}

TEST_P(ComboBoxTest, SecondKindCentresItsArrowInTheRightStrip) {
  constexpr Gdiplus::ARGB kArrow = 0xFFFF0000;
  WriteSkinStrip(L"combo_arrow.png", {10, 10}, {kArrow, kArrow, kArrow, kArrow});
  auto* combo = AddCombo<VComboBox2>(0);
  combo->SetImage(L"combo_arrow.png", 4);
  const CRect arrow(195, 20, 205, 30);  // In the 20 pixels at the right, and halfway down.
  EXPECT_EQ(window.Capture().Count(arrow, kArrow), 100);
  EXPECT_EQ(window.Capture().Count(kRect, kArrow), 100);
}

TEST_P(ComboBoxTest, ColorComboIsAButtonThatIsStruckOutWhenDisabled) {
  constexpr Gdiplus::ARGB kBlue = 0xFF0000FF;
  const CRect inside(12, 12, 208, 38);
  auto* combo = window.Add<CColorCombo>(kId, kRect);
  combo->SetAreaColor(kBlue);
  mouse.Click(kInside);
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_PRESS), Notified(kId, NOTIFY_CLICK)));
  EXPECT_EQ(window.Capture().CountOtherThan(inside, kBlue), 0);
  combo->SetEnabled(0);
  mouse.Click(kInside);
  EXPECT_THAT(window.notifications(), IsEmpty());
  EXPECT_GT(window.Capture().CountOtherThan(inside, kBlue), 100);
}

class ComboListTest : public ControlTest {
 protected:
  static constexpr Gdiplus::ARGB kHighlight = 0xFFCDCDCD;

  CComboBoxList* List(int items) {
    window.manager().SetBackColor(0xE6E6E6, 0x969696);  // As in a drop-down.
    auto* list = window.Add<CComboBoxList>(kId, {10, 10, 210, 138});
    for (int item = 0; item < items; ++item) {
      list->AddItem((L"item " + std::to_wstring(item)).c_str(), item);
    }
    window.Paint();
    return list;
  }
};

TEST_F(ComboListTest, ShortListHasNoBarAndIgnoresTheWheel) {
  auto* list = List(3);
  EXPECT_FALSE(list->GetScrollVertical()->IsVisible());
  EXPECT_EQ(list->GetListHeight(), 120);
  mouse.Wheel({150, 60}, 1);
  EXPECT_EQ(list->GetScrollVertical()->GetScrollCurrentPos(), 0);
  EXPECT_EQ(list->DelAllItems(), 0);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->DelAllItems(), 0);
}

TEST_F(ComboListTest, LongListScrollsTwoBarRowsANotch) {
  auto* list = List(10);
  const VScroll* bar = list->GetScrollVertical();
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetScrollMaxRange(), 400);
  mouse.Wheel({150, 60}, 1);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 20);
  mouse.Wheel({150, 60}, -3);
  EXPECT_EQ(bar->GetScrollCurrentPos(), 0);
  mouse.Press({150, 60});  // The rows make way for the bar.
  EXPECT_EQ(window.Pixel({200, 75}), kHighlight);
  EXPECT_NE(window.Pixel({206, 75}), kHighlight);
}

TEST_F(ComboListTest, ReleaseAnywhereAfterPressingARowPicksIt) {
  List(3);
  mouse.Press({150, 134});  // Below the last row.
  mouse.Release({150, 60});
  EXPECT_THAT(window.notifications(), IsEmpty());

  mouse.Move({150, 60});
  mouse.Press({150, 60});
  EXPECT_EQ(window.Pixel({150, 75}), kHighlight);
  EXPECT_EQ(window.Pixel({206, 75}), kHighlight);
  EXPECT_NE(window.Pixel({150, 110}), kHighlight);
  mouse.Release({500, 400});
  EXPECT_THAT(window.notifications(),
              ElementsAre(Notified(kId, NOTIFY_CLICK, 1, NOTIFY_LIST_PICK)));
}

}  // namespace
}  // namespace Vok::test
