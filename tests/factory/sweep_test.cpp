// What every control class must survive. A crash, a use of freed memory or a hang ends the test
// program, and with that fails the test.
//
// VOK_SWEEP_EVENTS sets the number of random events for each class, and VOK_SWEEP_SEED their seed.
#include <vok/manager.h>
#include <vok/panel.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "factory/catalog.h"
#include "support/probe.h"
#include "support/reach_audit.h"

namespace Vok::test {
namespace {

constexpr UINT kId = 100;
constexpr CSize kWindowSize(300, 220);
constexpr CRect kOrdinary(10, 10, 250, 190);
constexpr CRect kShapes[] = {{20, 20, 20, 20}, {20, 20, 21, 21}, {90, 90, 20, 20}, kOrdinary};
// The ordinary rectangle turned inside out across one axis or both.
constexpr CRect kInverted[] = {{250, 10, 10, 190}, {10, 190, 250, 10}, {250, 190, 10, 10}};

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// A user and a host who do anything at all to one control.
class Monkey {
 public:
  /// `place` may move the control into a panel before it is filled.
  Monkey(TestWindow& window, const ControlKind& kind, unsigned seed,
         const std::function<void(VControl&)>& place = {})
      : window_(window), kind_(kind), dice_(seed), mouse_(window.hwnd()) {
    control_ = kind.add(window, kId, kOrdinary);
    if (place) {
      place(*control_.get());
    }
    kind.fill(*control_.get(), dice_);
    // Drags run a loop of their own on the real pointer, and have their own tests.
    control_->SetDragDrop(0);
    control_->SetRunTimer(1);
    control_->AddVTimer();
    window.on_message = [](UINT message, WPARAM, LPARAM) {
      if (message == WM_ENTERIDLE) {
        EndMenu();
      }
    };
    window.Paint();
  }

  VControl* control() const { return control_.get(); }

  void ActAsUser() {
    constexpr UINT kKeys[] = {VK_SPACE, VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE, VK_TAB,
                              VK_LEFT,  VK_RIGHT,  VK_UP,     VK_DOWN, '7',       'A'};
    // An editor or a drop-down takes the keys, and some of the clicks.
    const HWND focus = GetFocus() ? GetFocus() : window_.hwnd();
    const CPoint point = SomePoint();
    // clang-format off
    switch (dice_.Below(16)) {
      case 0: mouse_.Press(point); break;
      case 1: mouse_.Release(point); break;
      case 2: case 3: case 4: mouse_.Click(point); break;
      case 5: mouse_.DoubleClick(point); break;
      case 6: mouse_.RightClick(point); break;
      case 7: mouse_.Wheel(point, dice_.Below(7) - 3); break;
      case 8: PressKey(focus, kKeys[dice_.Below(std::size(kKeys))]); break;
      case 9: TypeText(focus, L"9"); break;
      case 10: Mouse(focus).Click({point.x / 4, point.y / 4}); break;
      case 11: mouse_.Leave(); break;
      case 12: { const HeldKey held(VK_CONTROL); mouse_.Click(point); break; }
      default: mouse_.Move(point);
    }
    // clang-format on
  }

  /// Moves of items paint on the way, unless `may_paint` says that the host answers a
  /// notification, in the middle of the control's own handling of an event.
  void ActAsHost(bool may_paint = true) {
    // clang-format off
    switch (dice_.Below(14)) {
      case 0: control_->SetRect(SomeShape()); break;
      case 1: control_->SetVisible(!dice_.OneIn(4)); break;
      case 2: control_->SetEnabled(!dice_.OneIn(4)); break;
      case 3: window_.SetFocusControl(dice_.OneIn(2) ? control() : nullptr); break;
      case 4: window_.FireControlTimers(); break;
      case 5: DeleteObject(control_->GetDropBitmap()); break;
      case 6: case 7: MoveItems(may_paint); break;
      default: kind_.change(*control(), dice_);
    }
    // clang-format on
  }

  /// Moves or resizes items, some while other items go back to earlier looks.
  void MoveItems(bool may_paint = true) {
    kind_.move(*control(), dice_, [&] {
      if (may_paint && control_.get()) {
        control_->UpdateControl(1, 0);
        window_.Paint();
      }
    });
  }

