// What a panel draws of its children past its own edges: the overhang. Hosts lay panels out and a
// panel never moves its children, so children past a panel's edges are what moving or shrinking it
// ordinarily leaves. Whatever lies over the overhang, beneath it or in it must come out as a fresh
// rendering of the whole window draws it, after any act of the host.
#include <vok/basic/progress.h>
#include <vok/basic/text.h>
#include <vok/detail/item_picture.h>
#include <vok/device/profile_list.h>
#include <vok/keys/keyboard_ctrl.h>
#include <vok/manager.h>
#include <vok/panel.h>
#include <vok/text/list_box.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "support/control_test.h"
#include "support/printers.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kHalfRed = 0x80FF0000;
constexpr COLORREF kKeyColor = RGB(0, 0, 255);

/// Where and how much a window's pixels differ from a fresh rendering's.
struct Wrong {
  bool operator==(const Wrong&) const = default;

  CRect area;
  int pixels = 0;
};

void PrintTo(const Wrong& wrong, std::ostream* out) {
  *out << wrong.pixels << " px wrong in " << testing::PrintToString(wrong.area);
}

Wrong Compare(const Screenshot& shown, const Screenshot& fresh) {
  Wrong wrong{shown.Difference(fresh)};
  for (int y = wrong.area.top; y < wrong.area.bottom; ++y) {
    for (int x = wrong.area.left; x < wrong.area.right; ++x) {
      wrong.pixels += shown.At({x, y}) != fresh.At({x, y});
    }
  }
  return wrong;
}

/// A keyboard whose layout fills it with a grid of keys.
void FillWithKeys(KeyboardCtrl& keyboard, COLORREF color, CSize pitch = {46, 46}) {
  const CSize size = keyboard.GetRect().Size();
  keyboard.SetWidthAndHeight(size.cx, size.cy);
  int code = 4;
  for (int y = 0; y + pitch.cy <= size.cy; y += pitch.cy) {
    for (int x = 0; x + pitch.cx <= size.cx; x += pitch.cx) {
      keyboard.AddKeyItem(L"K", L"K", code++, CRect({x, y}, pitch - CSize(6, 6)), L"", color);
    }
  }
}

using Setting = std::tuple<WindowKind, bool>;

std::string SettingName(const testing::TestParamInfo<Setting>& info) {
  const auto& [kind, partial] = info.param;
  return std::string(kind == kPlain ? "Plain" : "Layered") + (partial ? "Partial" : "Whole");
}

/// On both kinds of window, with the partial renders of items on and off.
class OverhangTest : public ControlTest, public testing::WithParamInterface<Setting> {
 protected:
  OverhangTest() : ControlTest(std::get<0>(GetParam())) {
    detail::ItemPicture::EnablePartial(partial());
  }
  ~OverhangTest() override { detail::ItemPicture::EnablePartial(true); }

  bool partial() const { return std::get<1>(GetParam()); }

  /// Paints what the last act invalidated, and compares that with a fresh rendering; then repaints
  /// the whole window, as the system asks when it is uncovered, and compares that too.
  void ExpectFresh(const std::string& step) {
    const Screenshot shown = window.Capture();
    window.manager().Invalidate();
    const Screenshot repainted = window.Capture();
    const Screenshot fresh = CaptureFresh();
    EXPECT_EQ(Compare(shown, fresh), Wrong()) << step;
    EXPECT_EQ(Compare(repainted, fresh), Wrong()) << step << ", after a whole repaint";
  }

  /// Renders every control anew, and goes on with partial renders on or off.
  Screenshot CaptureFresh() {
    Screenshot fresh = window.CaptureFresh();
    detail::ItemPicture::EnablePartial(partial());
    return fresh;
  }

  /// A panel that does not scroll, at the window's level or in another panel.
  VPanel* AddPanel(VControl* parent, UINT id, CRect rect) {
    VPanel* panel = parent ? AddTo<VPanel>(*parent, id, rect, 1) : window.Add<VPanel>(id, rect, 1);
    panel->SetEnableScroll(0);
    return panel;
  }

