// A key draws only where its redraw reaches, at any size and in any mode, so that a partial render
// shows what a fresh one would.
#include <vok/keys/keyboard_ctrl.h>

#include <functional>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr int kFirst = 4, kKeys = 3;
// A key with this code gets its second row only when it is taller than 50 pixels, so the sizes of
// height 60 below have it and the short ones do not.
constexpr int kEnter = 0x28;

/// Three keys of one size in a row, far enough apart that none draws over another.
class KeyboardReachTest : public ReachTest {
 protected:
  KeyboardReachTest() {
    // At 40 x 40 the images are wider than the keys that get them, which are 1, 3 and 15 pixels
    // wide, so an uncut image would spill over the edges.
    WriteSkinStrip(L"reach_icon.png", {40, 40}, {0xFF2060A0});
    WriteSkinStrip(L"reach_badges.png", {40, 40}, std::vector<Gdiplus::ARGB>(6, 0xFFA02060));
  }

  // Replaces the control with a new one instead of resizing it, so no key state from an earlier
  // size or mode carries over. The next call removes this control, and a pointer kept from before
  // goes stale.
  KeyboardCtrl* Make(int mode, bool frame_select, CSize key, const CString& legend, bool images,
                     Gdiplus::FontStyle style = Gdiplus::FontStyleRegular) {
    if (keyboard) {
      window.manager().RemoveControl(keyboard);
      PumpMessages();
    }
    keyboard = static_cast<KeyboardCtrl*>(window.manager().CreateControl(
        &window, L"KeyboardCtrl", kId, {20, 30, 420, 230}, L"", 1, 1));
    keyboard->SetWidthAndHeight(360, 180);
    keyboard->SetFontStyle(style);
    if (images) {
      keyboard->SetKeyState1Image(L"reach_badges.png");
    }
    for (int i = 0; i < kKeys; ++i) {
      // The last is a tall Enter, which has a second row to its left.
      const int code = i == kKeys - 1 ? kEnter : kFirst + i;
      keyboard->AddKeyItem(legend, legend, code, CRect({40 + i * 110, 40}, key),
                           images ? L"reach_icon.png" : L"", RGB(40, 120, 200));
    }
    keyboard->SetKeyboardCtrlMode(mode);
    keyboard->EnableFrameSelect(frame_select);
    // The first paint comes after all settings, so later partial renders start from a finished
    // picture.
    window.Paint();
    return keyboard;
  }

  static int Code(int i) { return i == kKeys - 1 ? kEnter : kFirst + i; }
  static CPoint On(int i, CSize key) {
    // The layout starts at (40, 40) in the window and the first key 40 pixels further in, hence
    // 80. A negative size puts the point left of or above that corner: the first key at -200 x 50
    // has its middle at (-20, 105).
    return CPoint(80 + i * 110, 80) + CPoint(key.cx / 2, key.cy / 2);
  }

  KeyboardCtrl* keyboard = nullptr;
};

struct Mode {
  int mode;
  bool frame_select;
};

void PrintTo(const Mode& mode, std::ostream* out) {
  *out << mode.mode << (mode.frame_select ? " with frame select" : "");
}

class KeyboardModeReachTest : public KeyboardReachTest, public testing::WithParamInterface<Mode> {};

// The light mode is listed twice because frame select changes what it draws.
INSTANTIATE_TEST_SUITE_P(, KeyboardModeReachTest,
                         testing::Values(Mode{KB_MODE_NONE, false}, Mode{KB_MODE_CUSTOM, false},
                                         Mode{KB_MODE_ADVKEY, false}, Mode{KB_MODE_LIGHT, false},
                                         Mode{KB_MODE_LIGHT, true}, Mode{KB_MODE_USERLIGHT, false},
                                         Mode{KB_MODE_PERF, false},
                                         Mode{KB_MODE_PERFCHECK, false}));