  void Act() {
    dice_.OneIn(5) ? ActAsHost() : ActAsUser();
    if (dice_.OneIn(8)) {
      window_.Paint();
      PumpOnce();
    }
  }

  Dice& dice() { return dice_; }

 private:
  // An animation repaints without end, so the queue never runs dry.
  static void PumpOnce() {
    MSG message;
    for (int i = 0; i < 20 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
      DispatchMessageW(&message);
      if (message.message == WM_PAINT) {
        break;
      }
    }
  }

  CPoint SomePoint() {
    // Bars, icons and the first rows lie along the edges.
    const int x = dice_.OneIn(4) ? kOrdinary.right - dice_.Below(30) : dice_.Below(280) - 10;
    const int y = dice_.OneIn(4) ? kOrdinary.top + dice_.Below(40) : dice_.Below(220) - 10;
    return {x, y};
  }

  CRect SomeShape() {
    const CPoint corner = SomePoint();
    if (dice_.OneIn(6)) {
      return kInverted[dice_.Below(std::size(kInverted))];
    }
    return dice_.OneIn(3) ? kShapes[dice_.Below(std::size(kShapes))]
                          : CRect(kOrdinary.left, kOrdinary.top, corner.x, corner.y);
  }

  TestWindow& window_;
  const ControlKind& kind_;
  Dice dice_;
  Mouse mouse_;
  detail::WeakPtr<VControl> control_;
};

class SweepTest : public LeakCheckedTest, public testing::WithParamInterface<ControlKind> {
 protected:
  static void SetUpTestSuite() { WriteCatalogSkin(); }
  // A host may change the face of every control.
  ~SweepTest() override { Manager::SetFont(face_, font_size_); }

  const ControlKind& kind = GetParam();
  const unsigned seed = Setting("VOK_SWEEP_SEED", 1);

