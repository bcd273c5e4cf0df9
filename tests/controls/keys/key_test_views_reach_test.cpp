// A key of a keyboard under test draws only where its redraw reaches, at any size, with any legend
// and image, so that a partial render shows what a fresh one would.
#include <vok/keys/key_test_views.h>
#include <vok/panel.h>

#include "support/control_test.h"
#include "support/leak_checked_test.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 7;
constexpr int kFirst = 4, kKeys = 3;
constexpr int kPitch = 120;
constexpr CRect kControl(20, 30, 440, 250);
constexpr int kFrameMargin = 60, kFrameInset = 3;

class KeyboardTestReachTest : public ReachTest {
 protected:
  KeyboardTestReachTest() {
    WriteSkinStrip(L"reach_small.png", {6, 6}, {0xFF2060A0});
    // Larger than any key of the tables.
    WriteSkinStrip(L"reach_large.png", {80, 70}, {0xFFA02060});
  }

  /// Three keys of one size in a row, far enough apart that none draws over another; in a panel
  /// that lies under the whole keyboard, or straight in the window.
  KeyboardTestCtrl* Make(CSize key, const CString& legend, const CString& image, bool in_panel) {
    Remove();
    VControl* control = nullptr;
    if (in_panel) {
      panel = window.Add<VPanel>(kId + 1, CRect(10, 20, 450, 260));
      control = panel->CreateControl(L"KeyboardTestCtrl", kId, kControl, L"", 1, 1);
    } else {
      control =
          window.manager().CreateControl(&window, L"KeyboardTestCtrl", kId, kControl, L"", 1, 1);
    }
    keyboard = static_cast<KeyboardTestCtrl*>(control);
    keyboard->SetWidthAndHeight(340, 150);
    for (int i = 0; i < kKeys; ++i) {
      keyboard->AddKeyItem(legend, kFirst + i, image, CRect({20 + i * kPitch, 50}, key));
    }
    keyboard->UpdateControl(1, 0);
    window.Paint();
    return keyboard;
  }

  /// Keys of 16 px squared centred on the frame's four sides and four corners, the frame being 60
  /// px wider than the layout and 3 px inside the control at the top and bottom, both centred.
  KeyboardTestCtrl* MakeOverFrame(CRect rect, CSize layout, CSize corners_out) {
    Remove();
    keyboard = static_cast<KeyboardTestCtrl*>(
        window.manager().CreateControl(&window, L"KeyboardTestCtrl", kId, rect, L"", 1, 1));
    keyboard->SetWidthAndHeight(layout.cx, layout.cy);
    const CSize face = rect.Size();
    const bool centred = !rect.IsRectEmpty() && layout.cx != 0 && layout.cy != 0;
    // Until the layout has a size, it starts 6 px in, and the frame is still centred.
    const CPoint origin =
        centred ? CPoint((face.cx - layout.cx) / 2, (face.cy - layout.cy) / 2) : CPoint(6, 6);
    const int left = (face.cx - layout.cx - kFrameMargin) / 2;
    const int xs[] = {left, left + (layout.cx + kFrameMargin) / 2, left + layout.cx + kFrameMargin};
    const int ys[] = {kFrameInset, face.cy / 2, face.cy - kFrameInset};
    int code = kFirst;
    const auto add_key = [&](CPoint centre) {
      centre -= origin;
      keyboard->AddKeyItem(L"K", code++, L"", CRect(centre - CSize(8, 8), CSize(16, 16)));
    };
    for (const int x : xs) {
      for (const int y : ys) {
        if (x != xs[1] && y != ys[1]) {
          // Away from the middle of the face.
          add_key({x + (x < face.cx / 2 ? -corners_out.cx : corners_out.cx),
                   y + (y < face.cy / 2 ? -corners_out.cy : corners_out.cy)});
        } else if (x != xs[1] || y != ys[1]) {
          add_key({x, y});
        }
      }
    }
    keyboard->UpdateControl(1, 0);
    window.Paint();
    return keyboard;
  }

  void Remove() {
    if (panel) {
      window.manager().RemoveControl(panel);
    } else if (keyboard) {
      window.manager().RemoveControl(keyboard);
    }
    panel = nullptr;
    keyboard = nullptr;
    PumpMessages();
  }

  VPanel* panel = nullptr;
  KeyboardTestCtrl* keyboard = nullptr;
};

