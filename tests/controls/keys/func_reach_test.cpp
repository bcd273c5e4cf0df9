// The entries of the function lists draw only where their redraw reaches, at any size a host can
// give them, with any caption and with icons larger than they are, so that a partial render shows
// what a fresh one would.
#include <vok/keys/func_lists.h>

#include <functional>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CPoint kCorner(20, 30);
constexpr int kItems = 3;
/// The first entry's icon is larger than most entries, the last one's small.
const wchar_t* const kIcons[kItems] = {L"func_big_icon.png", L"", L"func_small_icon.png"};

/// The size of the control, and where the class lets a host set them, those of its entries.
struct Geometry {
  CSize control;
  CSize item{80, 70};
  CSize gap{10, 10};
};

void PrintTo(const Geometry& geometry, std::ostream* out) {
  *out << geometry.control.cx << " x " << geometry.control.cy << " with entries "
       << geometry.item.cx << " x " << geometry.item.cy << " " << geometry.gap.cx << " and "
       << geometry.gap.cy << " apart";
}

/// Where entry `index` of a grid starts, for a view `width` wide.
CPoint InGrid(int index, int width, CSize item, CSize gap) {
  CPoint at;
  for (int i = 0; i < index; ++i) {
    at.x += item.cx + gap.cx;
    if (at.x >= width - item.cx) {
      at = {0, at.y + item.cy + gap.cy};
    }
  }
  return at + CPoint(item.cx / 2, item.cy / 2);
}

struct Text {
  const char* name;
  const wchar_t* text;
};

const Text kTexts[] = {
    {"short", L"Fn"},
    {"long", L"Record a macro of many keys and play it back at once, then record it again"},
    {"CJK", L"\u5B8F\u5F55\u5236\u4E0E\u56DE\u653E\u4E2D\u6587\u952E\u76D8\u529F\u80FD\u952E"},
    {"lines", L"One\nTwo words\nThree more words"},
};

class FuncReachTest : public ReachTest {
 protected:
  FuncReachTest() {
    WriteSkinStrip(L"func_big_icon.png", {100, 100}, {0xFF2060A0});
    WriteSkinStrip(L"func_small_icon.png", {20, 20}, {0xFF20A060});
  }

  template <class List>
  List* Replace(const CRect& rect) {
    if (list) {
      window.manager().RemoveControl(list);
      PumpMessages();
    }
    auto* made = window.Add<List>(kId, rect, 1, 1);
    list = made;
    funcs = made;
    return made;
  }

  /// Runs every change of look on each entry, and clears the list at the end. `inside(i)` is a
  /// point in entry i, in control coordinates.
  void ChangeEach(const std::string& setup, const CString& text,
                  const std::function<CPoint(int)>& inside) {
    const std::function<void(int i)> changes[] = {
        [&](int i) { mouse.Move(kCorner + inside(i)); },
        [&](int i) { mouse.Press(kCorner + inside(i)); },
        [&](int i) { mouse.Release(kCorner + inside(i)); },
        [&](int i) { funcs->SetSelectItem(i); },
        [&](int i) { funcs->SetCurData(10 + (i + 1) % kItems); },
        [&](int i) { funcs->SetItemText(i, i % 2 ? CString(L"Paste") : text); },
        [&](int i) { funcs->SetItemText(i, text); },
        [&](int) {
          mouse.Move({630, 470});
        },
        [&](int) { funcs->SetSelectItem(-1); },
    };
    window.Paint();
    ExpectFresh(setup + ", first paint");
    for (int i = 0; i < kItems; ++i) {
      for (size_t change = 0; change < std::size(changes); ++change) {
        changes[change](i);
        list->UpdateControl(1, 0);  // Some setters leave the repaint to the host.
        ExpectFresh(setup + ", change " + std::to_string(change) + " of entry " +
                    std::to_string(i));
      }
    }
    funcs->ClearList();
    ExpectFresh(setup + ", cleared");
  }

  VControl* list = nullptr;
  detail::FuncList* funcs = nullptr;
};

TEST_F(FuncReachTest, TypesOfAnySizeRenderAllThatTheyDrew) {
  const Geometry geometries[] = {
      {{250, 300}},
      {{250, 300}, {0, 70}},
      {{250, 300}, {1, 70}},
      {{250, 300}, {3, 70}, {0, 0}},
      {{250, 300}, {8, 70}},
      {{250, 300}, {15, 70}, {1, 1}},
      {{250, 300}, {80, 0}},
      {{250, 300}, {80, 1}},
      {{250, 300}, {80, 3}, {0, 0}},
      {{250, 300}, {80, 8}},
      {{250, 300}, {80, 15}},
      {{250, 300}, {0, 0}, {0, 0}},
      {{250, 300}, {15, 15}, {3, 3}},
      {{0, 300}},
      {{1, 300}},
      {{3, 300}},
      {{250, 3}},
      {{250, 15}},
  };
  for (const Geometry& geometry : geometries) {
    for (const Text& text : kTexts) {
      ReportProgress();
      auto* types = Replace<KeyFuncType>(CRect(kCorner, geometry.control));
      types->SetWitdhAndHeight(geometry.item.cx, geometry.item.cy);
      types->SetItemSplit(geometry.gap.cx, geometry.gap.cy);
      for (int i = 0; i < kItems; ++i) {
        types->AddItem(text.text, 10 + i, kIcons[i]);
      }
      ChangeEach(
          testing::PrintToString(geometry) + ", " + text.name + " captions", text.text,
          [&](int i) { return InGrid(i, geometry.control.cx, geometry.item, geometry.gap); });
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(FuncReachTest, ValuesAndCardsInControlsOfAnySizeRenderAllThatTheyDrew) {
  constexpr CSize kValue(80, 36), kValueGap(10, 10);
  constexpr int kCardHeight = 70;
  const CSize sizes[] = {{260, 230}, {0, 230}, {1, 230}, {3, 230}, {8, 230},  {15, 230},
                         {260, 0},   {260, 1}, {260, 3}, {260, 8}, {260, 15}, {85, 40}};
  for (const CSize size : sizes) {
    for (const Text& text : kTexts) {
      ReportProgress();
      const std::string setup =
          std::to_string(size.cx) + " x " + std::to_string(size.cy) + ", " + text.name + " texts";
      auto* values = Replace<KeyFuncValue>(CRect(kCorner, size));
      for (int i = 0; i < kItems; ++i) {
        values->AddItem(text.text, 10 + i, kIcons[i]);
      }
      ChangeEach("values " + setup, text.text,
                 [&](int i) { return InGrid(i, size.cx, kValue, kValueGap); });

      auto* cards = Replace<KeyMenuFuncType>(CRect(kCorner, size));
      for (int i = 0; i < kItems; ++i) {
        cards->AddItem(text.text, text.text, 10 + i, kIcons[i]);
      }
      ChangeEach("cards " + setup, text.text,
                 [&](int i) { return CPoint(size.cx / 2, i * kCardHeight + kCardHeight / 2); });
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