 private:
  const CString face_ = Manager::GetFontName();
  const int font_size_ = Manager::GetFontWidth();
};

INSTANTIATE_TEST_SUITE_P(, SweepTest, testing::ValuesIn(AllControlKinds()),
                         [](const auto& info) { return info.param.name; });

TEST_P(SweepTest, PaintsBareAtAnySize) {
  for (const WindowKind window_kind : {kPlain, kLayered}) {
    TestWindow window(window_kind, kWindowSize);
    ASSERT_EQ(window.manager().FindTempFont(nullptr), nullptr);
    const Screenshot empty = window.Capture();
    // The colour palette lays its parts out beyond a rectangle that is too small for them.
    const bool stays_inside = kind.name != "CColorPalette";
    for (const CRect& shape : kShapes) {
      VControl* control = kind.add(window, kId, shape);
      window.CaptureFresh();
      Mouse(window.hwnd()).Click(shape.TopLeft());
      for (const CRect& other : kShapes) {
        control->SetRect(other);
        window.Paint();
      }
      window.manager().RemoveControl(control);
      PumpMessages();
    }
    const Screenshot after = stays_inside ? window.Capture() : window.CaptureFresh();
    EXPECT_EQ(after.Difference(empty), CRect()) << "the control left a trace";
  }
}

TEST_P(SweepTest, SurvivesRandomEventsWithTheTickRunning) {
  const int events = Setting("VOK_SWEEP_EVENTS", 300);
  const DWORD ui_thread = GetCurrentThreadId();
  for (const WindowKind window_kind : {kPlain, kLayered}) {
    TestWindow window(window_kind, kWindowSize);
    Monkey monkey(window, kind, seed + window_kind);
    bool answering = false;
    window.on_notification = [&](const Notified&) {
      if (GetCurrentThreadId() == ui_thread && !answering && monkey.dice().OneIn(4)) {
        answering = true;
        monkey.ActAsHost(false);
        answering = false;
      }
    };
    window.SetVTimer(2);
    for (int event = 0; event < events / 2; ++event) {
      monkey.Act();
      if (event % 100 == 0) {
        ReportProgress();
        window.notifications();
        window.repaints();
      }
    }
    window.manager().KillVTimer();
    window.on_notification = nullptr;
    EXPECT_EQ(window.GetControl(kId), monkey.control());
  }
}

/// The classes that draw many items into one picture, and draw again only those that changed, and
/// the two editors of a few slots, which render the whole each time.
const std::vector<ControlKind>& ItemPictureKinds() {
  static const std::vector<ControlKind> kinds = [] {
    const std::set<std::string> names = {
        "CComboBoxList",    "CDeviceList", "ColorView",    "CRecordList",  "KeyboardCtrl",
        "KeyboardTestCtrl", "KeyDKSCtrl",  "KeyDKSCtrlEx", "KeyDKSList",   "KeyFuncControl",
        "KeyFuncControl2",  "KeyFuncCtrl", "KeyFuncType",  "KeyFuncValue", "KeyLayerCtrl",
        "KeyMenuFuncType",  "KeyMTCtrl",   "KeySOCDCtrl",  "KeyTypeTab",   "KeyValueList",
        "ProfileList",      "VListBox",    "VListBoxEx",
    };
    std::vector<ControlKind> found;
    std::ranges::copy_if(AllControlKinds(), std::back_inserter(found),
                         [&](const ControlKind& kind) { return names.contains(kind.name); });
    return found;
  }();
  return kinds;
}

using PartialPaintTest = SweepTest;

INSTANTIATE_TEST_SUITE_P(, PartialPaintTest, testing::ValuesIn(ItemPictureKinds()),
                         [](const auto& info) { return info.param.name; });

TEST_P(PartialPaintTest, ShowsWhatAFreshRenderWould) {
  const int events = Setting("VOK_PARTIAL_EVENTS", 240);
  // Each round starts from another set-up, and compares at random moments, so that a run of
  // partial renders sometimes follows a fresh one and sometimes many others.
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    const WindowKind window_kind = round % 2 ? kLayered : kPlain;
    TestWindow window(window_kind, kWindowSize);
    Monkey monkey(window, kind, seed + round);
    for (int event = 1; event <= events / kRounds; ++event) {
      if (monkey.dice().OneIn(4)) {
        monkey.ActAsHost();
        // Many setters leave the repaint to the host.
        if (VControl* control = monkey.control()) {
          control->UpdateControl(1, 0);
        }
      } else {
        monkey.ActAsUser();
      }
      if (monkey.control() && monkey.dice().OneIn(4)) {
        monkey.MoveItems();
        monkey.control()->UpdateControl(1, 0);
      }
      window.Paint();
      // A layered window draws an editor's caret itself, and moves it at the next blink, which
      // this test does not wait for.
      const bool caret_may_lag = window_kind == kLayered && GetFocus() != window.hwnd();
      if (!caret_may_lag && monkey.dice().OneIn(3)) {
        const Screenshot partial = window.Capture();
        ASSERT_EQ(window.CaptureFresh().Difference(partial), CRect())
            << (window_kind == kPlain ? "plain" : "layered") << ", round " << round
            << ", after event " << event;
      }
    }
  }
}

/// Panels that hold the control and are smaller than it, so that it reaches past their edges, with
/// the host's translucent controls beneath what it draws there and over it, and a host who moves,
/// resizes, hides, shows, removes and makes again the panels and those controls, and turns their
/// scrolling on and off.
class PanelScene {
 public:
  PanelScene(TestWindow& window, const ControlKind& kind, unsigned seed)
      : window_(window), kind_(kind), seed_(seed), dice_(seed) {
    beneath_ = MakeProbe(kBeneathId);
    MakePanels();
    over_ = MakeProbe(kOverId);
    // As the window first shows it.
    window.manager().Invalidate();
    window.Paint();
  }

  Monkey& monkey() { return *monkey_; }
  Dice& dice() { return dice_; }

  /// Where each part lies, for a failure message.
  std::string Describe() const {
    std::ostringstream out;
    const auto part = [&](const char* name, const VControl* control, bool panel = false) {
      out << name << ' ';
      if (!control) {
        out << "gone";
      } else {
        PrintTo(control->GetRect(), &out);
        out << (control->IsVisible() ? "" : " hidden");
        if (panel) {
          out << (static_cast<const VPanel*>(control)->GetEnableScroll() ? " scrolling" : "");
        }
      }
      out << "; ";
    };
    part("beneath", beneath_.get());
    part("outer", outer_.get(), true);
    part("inner", depth_ > 1 ? inner_.get() : nullptr, true);
    part("control", monkey_ ? monkey_->control() : nullptr);
    part("over", over_.get());
    return out.str();
  }