// Each change is compared right after it is made, on top of the ones before it, so a failure names
// the step that left stale pixels. With 17 sizes, two rounds, two keys and seven changes that
// makes 476 comparisons for a mode, besides those after a hover.
TEST_P(KeyboardModeReachTest, EveryChangeOfAKeyOfAnySizeRendersAllThatItDrew) {
  const int mode = GetParam().mode;
  const bool frame_select = GetParam().frame_select;
  // A failure reports a change by its index in this array, counted from 0, so inserting one shifts
  // the numbers.
  const std::function<void(KeyboardCtrl&, int code, int round)> changes[] = {
      [](KeyboardCtrl& k, int code, int round) { k.SetKeyCheck(code, round & 1); },
      [](KeyboardCtrl& k, int code, int round) { k.SetKeyColor(code, RGB(round * 60, 30, 90)); },
      [](KeyboardCtrl& k, int code, int round) {
        // Round 1 sets the shorter Latin text and round 2 a longer mixed one, so the two cover
        // different areas.
        k.SetKeyDesc(code, round & 1 ? L"Caps Lock" : L"\u4E2D\u6587\u952E\u76D8 Scroll Lock");
      },
      [](KeyboardCtrl& k, int code, int round) {
        k.SetKeyPerfInfo(code, round % 4, 1 + (round & 1), 100 + round * 50, 3, 5, round * 40,
                         round * 30, round & 1);
      },
      [](KeyboardCtrl& k, int code, int round) {
        k.SetKeyCalibration(code, round * 90, round * 120, round * 70, round * 4000);
      },
      [](KeyboardCtrl& k, int code, int round) { k.SetKeyActuation(code, round * 120); },
      [](KeyboardCtrl& k, int code, int round) {
        k.SetKeyItemInfo(code, L"Fn", round & 1 ? kFirstAdvancedKeyType : 0, L"");
      },
  };
  // A host may give a key inverted, its right edge left of its left one or its bottom above its
  // top, and its texts are laid out all the same. Italic legends lean out of the lines they are
  // measured by: the k of a wrapped "Scroll Lock" does.
  constexpr Gdiplus::FontStyle kRegular = Gdiplus::FontStyleRegular;
  const struct {
    CSize size;
    Gdiplus::FontStyle style = kRegular;
    const wchar_t* legend = L"Caps Lock";
  } keys[] = {{{50, 60}},
              {{0, 60}},
              {{1, 60}},
              {{3, 60}},
              {{8, 60}},
              {{15, 60}},
              {{50, 0}},
              {{50, 1}},
              {{50, 3}},
              {{50, 8}},
              {{50, 15}},
              {{0, 0}},
              {{-200, 50}},
              {{50, -60}},
              {{-50, -60}},
              {{22, 60}, Gdiplus::FontStyleItalic, L"Scroll Lock"},
              {{-200, 50}, Gdiplus::FontStyleBoldItalic}};
  {
    for (const auto& [size, style, legend] : keys) {
      ReportProgress();
      // True for the widths 1, 3 and 15; the other widths in the table are even.
      const bool icon = size.cx % 2 == 1;
      Make(mode, frame_select, size, legend, icon, style);
      const std::string setup = "mode " + std::to_string(mode) + (frame_select ? " framed" : "") +
                                ", keys " + std::to_string(size.cx) + " x " +
                                std::to_string(size.cy) + " in style " + std::to_string(style) +
                                (icon ? " with an icon and badges" : "");
      // The flags taken from round & 1 are set in round 1 and cleared in round 2, so the
      // comparison covers a mark that appears as well as one that goes away.
      for (int round = 1; round <= 2; ++round) {
        // The middle key is only a neighbour.
        for (const int i : {0, kKeys - 1}) {
          mouse.Move(On(i, size));
          ExpectFresh(setup + ", hovering key " + std::to_string(i));
          for (size_t change = 0; change < std::size(changes); ++change) {
            changes[change](*keyboard, Code(i), round);
            keyboard->UpdateControl(1, 0);  // Some setters leave the repaint to the host.
            ExpectFresh(setup + ", change " + std::to_string(change) + " of key " +
                        std::to_string(i) + " in round " + std::to_string(round));
          }
        }
      }
    }
  }
  // Guards against a pass in which no render was audited at all.
  EXPECT_GT(audit.audited(), 0);
}

TEST_F(KeyboardReachTest, TheNarrowAndEmptyKeysFirstFoundRenderAllThatTheyDrew) {
  using Change = std::function<void(KeyboardCtrl&, int code, int step)>;
  const Change switch_type = [](KeyboardCtrl& k, int code, int step) {
    k.SetKeyPerfInfo(code, step == 0 ? 1 : 3, 0, 200, 3, 5, 0, 0, 0);
  };
  const Change check = [](KeyboardCtrl& k, int code, int step) { k.SetKeyCheck(code, step == 0); };
  const Change colour = [](KeyboardCtrl& k, int code, int step) {
    k.SetKeyColor(code, step == 0 ? RGB(200, 40, 40) : RGB(40, 200, 40));
  };
  // The long legend comes first, so the short one after it has to wipe whatever hung over the
  // edges of the key.
  const Change legend = [](KeyboardCtrl& k, int code, int step) {
    k.SetKeyDesc(code, step == 0 ? L"Scroll Lock" : L"Fn");
  };
  const Change calibration = [](KeyboardCtrl& k, int code, int step) {
    k.SetKeyCalibration(code, 100 + step * 100, 255 * step, 300, 0x3000 + step);
  };
  const struct {
    const char* name;
    int mode;
    bool frame_select;
    CSize key;
    Change change;  // Null hovers the key and then leaves it.
  } cases[] = {
      {"a switch mark over a narrow key", KB_MODE_PERF, false, {15, 60}, switch_type},
      {"a corner mark on a narrow hovered key", KB_MODE_CUSTOM, false, {8, 60}, nullptr},
      {"a corner mark on a narrow checked key", KB_MODE_CUSTOM, false, {8, 60}, check},
      {"a lit corner mark on a narrow checked key", KB_MODE_LIGHT, true, {12, 60}, check},
      {"a lit corner mark on a narrow hovered key", KB_MODE_LIGHT, true, {13, 60}, nullptr},
      {"the rounded fill of a narrow key", KB_MODE_NONE, false, {3, 60}, colour},
      {"the legend of a key without width", KB_MODE_NONE, false, {0, 60}, legend},
      {"the readings of a key without width", KB_MODE_PERFCHECK, false, {0, 60}, calibration},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.mode, c.frame_select, c.key, L"Caps Lock", false);
    // This point is outside the control, which starts at (20, 30), so the key begins without
    // hover.
    mouse.Move({10, 10});
    const Screenshot before = window.Capture();
    for (int step = 0; step < 2; ++step) {
      if (c.change) {
        c.change(*keyboard, Code(0), step);
      } else {
        // For the key of 8 x 60 the first step goes to (84, 110), and the second leaves the
        // control again.
        mouse.Move(step == 0 ? On(0, c.key) : CPoint(10, 10));
      }
      keyboard->UpdateControl(1, 0);
      if (step == 0) {
        // A case whose change draws nothing would prove nothing, so the first step has to differ
        // from the picture taken before it.
        EXPECT_FALSE(window.CaptureFresh().Difference(before).IsRectEmpty())
            << c.name << ": no change shows";
      }
      ExpectFresh(std::string(c.name) + ", step " + std::to_string(step));
    }
  }
}

