// The tabs, tiles and layers draw only where their redraw reaches, at any size a host can give
// them and with any text, so that a partial render shows what a fresh one would.
#include <vok/keys/choice_lists.h>

#include <functional>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CPoint kCorner(20, 30);
constexpr int kItems = 3;

/// How a test reaches the items of one class.
struct ChoiceKind {
  const char* name;
  std::function<detail::ChoiceList*(TestWindow&, const CRect&)> create;
  /// The value of item i is 10 + i.
  std::function<void(detail::ChoiceList&, const CString& text, int value)> add;
  std::function<void(detail::ChoiceList&, int index)> select;
  /// A point inside the item, in control coordinates, for a control `width` wide.
  std::function<CPoint(int index, int width)> inside;
  /// The text of an item, other than `text` where the class gives some a meaning.
  std::function<CString(int index, const CString& text)> text_of = [](int, const CString& text) {
    return text;
  };
};

template <class List>
detail::ChoiceList* Create(TestWindow& window, const CRect& rect) {
  return window.Add<List>(kId, rect);
}

CPoint InRow(int index, int width, int row_height) {
  return {width / 2, index * row_height + row_height / 2};
}

/// Where the tiles of a list of a text, "Reset" and a text go: the second ends its row.
CPoint InTile(int index, int width) {
  constexpr int kSide = 60, kPitch = 65;
  const bool second_fits = kPitch <= width - kPitch;
  const CPoint corners[] = {{0, 0},
                            second_fits ? CPoint(kPitch, 0) : CPoint(0, kPitch),
                            second_fits ? CPoint(0, kPitch) : CPoint(0, 2 * kPitch)};
  return corners[index] + CPoint(kSide / 2, kSide / 2);
}

const ChoiceKind kKinds[] = {
    {"KeyTypeTab", Create<KeyTypeTab>,
     [](detail::ChoiceList& list, const CString& text, int value) {
       static_cast<KeyTypeTab&>(list).AddKeyType(text, value);
     },
     [](detail::ChoiceList& list, int index) {
       static_cast<KeyTypeTab&>(list).SetSelectKeyType(index);
     },
     [](int index, int width) { return InRow(index, width, 36); }},
    {"KeyValueList", Create<KeyValueList>,
     [](detail::ChoiceList& list, const CString& text, int value) {
       static_cast<KeyValueList&>(list).AddKeyInfo(value, text, L"choice_big_icon.png");
     },
     [](detail::ChoiceList& list, int index) {
       static_cast<KeyValueList&>(list).SetSelectKeyValue(index < 0 ? -1 : 10 + index);
     },
     InTile, [](int index, const CString& text) { return index == 1 ? CString(L"Reset") : text; }},
    {"KeyLayerCtrl", Create<KeyLayerCtrl>,
     [](detail::ChoiceList& list, const CString& text, int value) {
       static_cast<KeyLayerCtrl&>(list).AddKeyLayer(text, value);
     },
     [](detail::ChoiceList& list, int index) {
       static_cast<KeyLayerCtrl&>(list).SetSelectKeyLayer(10 + index);
     },
     [](int index, int width) { return InRow(index, width, 28); }},
};

struct Text {
  const char* name;
  const wchar_t* text;
  int font_size;  ///< 0 keeps the class's own.
  Gdiplus::FontStyle style = Gdiplus::FontStyleRegular;
};

const Text kTexts[] = {
    {"short", L"Fn", 0},
    {"long", L"Record a macro of many keys and play it back at once, Record a macro again", 0},
    {"CJK", L"\u5B8F\u5F55\u5236\u4E0E\u56DE\u653E\u4E2D\u6587\u952E\u76D8\u529F\u80FD\u952E", 0},
    {"lines in a large font", L"One\nTwo words\nThree more words", 40},
    // Italic glyphs lean out of their lines, the more so the larger they are.
    {"italic", L"jjjj ffff", 60, Gdiplus::FontStyleItalic},
    {"small italic lines", L"ff jj\nWf", 16, Gdiplus::FontStyleBoldItalic},
};

class ChoiceReachTest : public ReachTest, public testing::WithParamInterface<ChoiceKind> {
 protected:
  ChoiceReachTest() { WriteSkinStrip(L"choice_big_icon.png", {90, 90}, {0xFF2060A0}); }

  detail::ChoiceList* Make(CSize size, const Text& text) {
    if (list) {
      window.manager().RemoveControl(list);
      PumpMessages();
    }
    const ChoiceKind& kind = GetParam();
    list = kind.create(window, CRect(kCorner, size));
    if (text.font_size > 0) {
      list->SetFontWidth(text.font_size);
    }
    list->SetFontStyle(text.style);
    for (int i = 0; i < kItems; ++i) {
      kind.add(*list, kind.text_of(i, text.text), 10 + i);
    }
    window.Paint();
    return list;
  }

  detail::ChoiceList* list = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, ChoiceReachTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChoiceReachTest, EveryChangeOfAnItemAtAnySizeRendersAllThatItDrew) {
  const ChoiceKind& kind = GetParam();
  const CSize sizes[] = {{200, 200}, {0, 200}, {1, 200}, {3, 200}, {8, 200},  {15, 200},
                         {200, 0},   {200, 1}, {200, 3}, {200, 8}, {200, 15}, {60, 60}};
  for (const CSize size : sizes) {
    for (const Text& text : kTexts) {
      ReportProgress();
      Make(size, text);
      const std::string setup =
          std::to_string(size.cx) + " x " + std::to_string(size.cy) + ", " + text.name + " texts";
      const std::function<void(int i)> changes[] = {
          [&](int i) { mouse.Move(kCorner + kind.inside(i, size.cx)); },
          [&](int i) { mouse.Click(kCorner + kind.inside(i, size.cx)); },
          [&](int i) { kind.select(*list, i); },
          [&](int i) { list->SetItemText(i, kind.text_of(i, i % 2 ? L"Layer" : text.text)); },
          [&](int i) { list->SetItemText(i, kind.text_of(i, text.text)); },
          [&](int) {
            mouse.Move({600, 460});
          },
          [&](int) { kind.select(*list, -1); },
      };
      for (int i = 0; i < kItems; ++i) {
        for (size_t change = 0; change < std::size(changes); ++change) {
          changes[change](i);
          ExpectFresh(setup + ", change " + std::to_string(change) + " of item " +
                      std::to_string(i));
        }
      }
      list->ClearAllItems();
      ExpectFresh(setup + ", cleared");
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