  /// Makes again what a removal took, once the event that removed it is over.
  void MakeGoneParts() {
    if (!outer_.get()) {
      MakePanels();
    } else if (depth_ > 1 && !inner_.get()) {
      MakeInnerPanel();
    }
    for (auto [probe, id] : {std::pair(&beneath_, kBeneathId), std::pair(&over_, kOverId)}) {
      if (!probe->get()) {
        *probe = MakeProbe(id);
      }
    }
  }

  /// Does one thing to a panel, or to a control beneath the overhang or over it.
  void ActAsHost() {
    VPanel* panel = dice_.OneIn(2) && inner_.get() ? inner_.get() : outer_.get();
    Probe* probe = dice_.OneIn(2) ? beneath_.get() : over_.get();
    const CRect rect = panel ? panel->GetRect() : CRect();
    // clang-format off
    switch (panel ? dice_.Below(10) : 6 + dice_.Below(4)) {
      case 0: panel->SetRect(SomePanelRect()); break;
      case 1: panel->SetRect(rect + CPoint(dice_.Below(41) - 20, dice_.Below(41) - 20)); break;
      case 2: panel->SetVisible(!panel->IsVisible()); break;
      case 3:
        panel->SetEnableScroll(!panel->GetEnableScroll());
        panel->SetRect(dice_.OneIn(2) ? rect : SomePanelRect());
        break;
      case 4: Remove(panel); break;
      case 5: if (probe) { Remove(probe); } break;
      case 6: if (probe) { probe->SetRect(SomeProbeRect()); } break;
      case 7: if (probe) { probe->SetVisible(!probe->IsVisible()); } break;
      default: if (probe) { probe->SetColor(SomeColor()); }
    }
    // clang-format on
  }

 private:
  static constexpr UINT kBeneathId = 30, kOverId = 31, kOuterId = 20, kInnerId = 21;
  static constexpr CRect kOuterPanel{60, 40, 200, 150}, kInnerPanel{70, 50, 190, 140};

  void MakePanels() {
    depth_ = 1 + dice_.Below(2);
    outer_ = window_.Add<VPanel>(kOuterId, kOuterPanel, 1);
    outer_->SetEnableScroll(dice_.OneIn(4));
    if (depth_ > 1) {
      MakeInnerPanel();
    } else {
      MakeMonkey(*outer_.get());
    }
  }

  /// A host's control of the window, drawn under the panels or over them as it is made before or
  /// after them.
  Probe* MakeProbe(UINT id) {
    Probe* probe = window_.Add<Probe>(id, SomeProbeRect());
    probe->SetColor(SomeColor());
    return probe;
  }

  void MakeInnerPanel() {
    auto* inner = AddTo<VPanel>(*outer_.get(), kInnerId, kInnerPanel, 1);
    inner->SetEnableScroll(dice_.OneIn(4));
    inner_ = inner;
    MakeMonkey(*inner);
  }

  void MakeMonkey(VPanel& panel) {
    monkey_.emplace(window_, kind_, seed_ + ++monkeys_, [&](VControl& control) {
      std::erase(*window_.GetControls(), &control);
      control.SetParent(&panel);
      panel.GetControls()->push_back(&control);
      // The panel measures its children when it is placed.
      panel.SetRect(panel.GetRect());
    });
  }

  void Remove(VControl* control) {
    VObject* parent = control->GetParantObject();
    if (parent == &window_) {
      window_.manager().RemoveControl(control);
    } else if (auto* panel = dynamic_cast<VControl*>(parent)) {
      panel->RemoveControl(control);
    }
  }

  CRect SomeRect() {
    const CPoint corner(dice_.Below(280) - 20, dice_.Below(200) - 20);
    return {corner, CSize(5 + dice_.Below(120), 5 + dice_.Below(90))};
  }