  void Remove(VControl* parent, VControl* control) {
    parent ? void(parent->RemoveControl(control)) : window.manager().RemoveControl(control);
  }
};

INSTANTIATE_TEST_SUITE_P(, OverhangTest, testing::Combine(kBothWindowKinds, testing::Bool()),
                         SettingName);

// A panel of the window, or one in another, holds a keyboard wider than itself. A window-level
// bar beneath the overhang was made before the panels, and a window-level control over it after.
struct OverhangScene {
  VProgress* beneath = nullptr;
  VPanel* outer = nullptr;
  VPanel* inner = nullptr;
  KeyboardCtrl* keyboard = nullptr;
  VControl* over = nullptr;
};

enum OverKind { kOverText, kOverKeyboard, kOverGlass };

constexpr const char* kOverNames[] = {"a label", "a one-key keyboard", "a translucent picture"};

constexpr CRect kOuterRect{200, 20, 420, 380}, kInnerRect{210, 30, 410, 370};
constexpr CRect kKeyboardRect{220, 40, 680, 240};
constexpr CRect kBeneathRect{450, 100, 690, 200}, kOverRect{500, 60, 640, 130};

class OverhangSceneTest : public OverhangTest {
 protected:
  OverhangScene Build(int depth, OverKind over_kind = kOverText) {
    window.manager().ClearControls();
    OverhangScene scene;
    scene.beneath = window.Add<VProgress>(10, kBeneathRect);
    scene.beneath->SetProgress(30);
    scene.outer = AddPanel(nullptr, 20, kOuterRect);
    VPanel* holder = scene.outer;
    if (depth > 1) {
      holder = scene.inner = AddPanel(scene.outer, 21, kInnerRect);
    }
    scene.keyboard = AddTo<KeyboardCtrl>(*holder, 22, kKeyboardRect, 1);
    FillWithKeys(*scene.keyboard, kKeyColor);
    switch (over_kind) {
      case kOverText:
        scene.over = window.Add<VText>(30, kOverRect, L"Over the keys", 1);
        break;
      case kOverKeyboard: {
        auto* key = window.Add<KeyboardCtrl>(30, kOverRect);
        key->SetWidthAndHeight(kOverRect.Width(), kOverRect.Height());
        key->AddKeyItem(L"Q", L"Q", 4, {10, 10, 60, 60}, L"", RGB(0, 160, 0));
        scene.over = key;
        break;
      }
      case kOverGlass: {
        auto* glass = window.Add<Probe>(30, kOverRect);
        glass->SetColor(kHalfRed);
        scene.over = glass;
        break;
      }
    }
    window.manager().Invalidate();
    ExpectFresh("the first paint");
    return scene;
  }
};

INSTANTIATE_TEST_SUITE_P(, OverhangSceneTest, testing::Combine(kBothWindowKinds, testing::Bool()),
                         SettingName);

// The control over the overhang holds a picture of the keys beneath it, which must go with them,
// and come back with them.
TEST_P(OverhangSceneTest, ControlOverTheOverhangForgetsItWhenAPanelGoes) {
  enum Target { kPanel, kInner, kOuter };
  constexpr struct {
    int depth;
    Target target;
    const char* name;
  } kTargets[] = {
      {1, kPanel, "the panel"}, {2, kInner, "the inner panel"}, {2, kOuter, "the outer panel"}};
  for (const OverKind over_kind : {kOverText, kOverKeyboard, kOverGlass}) {
    for (const auto& target : kTargets) {
      // A panel that scrolls draws none of its children; the host turns it on, then places the
      // panel again, which is when it measures them.
      enum Act { kHide, kRemove, kScroll };
      constexpr const char* kActNames[] = {" hidden", " removed", " scrolling"};
      for (const Act act : {kHide, kRemove, kScroll}) {
        SCOPED_TRACE(testing::Message() << kOverNames[over_kind] << " over the keys, "
                                        << target.name << kActNames[act]);
        const OverhangScene scene = Build(target.depth, over_kind);
        VControl* parent = target.target == kInner ? scene.outer : nullptr;
        VPanel* panel = target.target == kInner ? scene.inner : scene.outer;
        const auto scroll = [&](int on) {
          panel->SetEnableScroll(on);
          panel->SetRect(panel->GetRect());
        };
        switch (act) {
          case kHide:
            panel->SetVisible(0);
            break;
          case kRemove:
            Remove(parent, panel);
            break;
          case kScroll:
            scroll(0);  // Measures the children, which the panel has not done since they came.
            ExpectFresh("placed again");
            scroll(1);
            break;
        }
        ExpectFresh("after the act");
        if (act != kRemove) {
          act == kHide ? panel->SetVisible(1) : scroll(0);
          ExpectFresh("back again");
        }
      }
    }
  }
}