std::string Describe(CSize size) {
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

// What a host saw first: a narrow or flat key kept the corner mark of the state before.
TEST_F(KeyboardTestReachTest, ANarrowOrFlatKeyDropsTheCornerMarkOfAnEarlierState) {
  const CSize sizes[] = {{8, 40}, {3, 40}, {1, 40}, {50, 3}, {50, 1}, {8, 3}};
  for (const CSize size : sizes) {
    Make(size, L"K", L"", false);
    for (const int state : {1, 2, 0}) {
      keyboard->SetKeyState(kFirst, state);
      ExpectFresh("key " + Describe(size) + ", state " + std::to_string(state));
    }
  }
}

TEST_F(KeyboardTestReachTest, EveryStateOfAKeyOfAnySizeRendersAllThatItDrew) {
  const CSize sizes[] = {{50, 40}, {0, 40}, {1, 40}, {3, 40}, {8, 40},  {15, 40},
                         {50, 0},  {50, 1}, {50, 3}, {50, 8}, {50, 15}, {0, 0}};
  const struct {
    const char* name;
    const wchar_t* legend;
    const wchar_t* image;
  } faces[] = {
      {"a short legend", L"Esc", L""},
      {"a long legend", L"Caps Lock Scroll Lock Num Lock", L""},
      {"a long CJK legend", L"\u4E2D\u6587\u952E\u76D8\u5927\u5199\u9501\u5B9A", L""},
      {"a small image", L"Esc", L"reach_small.png"},
      {"an image larger than the key", L"Esc", L"reach_large.png"},
  };
  int setups = 0;
  for (const CSize size : sizes) {
    for (const auto& face : faces) {
      ReportProgress();
      const bool in_panel = setups++ % 2 == 1;
      Make(size, face.legend, face.image, in_panel);
      const std::string setup =
          "keys " + Describe(size) + " with " + face.name + (in_panel ? ", in a panel" : "");
      ExpectFresh(setup);
      // The middle key is only a neighbour.
      for (const int i : {0, kKeys - 1}) {
        for (const int state : {1, 2, 0, 2, 1, 3, 0}) {
          keyboard->SetKeyState(kFirst + i, state);
          ExpectFresh(setup + ", key " + std::to_string(i) + " state " + std::to_string(state));
        }
        keyboard->SetKeyState(kFirst + i, 2);
      }
      keyboard->ResetKeyState();
      ExpectFresh(setup + ", reset");
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

// The frame belongs to no key, and is drawn again wherever a key that changes lies over its line,
// also when the layout is wider or narrower than the control, inverted, or as thin as the line. The
// lines of an inverted frame run on past its corners.
TEST_F(KeyboardTestReachTest, AKeyOverTheFrameLeavesTheFrameAsAFreshRenderDrawsIt) {
  const struct {
    const char* name;
    CRect control;
    CSize layout;
    CSize corners_out = {};  // How far the keys at the corners lie out from them.
  } cases[] = {
      {"an ordinary layout", kControl, {340, 150}},
      {"a layout wider than the control", kControl, {500, 150}},
      {"an inverted layout", kControl, {-300, 150}},
      {"a layout inverted both ways", kControl, {-300, -150}},
      {"an inverted layout wider than the control", kControl, {-520, 150}},
      {"an inverted layout as wide as the control, keys below and above its corners",
       kControl,
       {-400, 150},
       {0, 11}},
      {"an inverted frame in a flat control, keys beside its corners",
       CRect(CPoint(20, 30), CSize(420, 3)),
       {-300, 150},
       {11, 0}},
      {"a frame of no width", kControl, {-60, 150}},
      {"a frame 1 px wide", kControl, {-59, 150}},
      {"a frame 3 px wide", kControl, {-57, 150}},
      {"a frame inverted by 3 px", kControl, {-63, 150}},
      {"a layout of no size", kControl, {0, 0}},
      {"a layout 1 px squared", kControl, {1, 1}},
      {"a layout 3 px squared", kControl, {3, 3}},
      {"a frame of no height", CRect(CPoint(20, 30), CSize(420, 6)), {340, 150}},
      {"a frame 1 px high", CRect(CPoint(20, 30), CSize(420, 7)), {340, 150}},
      {"a frame 3 px high", CRect(CPoint(20, 30), CSize(420, 9)), {340, 150}},
      {"a frame inverted in height", CRect(CPoint(20, 30), CSize(420, 3)), {340, 150}},
      {"an inverted frame in a flat control", CRect(CPoint(20, 30), CSize(420, 3)), {-300, 150}},
  };
  for (const auto& c : cases) {
    ReportProgress();
    MakeOverFrame(c.control, c.layout, c.corners_out);
    ExpectFresh(std::string(c.name) + ", first paint");
    for (int code = kFirst; code < kFirst + 8; ++code) {
      for (const int state : {1, 2, 0}) {
        keyboard->SetKeyState(code, state);
        ExpectFresh(std::string(c.name) + ", key " + std::to_string(code - kFirst) + " state " +
                    std::to_string(state));
      }
    }
  }
  EXPECT_GT(audit.audited(), 0);
}

}  // namespace
}  // namespace Vok::test