  /// Mostly over a part of the control that lies outside the panels as they were first placed.
  CRect SomeProbeRect() {
    if (dice_.OneIn(4)) {
      return SomeRect();
    }
    CPoint point;
    do {
      point = {kOrdinary.left + dice_.Below(kOrdinary.Width()),
               kOrdinary.top + dice_.Below(kOrdinary.Height())};
    } while (kOuterPanel.PtInRect(point));
    const CPoint corner = point - CPoint(dice_.Below(40), dice_.Below(30));
    return {corner, CSize(5 + dice_.Below(100), 5 + dice_.Below(70))};
  }

  /// Mostly smaller than the control, and sometimes empty, inverted or apart from it.
  CRect SomePanelRect() {
    const CRect rect = SomeRect();
    // clang-format off
    switch (dice_.Below(8)) {
      case 0: return {rect.left, rect.top, rect.left, rect.top};
      case 1: return {rect.right, rect.top, rect.left, rect.bottom};
      case 2: return kOuterPanel;
      default: return rect;
    }
    // clang-format on
  }

  Gdiplus::ARGB SomeColor() {
    constexpr Gdiplus::ARGB kAlphas[] = {0x40000000, 0x80000000, 0xFF000000};
    return kAlphas[dice_.Below(3)] | (static_cast<Gdiplus::ARGB>(dice_.Below(1 << 24)));
  }

