// The DKS editor and the lists of bindings draw each piece only where its redraw reaches, at any
// size, so that a partial render shows what a fresh one would.
#include <vok/keys/key_dks_ctrl.h>
#include <vok/keys/key_dks_list.h>

#include <functional>
#include <string>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
// A control does not start at the window's origin, so a point counted from the control goes
// through At() first: At(200, 82) is (220, 112) in the window.
constexpr CPoint kCorner(20, 30);
const CString kLong = L"Print Screen Scroll Lock Pause Break";
const CString kWide = L"\u4E2D\u6587\u952E\u76D8\u4E2D\u6587\u952E\u76D8";

std::string Describe(CSize size) {
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

/// Puts one control at a time in a window, and checks every step it takes against a fresh render
/// and against the reaches of what it draws.
class DksReachTest : public ReachTest {
 protected:
  DksReachTest() : ReachTest(kPlain, {900, 420}) {}

  static CPoint At(int x, int y) { return kCorner + CPoint(x, y); }

  // Hides the base's Make, hence the qualified call. A size with a zero in it gives an empty
  // rectangle, as several setups ask for.
  template <class Control>
  Control* Make(CSize size) {
    return ReachTest::Make<Control>(CRect(kCorner, size));
  }
};

// The steps run in order on one editor, and each starts from what the one before left: slot 0 must
// hold a key before the click that empties it, and cell 20 must be pressed before its bar can be
// dragged. A new step has to keep such pairs together.
TEST_F(DksReachTest, TheEditorRendersAllThatEachPieceDrewAtAnySize) {
  // Pictures larger than the pieces they are stretched over, which do not matter, and a font too
  // large for the labels and slots, which does.
  WriteSkinStrip(L"icon\\dks_key_add.png", {60, 60}, {0xFF00A040});
  for (const wchar_t* icon : {L"icon\\dks_key_down.png", L"icon\\dks_key_bottom.png",
                              L"icon\\dks_key_up.png", L"icon\\dks_key_top.png"}) {
    WriteSkinStrip(icon, {50, 50}, {0xFF4060C0});
  }
  // Each dimension goes down through 15, 8, 3 and 1 to 0 while the other stays at 262 or 400; the
  // rest try middling sizes and the large font.
  const struct {
    CSize size;
    int font;
  } setups[] = {{{0, 0}, 12},     {{0, 262}, 12},   {{1, 262}, 12},  {{3, 262}, 12},
                {{8, 262}, 12},   {{15, 262}, 12},  {{400, 0}, 12},  {{400, 1}, 12},
                {{400, 3}, 12},   {{400, 8}, 12},   {{400, 15}, 12}, {{92, 120}, 12},
                {{400, 262}, 12}, {{400, 262}, 30}, {{50, 80}, 30}};
  for (const auto& setup : setups) {
    auto* editor = Make<KeyDKSCtrl>(setup.size);
    editor->SetFont(L"Tahoma", setup.font, Gdiplus::FontStyleRegular);
    editor->InitItem();
    // GetItemPoint() goes to the mouse as it is, without kCorner added. Both helpers ask for it at
    // each call, so a step aims at where the item is when the step runs.
    const auto on = [&](int item) { return editor->GetItemPoint(item) + CPoint(15, 15); };
    const auto left = [&](int item) { return editor->GetItemPoint(item).x; };
    // The steps hold references to `editor`, `on` and `left`, which end with this pass of the
    // loop, so they can run no later than the Run() below.
    const std::vector<Step> steps = {
        {"hovering slot 0", [&] { mouse.Move(on(0)); }},
        {"a long key in slot 0", [&] { editor->SetItemValue(0, kLong, 4, 0); }},
        {"a CJK key in slot 1", [&] { editor->SetItemValue(1, kWide, 1, 0); }},
        {"hovering slot 1", [&] { mouse.Move(on(1)); }},
        {"hovering label 5", [&] { mouse.Move(editor->GetItemPoint(5) + CPoint(30, 10)); }},
        {"a long label 5", [&] { editor->SetItemValue(5, kLong, 30, 0); }},
        {"hovering label 4", [&] { mouse.Move(editor->GetItemPoint(4) + CPoint(30, 10)); }},
        {"hovering cell 16", [&] { mouse.Move(on(16)); }},
        {"clicking cell 17", [&] { mouse.Click(on(17)); }},
        {"pressing cell 20", [&] { mouse.Press(on(20)); }},
        {"dragging a bar shorter than its corners",
         [&] {
           // The press was 15 pixels in from the cell's left and top, so this point is 3 to the
           // left of it and 11 higher, which leaves the drag almost no length.
           mouse.Move({left(20) + 12, on(20).y + 4});
         }},
        {"dragging it longer",
         [&] {
           mouse.Move({left(20) + 200, on(20).y + 4});
         }},
        {"releasing it",
         [&] {
           // Lets go exactly where the last move ended, so that what changes here comes from the
           // release and not from a further move.
           mouse.Release({left(20) + 200, on(20).y + 4});
         }},
        {"setting row 24", [&] { editor->SetItemState(24, 0x0FF); }},
        {"clearing row 24", [&] { editor->SetItemState(24, 0); }},
        {"clicking slot 0 empty", [&] { mouse.Click(on(0)); }},
        {"a drag over slot 2",
         [&] {
           // Two moves one pixel apart, the second within the slot that the first entered.
           // SetCurValue() in the next step names no slot, so it relies on this drag having picked
           // slot 2.
           editor->DragMove(on(2));
           editor->DragMove(on(2) + CPoint(1, 1));
         }},
        {"dropping a long key", [&] { editor->SetCurValue(kLong, 7, 0); }},
        {"the drag leaving",
         [&] {
           editor->DragMove({0, 0});
         }},
    };
    Run("editor " + Describe(setup.size) + ", font " + std::to_string(setup.font), steps);
  }
  // Setups without any area may draw nothing, and comparing empty pictures proves little, so the
  // audit must have counted something over all the setups together.
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(DksReachTest, TheListRendersAllThatEachRowDrewAtAnySize) {
  // Icons larger than the room their row has for them.
  WriteSkinStrip(L"reach_row.png", {70, 70}, {0xFF2060A0});
  WriteSkinStrip(L"reach_actions.png", {60, 60}, {0xFFA02060, 0xFF20A060});
  WriteSkinStrip(L"reach_small_actions.png", {20, 20}, {0xFFA02060, 0xFF20A060});
  const struct {
    CSize size;
    bool large_icons;
    int font = 12;
  } setups[] = {{{0, 0}, true},     {{0, 200}, true},   {{1, 200}, true},       {{3, 200}, true},
                {{8, 200}, true},   {{15, 200}, true},  {{400, 0}, true},       {{400, 1}, true},
                {{400, 3}, true},   {{400, 8}, true},   {{400, 15}, false},     {{120, 200}, false},
                {{200, 200}, true}, {{400, 200}, true}, {{400, 200}, false, 30}};
  // Each type goes through all fifteen setups with a new list for each, which makes 45 runs.
  for (const int type : {1, 3, 5}) {
    for (const auto& setup : setups) {
      auto* list = Make<KeyDKSList>(setup.size);
      list->SetCtrlType(type);
      list->SetFont(L"Tahoma", setup.font, Gdiplus::FontStyleRegular);
      if (setup.large_icons) {
        list->SetIconFile(L"reach_row.png");
      }
      list->SetEditDelIconFile(setup.large_icons ? L"reach_actions.png"
                                                 : L"reach_small_actions.png");
      list->AddItem(L"Ctrl", L"Alt", L"Del", L"", 1);
      list->AddItem(kLong, kWide, kLong, kWide, 2);
      list->AddItem(L"A", L"", L"", L"B", 3);
      // Takes rows as 55 pixels high from the top of the list, whatever the scroll position: in a
      // list 400 wide, row 1 gives At(200, 82). In a list 15 high even row 0, at 27, lies below
      // the control, so there the mouse moves past it.
      const auto on = [&](int row) {
        return At(std::max<int>(setup.size.cx / 2, 0), row * 55 + 27);
      };
      // The row added on the way is the fourth. Four times 55 is 220, more than the 200 of the
      // tall setups, so the wheel has something to scroll.
      const std::vector<Step> steps = {
          {"hovering row 0", [&] { mouse.Move(on(0)); }},
          {"hovering row 1", [&] { mouse.Move(on(1)); }},
          {"selecting row 1", [&] { mouse.Click(on(1)); }},
          {"hovering row 2", [&] { mouse.Move(on(2)); }},
          {"adding a row", [&] { list->AddItem(kWide, kLong, L"", L"", 4); }},
          {"scrolling down", [&] { mouse.Wheel(on(0), 3); }},
          {"hovering after the scroll", [&] { mouse.Move(on(1)); }},
          {"deleting row 0", [&] { list->DeleteItem(0); }},
          {"hovering row 0 again", [&] { mouse.Move(on(0)); }},
          {"scrolling up", [&] { mouse.Wheel(on(0), -3); }},
      };
      Run("list of type " + std::to_string(type) + ", " + Describe(setup.size) +
              (setup.large_icons ? " with large icons" : "") + ", font " +
              std::to_string(setup.font),
          steps);
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(DksReachTest, TheGridRendersAllThatEachEntryDrewAtAnySize) {
  // Icons larger than an entry is high.
  WriteSkinStrip(L"reach_types.png", {80, 80}, std::vector<Gdiplus::ARGB>(6, 0xFF2060A0));
  WriteSkinStrip(L"reach_edit.png", {70, 70}, {0xFFA02060, 0xFF20A060});
  const struct {
    CSize size;
    int font = 12;
  } setups[] = {{{0, 0}},    {{0, 200}},   {{1, 200}},   {{3, 200}},   {{8, 200}},
                {{15, 200}}, {{400, 0}},   {{400, 1}},   {{400, 3}},   {{400, 8}},
                {{400, 15}}, {{120, 200}}, {{400, 200}}, {{820, 200}}, {{820, 200}, 30}};
  for (const auto& [size, font] : setups) {
    auto* grid = Make<KeyDKSCtrlEx>(size);
    grid->SetFont(L"Tahoma", font, Gdiplus::FontStyleRegular);
    grid->SetIconFile(L"reach_types.png");
    grid->SetEditDelIconFile(L"reach_edit.png");
    // The last argument is the entry's value: SetSelectValue(3) below means the entry added third,
    // whose index is 2.
    grid->AddItem(kLong, 14, kLong, kWide, L"W", L"", 1);
    grid->AddItem1(kWide, kLong, 18, 5, kLong, 2);
    grid->AddItem1(L"A", L"D", 19, 6, kWide + kWide + kWide, 3);
    grid->AddItem(L"Q", 15, kWide, kLong, L"", L"", 4);
    grid->AddItem(L"Z", 9, L"", L"", L"", L"", 5);  // Of no type that it knows.
    const auto on = [&](int entry, int x) {
      // The number of columns that the test expects, with a second one from a width of 705: 820
      // gives 515 / 400 + 1 = 2, and 400 gives 95 / 400 + 1 = 1. Entry 1 is then at (100, 25) of
      // the second column or at (100, 85) of the only one.
      const int columns = std::max<int>(size.cx - 5 - 300, 0) / 400 + 1;
      return At(entry % columns * 400 + x, entry / columns * 60 + 25);
    };
    // By this count six entries take 360 pixels in one column, more than a height of 200, but only
    // 180 in the two columns of a grid 820 wide.
    const std::vector<Step> steps = {
        {"hovering entry 0", [&] { mouse.Move(on(0, 100)); }},
        {"hovering its edit icon", [&] { mouse.Move(on(0, 365)); }},
        {"hovering entry 1", [&] { mouse.Move(on(1, 100)); }},
        {"selecting entry 1", [&] { mouse.Click(on(1, 100)); }},
        {"selecting by value", [&] { grid->SetSelectValue(3); }},
        {"hovering entry 2's edit icon", [&] { mouse.Move(on(2, 360)); }},
        {"adding an entry", [&] { grid->AddItem1(kLong, kWide, 17, 7, L"", 6); }},
        {"scrolling down", [&] { mouse.Wheel(on(0, 100), 3); }},
        {"hovering after the scroll", [&] { mouse.Move(on(1, 100)); }},
        {"deleting entry 0", [&] { grid->DeleteItem(0); }},
        {"scrolling up", [&] { mouse.Wheel(on(0, 100), -3); }},
    };
    Run("grid " + Describe(size) + ", font " + std::to_string(font), steps);
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
