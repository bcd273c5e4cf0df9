// A cell of a key picker draws only where its redraw reaches, at any size of the picker, with any
// font, legend and image, so that a partial render shows what a fresh one would.
#include <vok/keys/key_func_control.h>
#include <vok/keys/key_func_ctrl.h>
#include <vok/manager.h>

#include <functional>
#include <optional>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr CPoint kCorner(10, 20);

std::string Describe(CSize size) {
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

class PickerReachTest : public ReachTest {
 protected:
  PickerReachTest() : ReachTest(kPlain, {800, 480}) {}

  void Remove(VControl*& control) {
    if (control) {
      window.manager().RemoveControl(control);
      PumpMessages();
      control = nullptr;
    }
  }

  /// A point of the window inside the picker, as near to `content` as the picker's size allows;
  /// none for a picker of no area.
  std::optional<CPoint> Inside(CSize size, CPoint content) const {
    if (size.cx <= 0 || size.cy <= 0) {
      return std::nullopt;
    }
    return kCorner + CPoint(std::min(content.x, size.cx - 1), std::min(content.y, size.cy - 1));
  }
};

// The full and the compact keyboard: which one, and where two of its cells lie.
struct Keyboard {
  const char* name;
  bool compact;
  CPoint esc, tilde;
};

void PrintTo(const Keyboard& keyboard, std::ostream* out) {
  *out << keyboard.name;
}

class KeyboardPickerReachTest : public PickerReachTest,
                                public testing::WithParamInterface<Keyboard> {
 protected:
  KeyboardPickerReachTest() {
    WriteSkinStrip(kLargeKeycap, {70, 66}, {0xFF2060A0, 0xFF60A020});
    WriteSkinStrip(kSmallKeycap, {9, 7}, {0xFF206020, 0xFF602060});
  }
  // Every picker would find them.
  ~KeyboardPickerReachTest() override {
    DeleteFileW(GetSkinPath() + kLargeKeycap);
    DeleteFileW(GetSkinPath() + kSmallKeycap);
  }

  // Esc's keycap is larger than its cell, and the tilde's smaller.
  static constexpr const wchar_t* kLargeKeycap = L"character\\key_0x29.png";
  static constexpr const wchar_t* kSmallKeycap = L"character\\key_0x35.png";

  detail::KeyboardPicker* Make(CSize size, int font_size, Gdiplus::FontStyle style) {
    Remove(control_);
    const CRect rect(kCorner, size);
    detail::KeyboardPicker* picker = nullptr;
    if (GetParam().compact) {
      picker = window.Add<KeyFuncControl2>(kId, rect);
    } else {
      picker = window.Add<KeyFuncControl>(kId, rect);
    }
    control_ = picker;
    if (font_size > 0) {
      picker->SetFontWidth(font_size);
    }
    picker->SetFontStyle(style);
    picker->InitItemInfo();
    window.Paint();
    return picker;
  }

 private:
  VControl* control_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, KeyboardPickerReachTest,
                         testing::Values(Keyboard{"full", false, {25, 25}, {25, 85}},
                                         Keyboard{"compact", true, {17, 17}, {17, 57}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyboardPickerReachTest, EveryHoverAndCheckOfACellRendersAllThatItDrew) {
  const Keyboard& keyboard = GetParam();
  struct Change {
    const char* name;
    std::function<void(detail::KeyboardPicker&, CSize)> make;
  };
  const auto hover = [&](CPoint content) {
    return [&, content](auto&, CSize size) {
      if (auto at = Inside(size, content)) {
        mouse.Move(*at);
      }
    };
  };
  const auto check = [](int code, int modifier) {
    return [=](detail::KeyboardPicker& p, CSize) { p.SetItemCheckByItemData(code, modifier, 0); };
  };
  const Change changes[] = {
      {"hover on Esc", hover(keyboard.esc)},
      {"hover on the tilde", hover(keyboard.tilde)},
      {"hover off",
       [&](auto&, CSize) {
         mouse.Move({790, 470});
       }},
      {"check Esc", check(0x29, 0)},
      {"hover on Esc again", hover(keyboard.esc)},
      {"check Backspace", check(0x2A, 0)},
      {"check the shifted !", check(0x1E, 0xE1)},
      {"check CapsLock", check(0x39, 0)},
      {"hover on the tilde again", hover(keyboard.tilde)},
      {"check none", check(0, 0)},
      {"hover off again",
       [&](auto&, CSize) {
         mouse.Move({790, 470});
       }},
  };
  // From the ordinary to no area at all; a font size of 0 keeps the one the picker starts with.
  // Italic legends lean out of the lines they are measured by.
  constexpr Gdiplus::FontStyle kItalic = Gdiplus::FontStyleItalic;
  const struct {
    CSize size;
    int font_size;
    Gdiplus::FontStyle style = Gdiplus::FontStyleRegular;
  } setups[] = {{{600, 220}, 0},
                {{600, 220}, 34},
                {{0, 220}, 0},
                {{1, 220}, 0},
                {{3, 220}, 0},
                {{8, 220}, 0},
                {{15, 220}, 34},
                {{600, 0}, 0},
                {{600, 1}, 0},
                {{600, 3}, 0},
                {{600, 8}, 34},
                {{600, 15}, 0},
                {{600, 220}, 58, kItalic},
                {{600, 220}, 0, kItalic},
                {{8, 220}, 58, kItalic}};
  for (const auto& [size, font_size, style] : setups) {
    ReportProgress();
    detail::KeyboardPicker& picker = *Make(size, font_size, style);
    const std::string setup = std::string(keyboard.name) + " picker " + Describe(size) + ", font " +
                              std::to_string(font_size) + " in style " + std::to_string(style);
    ExpectFresh(setup);
    for (const Change& change : changes) {
      change.make(picker, size);
      ExpectFresh(setup + ", " + change.name);
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

class GroupedPickerReachTest : public PickerReachTest {
 protected:
  GroupedPickerReachTest() {
    WriteSkinStrip(L"icon\\icon_cal.png", {20, 20}, {0xFF20C040});
    // An arrow strip of small frames, and one of frames larger than a header.
    WriteSkinStrip(L"reach_arrow.png", {12, 12}, {0xFF110000, 0xFF220000, 0xFF330000});
    WriteSkinStrip(L"reach_tall_arrow.png", {70, 64}, {0xFF110000, 0xFF220000, 0xFF330000});
  }

  KeyFuncCtrl* Make(CSize size, const wchar_t* arrow) {
    Remove(control_);
    auto* picker = window.Add<KeyFuncCtrl>(kId, CRect(kCorner, size));
    control_ = picker;
    if (*arrow) {
      picker->SetImage(arrow, 3);
    }
    picker->InitItemInfo();
    picker->SetRect(CRect(kCorner, size));
    window.Paint();
    return picker;
  }

 private:
  VControl* control_ = nullptr;
};

// What a host saw first: the lines of a legend that had wrapped out of its cell stayed above and
// below it once the legend was shorter.
TEST_F(GroupedPickerReachTest, TheLinesOfALegendThatOutgrewItsCellGoWithIt) {
  constexpr CSize kSize(735, 400);
  KeyFuncCtrl& picker = *Make(kSize, L"");
  picker.ResetKeyState();
  window.Paint();
  mouse.Click(kCorner + CPoint(20, 95));  // Opens the special functions, with "Fn" in view.
  mouse.Move({790, 470});
  for (const wchar_t* legend :
       {L"Function key of the keyboard, held for the second layer", L"Fn",
        L"\u529F\u80FD\u952E\u7B2C\u4E8C\u5C42\u952E\u76D8\u529F\u80FD\u952E", L""}) {
    picker.SetItemDesc(175, legend);
    ExpectFresh("legend " + std::to_string(CString(legend).GetLength()) + " long");
  }
}

TEST_F(GroupedPickerReachTest, EveryChangeOfAHeaderOrACellRendersAllThatItDrew) {
  struct Change {
    const char* name;
    std::function<void(KeyFuncCtrl&, CSize)> make;
  };
  const auto move = [&](CSize size, CPoint content) {
    if (auto at = Inside(size, content)) {
      mouse.Move(*at);
    }
  };
  const auto click = [&](CSize size, CPoint content) {
    if (auto at = Inside(size, content)) {
      mouse.Click(*at);
    }
  };
  // The first group is open at first, with "A" as its first cell.
  const Change changes[] = {
      {"hover on A",
       [&](auto&, CSize size) {
         move(size, {35, 65});
       }},
      {"hover on B",
       [&](auto&, CSize size) {
         move(size, {95, 65});
       }},
      {"click on B",
       [&](auto&, CSize size) {
         click(size, {95, 65});
       }},
      {"hover off",
       [&](auto&, CSize) {
         mouse.Move({790, 470});
       }},
      {"a long title",
       [](auto& p, CSize) { p.SetItemText(0, L"Basic characters, letters, digits and marks"); }},
      {"a CJK title", [](auto& p, CSize) { p.SetItemText(0, L"#\u57FA\u672C\u5B57\u7B26\u6269"); }},
      {"a long legend for Fn",
       [](auto& p, CSize) {
         p.SetItemDesc(175, L"Function key of the keyboard, held for the second layer");
       }},
      {"a long legend for an icon", [](auto& p, CSize) { p.SetItemDesc(501, L"Calculator app"); }},
      {"all folded", [](auto& p, CSize) { p.ResetKeyState(); }},
      {"the last group opened",
       [&](auto&, CSize size) {
         click(size, {20, 95});
       }},
      {"hover on Fn",
       [&](auto&, CSize size) {
         move(size, {395, 205});
       }},
      {"a CJK legend for Fn",
       [](auto& p, CSize) {
         p.SetItemDesc(175, L"\u529F\u80FD\u952E\u7B2C\u4E8C\u5C42\u952E\u76D8");
       }},
      {"hover on the calculator",
       [&](auto&, CSize size) {
         move(size, {95, 145});
       }},
      {"hover off again",
       [&](auto&, CSize) {
         mouse.Move({790, 470});
       }},
      {"the last group folded",
       [&](auto&, CSize size) {
         click(size, {20, 95});
       }},
  };
  const CSize sizes[] = {{735, 400}, {0, 400}, {1, 400}, {3, 400}, {8, 400},  {15, 400},
                         {735, 0},   {735, 1}, {735, 3}, {735, 8}, {735, 15}, {66, 400}};
  int setups = 0;
  for (const CSize size : sizes) {
    ReportProgress();
    const struct {
      const char* name;
      const wchar_t* file;
    } arrows[] = {{"no arrow", L""},
                  {"a small arrow", L"reach_arrow.png"},
                  {"an arrow larger than a header", L"reach_tall_arrow.png"}};
    const auto& arrow = arrows[setups++ % std::size(arrows)];
    KeyFuncCtrl& picker = *Make(size, arrow.file);
    const std::string setup = "grouped picker " + Describe(size) + " with " + arrow.name;
    ExpectFresh(setup);
    for (const Change& change : changes) {
      change.make(picker, size);
      picker.UpdateControl(1, 0);
      ExpectFresh(setup + ", " + change.name);
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