  TestWindow& window_;
  const ControlKind& kind_;
  const unsigned seed_;
  Dice dice_;
  int depth_ = 1;
  int monkeys_ = 0;
  std::optional<Monkey> monkey_;
  detail::WeakPtr<Probe> beneath_;
  detail::WeakPtr<Probe> over_;
  detail::WeakPtr<VPanel> outer_;
  detail::WeakPtr<VPanel> inner_;
};

// The same inside panels, which the host lays out while the control draws past their edges, also
// from inside the control's notifications, and with the pointer taken out of the window.
TEST_P(PartialPaintTest, ShowsWhatAFreshRenderWouldPastItsPanels) {
  const int events = Setting("VOK_PARTIAL_EVENTS", 240);
  constexpr int kRounds = 6;
  const DWORD ui_thread = GetCurrentThreadId();
  for (int round = 0; round < kRounds; ++round) {
    const WindowKind window_kind = round % 2 ? kLayered : kPlain;
    TestWindow window(window_kind, kWindowSize);
    Mouse mouse(window.hwnd());
    PanelScene scene(window, kind, 100 * seed + round);
    Dice& dice = scene.dice();
    bool answering = false;
    window.on_notification = [&](const Notified&) {
      if (GetCurrentThreadId() == ui_thread && !answering && dice.OneIn(4)) {
        answering = true;
        scene.ActAsHost();
        answering = false;
      }
    };
    for (int event = 1; event <= events / kRounds; ++event) {
      Monkey& monkey = scene.monkey();
      switch (dice.Below(8)) {
        case 0:
          scene.ActAsHost();
          break;
        case 1:
        case 2:
          if (monkey.control()) {
            dice.OneIn(2) ? monkey.ActAsHost() : monkey.MoveItems();
          }
          // Many setters leave the repaint to the host, who may have removed the panel meanwhile.
          if (VControl* control = monkey.control()) {
            control->UpdateControl(1, 0);
          }
          break;
        case 3: {
          // Out of the window while the control holds the pointer.
          const CPoint out[] = {{-1 - dice.Below(40), dice.Below(220)},
                                {dice.Below(300), -1 - dice.Below(40)},
                                {300 + dice.Below(40), 220 + dice.Below(40)}};
          mouse.Press({20 + dice.Below(220), 20 + dice.Below(160)});
          mouse.Move(out[dice.Below(3)]);
          dice.OneIn(2) ? mouse.Release(out[dice.Below(3)]) : mouse.Leave();
          break;
        }
        default:
          monkey.ActAsUser();
      }
      scene.MakeGoneParts();
      window.Paint();
      const bool caret_may_lag = window_kind == kLayered && GetFocus() != window.hwnd();
      if (!caret_may_lag && dice.OneIn(3)) {
        const Screenshot partial = window.Capture();
        ASSERT_EQ(window.CaptureFresh().Difference(partial), CRect())
            << (window_kind == kPlain ? "plain" : "layered") << ", round " << round
            << ", after event " << event << ": " << scene.Describe();
      }
    }
    window.on_notification = nullptr;
  }
}

TEST_P(PartialPaintTest, DrawsEachItemOnlyInsideItsReach) {
  std::vector<CRect> shapes(std::begin(kShapes), std::end(kShapes));
  shapes.insert(shapes.end(), std::begin(kInverted), std::end(kInverted));
  const int events = Setting("VOK_REACH_EVENTS", 15 * static_cast<int>(shapes.size()));
  // The two slot editors render their whole picture each time, and have no items to audit.
  const bool has_items = kind.name != "KeyMTCtrl" && kind.name != "KeySOCDCtrl";
  ReachAudit audit;
  // Each shape has its own seed, since a set-up whose rolls leave no item drawn at all, such as a
  // grid cut off at a height of 0, would otherwise leave every shape without one.
  for (unsigned index = 0; index < shapes.size(); ++index) {
    const CRect& shape = shapes[index];
    TestWindow window(kPlain, kWindowSize);
    Monkey monkey(window, kind, seed + index);
    for (int event = 0; event < events / static_cast<int>(shapes.size()); ++event) {
      if (VControl* control = monkey.control()) {
        control->SetRect(shape);
      }
      monkey.Act();
      if (monkey.control() && monkey.dice().OneIn(3)) {
        monkey.MoveItems();
      }
      window.Paint();
      for (const std::string& stray : audit.TakeStrays()) {
        ADD_FAILURE() << "in " << testing::PrintToString(shape) << ", after event " << event << ": "
                      << stray;
      }
    }
    ReportProgress();
  }
  EXPECT_EQ(audit.audited() > 0, has_items);
}

TEST_P(SweepTest, IsNeverTouchedAfterItsRemovalInsideANotification) {
  // Each round strikes at a later notification, and in turn removes the control or its window.
  for (int round = 0; round < 4; ++round) {
    TestWindow window(kPlain, kWindowSize);
    Monkey monkey(window, kind, seed + round);
    int notifications = 0;
    window.on_notification = [&](const Notified&) {
      EXPECT_NE(monkey.control(), nullptr) << "a removed control notified";
      if (notifications++ == round) {
        round % 2 ? void(window.DestroyWindow()) : window.manager().RemoveControl(monkey.control());
        window.repaints();
      }
    };
    for (int event = 0; event < 80 && monkey.control(); ++event) {
      monkey.ActAsUser();
      window.Tick();
    }
    if (notifications == 0) {
      break;
    }
    if (!monkey.control()) {
      PumpMessages();
      for (int event = 0; event < 10; ++event) {
        monkey.ActAsUser();
        window.Tick();
        window.FireControlTimers();
      }
      EXPECT_THAT(window.repaints(), IsEmpty());
    }
    window.on_notification = nullptr;
  }
}

int CountHeapBlocks() {
  HANDLE heaps[64];
  int blocks = 0;
  for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      blocks += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
    }
    HeapUnlock(heap);
  }
  return blocks;
}

TEST(BalanceTest, TwoHundredWindowsOfEveryControlLeaveNothingBehind) {
  WriteCatalogSkin();
  const auto live_and_die = [](int times) {
    for (int round = 0; round < times; ++round) {
      TestWindow window(round % 2 ? kLayered : kPlain, {64, 48});
      Dice dice(1);
      for (const ControlKind& kind : AllControlKinds()) {
        kind.fill(*kind.add(window, kId, {0, 0, 64, 48}), dice);
      }
      if (round % 9 < 2) {  // Painting takes most of the time.
        window.Paint();
      } else {
        ValidateRect(window.hwnd(), nullptr);
      }
      ReportProgress();
    }
  };
  live_and_die(4);  // The system keeps what it makes on first use.
  const int gdi_objects = CountGdiObjects();
  const int heap_blocks = CountHeapBlocks();
  live_and_die(200);
  EXPECT_EQ(CountGdiObjects(), gdi_objects);
  EXPECT_EQ(CountHeapBlocks(), heap_blocks);
}

}  // namespace
}  // namespace Vok::test