// A change beneath the overhang or over it repaints that place, where the panel draws its child
// although the panel's own rectangle lies elsewhere.
TEST_P(OverhangSceneTest, ChangeBeneathOrOverTheOverhangDrawsItAgain) {
  const struct {
    const char* name;
    std::function<void(const OverhangScene&)> act;
  } kActs[] = {
      {"the bar beneath advanced", [](const OverhangScene& s) { s.beneath->SetProgress(90); }},
      {"the bar beneath moved down",
       [](const OverhangScene& s) { s.beneath->SetRect(kBeneathRect + CPoint(0, 20)); }},
      {"the bar beneath hidden", [](const OverhangScene& s) { s.beneath->SetVisible(0); }},
      {"the label over it moved down",
       [](const OverhangScene& s) { s.over->SetRect(kOverRect + CPoint(0, 20)); }},
      {"the label over it hidden", [](const OverhangScene& s) { s.over->SetVisible(0); }},
  };
  for (const int depth : {1, 2}) {
    for (const auto& [name, act] : kActs) {
      SCOPED_TRACE(testing::Message() << name << ", " << depth << " panels deep");
      act(Build(depth));
      ExpectFresh("after the act");
    }
  }
}

// The control lies wholly outside its own panel, p2, which lies in p1; none of them scrolls. When
// p1 moves over the control and its vertical bar shows up beneath it, the control's picture holds
// the old backdrop without the bar.
TEST_P(OverhangTest, PanelMovedUnderAChildOfItsInnerPanelRendersIt) {
  const struct {
    const char* name;
    std::function<VControl*(VPanel&, CRect)> add;
  } kKinds[] = {
      {"VListBox",
       [](VPanel& panel, CRect rect) {
         auto* list = AddTo<VListBox>(panel, 30, rect, 1);
         for (int i = 0; i < 6; ++i) {
           list->AddString(L"A row");
         }
         return list;
       }},
      {"ProfileList",
       [](VPanel& panel, CRect rect) {
         auto* list = AddTo<ProfileList>(panel, 30, rect, 1, 1);
         for (int i = 0; i < 6; ++i) {
           list->AddItem(L"A profile", i, L"");
         }
         return list;
       }},
      {"KeyboardCtrl",
       [](VPanel& panel, CRect rect) {
         auto* keyboard = AddTo<KeyboardCtrl>(panel, 30, rect, 1);
         FillWithKeys(*keyboard, kKeyColor);
         return keyboard;
       }},
  };
  for (const auto& [name, add] : kKinds) {
    SCOPED_TRACE(name);
    window.manager().ClearControls();
    VPanel* p1 = AddPanel(nullptr, 20, {151, 161, 254, 305});
    VPanel* p2 = AddPanel(p1, 21, {162, 195, 213, 302});
    add(*p2, {226, 128, 326, 236});
    window.manager().Invalidate();
    ExpectFresh("the first paint");
    p1->SetRect({210, 108, 313, 252});
    EXPECT_TRUE(p1->GetScrollVertical()->IsVisible());
    ExpectFresh("p1 moved over the control");
  }
}

