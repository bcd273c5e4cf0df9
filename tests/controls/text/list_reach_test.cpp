// A row or a cell of a list draws only where its redraw reaches, at any size and in any look, so
// that a partial render shows what a fresh one would.
#include <vok/basic/area.h>
#include <vok/text/combo_list.h>
#include <vok/text/list_box.h>
#include <vok/text/list_box_ex.h>

#include <functional>
#include <span>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr CPoint kCorner(20, 30);
constexpr CPoint kAway(620, 460);

const CString kLong = L"A row whose text runs on far beyond the edge of any row it is given";
const CString kCjk = L"\u4E2D\u6587\u5217\u8868\u9879\u76EE \u957F\u6587\u672C";
// A host's text may hold line breaks, which break lines also where text does not wrap.
const CString kLines = L"Three\nlines\nof text";
// Letters that lean furthest out of their cells in an italic face.
const CString kLeaning = L"jjjj ffff";
const CString kTexts[] = {kLong, kCjk, kLines, kLeaning};

std::string SizeName(CSize size) {
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

/// A list over a coloured area that covers a part of it, so that what lies beneath is not plain.
class ListReachTest : public ReachTest {
 protected:
  ListReachTest() {
    window.Add<CArea>(1, {0, 0, 200, 300})->SetTransparent(0, 0, RGB(40, 160, 90));
    // Frames higher and wider than any row they are drawn in.
    WriteSkinStrip(L"reach_row_icon.png", {40, 40}, {0xFF2060A0, 0xFFA02060});
    WriteSkinStrip(L"reach_edit_frame.png", {40, 40},
                   {0xFF602020, 0xFF206020, 0xFF202060, 0xFF606020});
  }

  template <class List, class... Arguments>
  List* Make(CSize size, Arguments... arguments) {
    return ReachTest::Make<List>(CRect(kCorner, size), arguments...);
  }
};

TEST_F(ListReachTest, ListBoxRowsOfAnySizeRenderAllThatTheyDrew) {
  struct Case {
    int width;
    int row_height;
    int font = 14;
    Gdiplus::FontStyle style = Gdiplus::FontStyleRegular;
  };
  // An italic face leans out of the lines it is measured by.
  const Case cases[] = {{300, 32},
                        {300, 0},
                        {300, 1},
                        {300, 3},
                        {300, 8},
                        {300, 15},
                        {0, 32},
                        {1, 32},
                        {3, 32},
                        {8, 15},
                        {300, 15, 30},
                        {300, 32, 1},
                        {300, 48, 40, Gdiplus::FontStyleItalic},
                        {300, 32, 40, Gdiplus::FontStyleItalic},
                        {3, 32, 40, Gdiplus::FontStyleBoldItalic},
                        {300, 20, 16, Gdiplus::FontStyleItalic}};
  for (const Case& c : cases) {
    for (const bool icons : {false, true}) {
      ReportProgress();
      auto* list = Make<VListBox>({c.width, 130});
      list->SetFontWidth(c.font);
      list->SetFontStyle(c.style);
      list->SetItemHeight(c.row_height);
      if (icons) {
        list->SetImage(L"reach_row_icon.png", 2);
        list->SetEditImage(L"reach_edit_frame.png", 4);
      }
      for (const CString& text : kTexts) {
        list->AddString(text);
      }
      list->EnableShowEdit(1);
      const auto on = [&](int row) {
        return kCorner + CPoint(c.width / 4, row * c.row_height + c.row_height / 2);
      };
      const Step steps[] = {
          {"hovering row 0", [&] { mouse.Move(on(0)); }},
          {"hovering row 1", [&] { mouse.Move(on(1)); }},
          {"selecting row 0", [&] { list->SetCurSel(0); }},
          {"selecting row 1", [&] { list->SetCurSel(1); }},
          {"retyping row 1", [&] { list->ModifyItemString(1, kLong); }},
          {"editing row 1", [&] { list->ShowEdit(); }},
          {"selecting row 2 while editing", [&] { list->SetCurSel(2); }},
          {"ending the edit", [&] { list->HideEdit(1); }},
          {"retyping row 2", [&] { list->ModifyItemString(2, kCjk); }},
          {"leaving", [&] { mouse.Move(kAway); }},
          {"selecting none", [&] { list->SetCurSel(-1); }},
      };
      Run("rows " + SizeName({c.width, c.row_height}) + ", font " + std::to_string(c.font) +
              " in style " + std::to_string(c.style) + (icons ? " with icons" : ""),
          steps);
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(ListReachTest, ComboListRowsInAnyListRenderAllThatTheyDrew) {
  const CSize sizes[] = {{200, 130}, {0, 130}, {1, 130}, {3, 130}, {8, 130},  {15, 130},
                         {200, 0},   {200, 1}, {200, 3}, {200, 8}, {200, 15}, {8, 8}};
  for (const CSize size : sizes) {
    for (const UINT alignment : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
      ReportProgress();
      auto* list = Make<CComboBoxList>(size, 1, 1);
      list->SetAlignment(alignment);
      for (const CString& text : kTexts) {
        list->AddItem(text);
      }
      const auto on = [&](int row) {
        return kCorner + CPoint(size.cx / 4, row * CComboBoxList::kRowHeight + 20);
      };
      const Step steps[] = {
          {"hovering row 0", [&] { mouse.Move(on(0)); }},
          {"pressing row 0", [&] { mouse.Press(on(0)); }},
          {"hovering row 1", [&] { mouse.Move(on(1)); }},
          {"releasing", [&] { mouse.Release(on(1)); }},
          {"hovering row 2", [&] { mouse.Move(on(2)); }},
          {"leaving", [&] { mouse.Move(kAway); }},
      };
      Run("list " + SizeName(size) + ", alignment " + std::to_string(alignment), steps);
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(ListReachTest, ListBoxExCellsOfAnySizeRenderAllThatTheyDrew) {
  const CSize cells[] = {{120, 30}, {0, 40},  {1, 40},  {3, 40},   {8, 40}, {15, 40}, {120, 0},
                         {120, 1},  {120, 3}, {120, 8}, {120, 15}, {0, 0},  {3, 3}};
  for (const CSize cell : cells) {
    ReportProgress();
    auto* list = Make<VListBoxEx>({400, 150}, 1, 1);
    list->SetWitdhAndHeight(cell.cx, cell.cy);
    for (int index = 0; index < 3; ++index) {
      list->AddItem(kTexts[index], index);
    }
    list->SetAllItemHeight(150);
    const int pitch = cell.cx + 10;
    const auto on = [&](int index) {
      return kCorner + CPoint(index * pitch + cell.cx / 2, cell.cy / 2);
    };
    const Step steps[] = {
        {"hovering cell 0", [&] { mouse.Move(on(0)); }},
        {"hovering cell 1", [&] { mouse.Move(on(1)); }},
        {"selecting cell 0", [&] { list->SetSelectItem(0); }},
        {"selecting cell 2", [&] { list->SetSelectItem(2); }},
        {"retyping cell 2", [&] { list->SetItemText(2, kLong); }},
        {"retyping cell 0", [&] { list->SetItemText(0, kCjk); }},
        {"leaving", [&] { mouse.Move(kAway); }},
        {"selecting none", [&] { list->SetSelectItem(-1); }},
    };
    Run("cells " + SizeName(cell), steps);
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