/// A board of 30 keys in three rows, in the assignment view.
class KeyboardMoveTest : public ReachTest {
 protected:
  static constexpr int kKeysOnBoard = 30;
  static constexpr CSize kKey{30, 30};

  KeyboardMoveTest() {
    keyboard->SetWidthAndHeight(360, 180);
    for (int i = 0; i < kKeysOnBoard; ++i) {
      const CString name(static_cast<wchar_t>(L'A' + i % 26));
      keyboard->AddKeyItem(name, name, kFirst + i, Place(i), L"", RGB(40, 120, 200));
    }
    keyboard->SetKeyboardCtrlMode(KB_MODE_CUSTOM);
    mouse.Move({5, 5});
    window.Paint();
  }

  // Steps of 35 and 45 leave gaps of 5 pixels between the keys of a row and 15 between rows. Key
  // 29, the last, lands at (319, 94) in the layout.
  static CRect Place(int i) { return {CPoint(4 + i % 10 * 35, 4 + i / 10 * 45), kKey}; }

  // Writes the rectangle in place under the control's lock and asks for no repaint, so the caller
  // has to follow with UpdateControl.
  void Move(int i, const CRect& rect) {
    keyboard->EnterCriSec();
    keyboard->GetKeyItems().at(i)->rect = rect;
    keyboard->LeaveCriSec();
  }
  void CheckAll(std::initializer_list<int> keys, bool checked) {
    for (const int i : keys) {
      keyboard->SetKeyCheck(kFirst + i, checked);
    }
  }

  KeyboardCtrl* keyboard = static_cast<KeyboardCtrl*>(
      window.manager().CreateControl(&window, L"KeyboardCtrl", kId, {20, 30, 420, 230}, L"", 1, 1));
};

TEST_F(KeyboardMoveTest, KeysThatGoBackWhileAnotherMovesAcrossThemRenderAllThatTheyDrew) {
  // This is (319, 134), a free place below the last row, so on its way from the opposite corner
  // the first key passes over the whole board.
  const CRect far_side = Place(kKeysOnBoard - 1) + CPoint(0, 40);
  for (int round = 0; round < 4; ++round) {
    const std::string name = "round " + std::to_string(round);
    // Checked and painted, then all let go at once while the first key crosses the board.
    CheckAll({1, 2, 3, 11, 12, 23}, true);
    keyboard->UpdateControl(1, 0);
    ExpectFresh(name + ", checked");
    // The cleared checks and the move share one update, so a single render has to cover the keys
    // that lose their marks and both the old and the new place of key 0.
    CheckAll({1, 2, 3, 11, 12, 23}, false);
    // Even rounds send the key out and odd ones bring it home, so four rounds make the trip twice.
    Move(0, round % 2 ? Place(0) : far_side);
    keyboard->UpdateControl(1, 0);
    ExpectFresh(name + ", let go while the first key moved");

    // One key goes back while its neighbour moves past it, and back again.
    keyboard->SetKeyCheck(kFirst + 5, true);
    keyboard->UpdateControl(1, 0);
    ExpectFresh(name + ", one checked");
    keyboard->SetKeyCheck(kFirst + 5, false);
    // Key 4 goes from x 144 to 229, past key 5 at 179 and partly onto key 6, which spans 214 to
    // 244, so the redraw also has to cope with overlapping keys.
    Move(4, round % 2 ? Place(4) : Place(6) + CPoint(kKey.cx / 2, 0));
    keyboard->UpdateControl(1, 0);
    ExpectFresh(name + ", let go while its neighbour moved past it");
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