// A window-level keyboard that the host turned inside out draws nothing, yet each of its repaint
// requests invalidates the band between its top and bottom, since the system orders the edges of
// what it invalidates. Where that band crosses a child that a panel in a panel draws past both
// their edges, the child must be drawn there again.
TEST_P(OverhangTest, InvertedControlRepaintsTheOverhangItsRequestCrosses) {
  constexpr CRect kInverted{-38, 250, 492, 246}, kChild{216, 244, 421, 267};
  const struct {
    const char* name;
    CRect outer;
    bool keyboard;
  } kScenes[] = {
      {"a keyboard below both panels", {200, 150, 440, 240}, true},
      {"a keyboard below the inner panel, in the outer one", {200, 200, 440, 300}, true},
      {"a picture below both panels", {200, 150, 440, 240}, false},
  };
  for (const auto& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    window.manager().ClearControls();
    VPanel* outer = AddPanel(nullptr, 20, scene.outer);
    VPanel* inner = AddPanel(outer, 21, {210, 160, 430, 235});
    if (scene.keyboard) {
      FillWithKeys(*AddTo<KeyboardCtrl>(*inner, 22, kChild, 1), kKeyColor, {20, 20});
    } else {
      AddTo<Probe>(*inner, 22, kChild)->SetColor(kHalfRed);
    }
    window.manager().Invalidate();
    const Screenshot without = CaptureFresh();
    auto* keyboard = window.Add<KeyboardCtrl>(30, {0, 0, 100, 100});
    FillWithKeys(*keyboard, RGB(0, 160, 0));
    keyboard->SetRect(kInverted);
    EXPECT_EQ(Compare(CaptureFresh(), without), Wrong()) << "it draws nothing";
    for (int key = 0; key < 2; ++key) {
      keyboard->SetKeyColor(4 + key, RGB(200, 0, 0));
      keyboard->UpdateControl(1, 0);
      ExpectFresh("a key changed");
    }
  }
}

// A window-level keyboard over a panel that reaches thousands of pixels past every edge of the
// window, and draws its children or, once it scrolls, none of them. Each hover must show at once.
TEST_P(OverhangTest, KeyboardOverAPanelFarLargerThanTheWindowShowsEachHover) {
  constexpr CRect kHuge{-2590, -2582, 2538, 2683}, kKeyboard{80, 80, 280, 160};
  const struct {
    const char* name;
    std::vector<CRect> children;
    bool bar;
  } kScenes[] = {
      {"no children", {}, false},
      {"a child beneath the keys", {{100, 100, 300, 200}}, false},
      {"a child past the panel's corner", {{2500, 2600, 2700, 2800}}, true},
  };
  // Within a key, to another, off the keys, out of the window, and back onto a key.
  constexpr CPoint kPath[] = {{90, 90},   {92, 93}, {140, 90}, {240, 130},
                              {300, 300}, {-1, -1}, {90, 130}};
  for (const auto& scene : kScenes) {
    for (const int scrolling : {0, 1}) {
      SCOPED_TRACE(testing::Message() << scene.name << (scrolling ? ", scrolling" : ""));
      window.manager().ClearControls();
      VPanel* panel = AddPanel(nullptr, 20, kHuge);
      for (const CRect& child : scene.children) {
        Probe::AddTo(*panel, 21, child)->SetColor(kHalfRed);
      }
      panel->SetRect(kHuge);
      auto* keyboard = window.Add<KeyboardCtrl>(30, kKeyboard);
      keyboard->SetKeyboardCtrlMode(KB_MODE_CUSTOM);
      FillWithKeys(*keyboard, kKeyColor, {50, 40});
      window.manager().Invalidate();
      ExpectFresh("the first paint");
      panel->SetEnableScroll(scrolling);
      panel->SetRect(kHuge);
      EXPECT_EQ(panel->GetScrollVertical()->IsVisible(), scene.bar);
      ExpectFresh("placed again");
      for (const CPoint point : kPath) {
        point == CPoint(-1, -1) ? mouse.Leave() : mouse.Move(point);
        ExpectFresh("the pointer at " + testing::PrintToString(point));
      }
    }
  }
}

}  // namespace
}  // namespace Vok::test
