#include <vok/detail/item_picture.h>
#include <vok/keys/keyboard_ctrl.h>
#include <vok/manager.h>
#include <vok/panel.h>
#include <vok/render.h>
#include <vok/text/list_box.h>

#include <functional>
#include <numeric>
#include <random>

#include "support/control_test.h"
#include "support/probe.h"

namespace Vok::test {
namespace {

constexpr Gdiplus::ARGB kRed = 0xFFC00000, kGreen = 0xFF00C000, kHalfBlue = 0x800000FF;
constexpr Gdiplus::ARGB kHalfRed = 0x80C00000, kHalfGreen = 0x8000C000;

class PaintTest : public BothKindsTest {
 protected:
  void UseChequeredBackground() {
    WritePng(GetSkinPath() + L"chequers.png", {32, 32},
             [](int x, int y) { return (x / 4 + y / 4) % 2 ? kRed : kGreen; });
    ASSERT_TRUE(window.LoadBKImage(L"chequers.png"));
    window.SetBackMode(BACK_MODE_FRAME, 4);
    window.manager().Invalidate();
  }
};

INSTANTIATE_TEST_SUITE_P(, PaintTest, kBothWindowKinds, WindowKindName);

using PaintEraseTest = LeakCheckedTest;

TEST_P(PaintTest, BackgroundIsTheImageOrElseTheColours) {
  EXPECT_EQ(window.Pixel({0, 0}), 0xFF0A0F12);
  EXPECT_EQ(window.Pixel({1, 1}), TestWindow::kBack);

  UseChequeredBackground();
  EXPECT_EQ(window.Pixel({1, 1}), kGreen);
  EXPECT_EQ(window.Pixel({638, 1}), kRed);

  EXPECT_FALSE(window.LoadBKImage(L"missing.png"));
  window.manager().SetBackColor(RGB(1, 2, 3), RGB(4, 5, 6));
  window.manager().Invalidate();
  EXPECT_EQ(window.Pixel({638, 478}), 0xFF010203);
  EXPECT_EQ(window.Pixel({639, 479}), 0xFF040506);
}

TEST_P(PaintTest, RequestRendersOnlyTheRequesterAndWhatLiesOverIt) {
  auto* under = window.Add<Probe>(10, {0, 0, 200, 200});
  auto* middle = window.Add<Probe>(11, {50, 50, 100, 100});
  auto* over = window.Add<Probe>(12, {90, 90, 150, 150});
  auto* apart = window.Add<Probe>(13, {140, 140, 190, 190});
  const auto renders = [&] {
    window.Paint();
    return std::vector{under->renders, middle->renders, over->renders, apart->renders};
  };
  EXPECT_THAT(renders(), ElementsAre(1, 1, 1, 1));
  middle->UpdateControl(1, 0);
  EXPECT_THAT(renders(), ElementsAre(1, 2, 2, 1));
  middle->UpdateControl(0, 0);
  EXPECT_THAT(renders(), ElementsAre(1, 2, 3, 1));
  window.manager().Invalidate();
  EXPECT_THAT(renders(), ElementsAre(1, 2, 3, 1));
}

TEST_P(PaintTest, StaleControlPartlyInTheUpdateRectangleTakesItsWholeBackdrop) {
  window.Add<Probe>(10, {100, 20, 200, 80})->SetColor(kRed);
  auto* glass = window.Add<Probe>(11, {20, 20, 200, 80});
  glass->SetColor(kHalfBlue);
  const Screenshot before = window.Capture();

  glass->SetUpdate(0, 0);
  window.manager().InvalidateRect({20, 20, 30, 30}, FALSE);
  window.Paint();
  window.manager().Invalidate();
  EXPECT_EQ(window.Capture().Difference(before), CRect());
  EXPECT_EQ(glass->renders, 2);
}

TEST_P(PaintTest, RunOfPartialRepaintsEqualsAFreshOne) {
  window.MoveWindow(40, 40, 260, 200);
  UseChequeredBackground();
  std::mt19937 random(7);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto some_rect = [&] {
    return CRect(CPoint(below(240) - 20, below(180) - 20), CSize(5 + below(90), 5 + below(70)));
  };
  std::vector<Probe*> probes;
  for (UINT id = 10; id < 22; ++id) {
    probes.push_back(window.Add<Probe>(id, some_rect()));
  }

  for (int step = 1; step <= 240; ++step) {
    Probe*& probe = probes[below(probes.size())];
    switch (below(6)) {
      case 0:
        probe->SetRect(some_rect());
        break;
      case 1:
        probe->SetVisible(!probe->IsVisible());
        break;
      case 2:
        probe->SetUpdate(0, 0);
        window.manager().InvalidateRect(some_rect(), FALSE);
        break;
      case 3:
        window.manager().RemoveControl(probe);
        probe = window.Add<Probe>(10, some_rect());
        break;
      default:
        probe->SetColor(random());
    }
    if (step % 100 == 0) {
      window.MoveWindow(40, 40, 200 + below(100), 150 + below(100));
    }
    window.Paint();
    if (step % 20 == 0) {
      const Screenshot partial = window.Capture();
      ASSERT_EQ(window.CaptureFresh().Difference(partial), CRect()) << "after step " << step;
    }
  }
}

/// A host's control of many items: translucent tiles that may overlap, one item each.
class Tiles : public VControl {
 public:
  Tiles(VObject* parent, UINT id, CRect rect, int visible)
      : VControl(parent, id, rect, visible, 1, 1) {}

  void Set(size_t tile, CRect rect, Gdiplus::ARGB color) {
    tiles_.resize(std::max(tiles_.size(), tile + 1));
    tiles_[tile] = {rect, color};
    Repaint();
  }
  /// The tiles that the last rendering drew, in order, and whether it rendered the whole picture.
  std::vector<size_t> drawn;
  bool whole = false;

 protected:
  void DrawControl(HDC& dc, CRect) override {
    std::vector<detail::ItemLook>& looks = NewItemLooks();
    for (const auto& [rect, color] : tiles_) {
      looks.push_back({rect, detail::Digest(color)});
    }
    drawn.clear();
    whole = false;
    PaintItems(dc, detail::Digest(), looks,
               [&](Gdiplus::Graphics& g, CRect, const detail::ItemRedraw& redraw) {
                 whole = redraw.whole();
                 for (size_t i = 0; i < tiles_.size(); ++i) {
                   if (redraw.Draws(i)) {
                     drawn.push_back(i);
                     const auto& [rect, color] = tiles_[i];
                     const Gdiplus::SolidBrush brush(color);
                     g.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
                   }
                 }
               });
  }

 private:
  std::vector<std::pair<CRect, Gdiplus::ARGB>> tiles_;
};

// Tile 0 lies partly under tile 1, which covers more than half the control, so that a change of
// tile 1 alone renders the whole picture.
TEST_P(PaintTest, AnItemBackInItsEarlierLookIsCopiedUnlessWhatOverlapsItChanged) {
  UseChequeredBackground();
  // Single pixels beneath the tiles: one in a corner that no tile covers, one in the last column.
  Probe* beneath[] = {window.Add<Probe>(11, {25, 115, 26, 116}),
                      window.Add<Probe>(12, {219, 50, 220, 51})};
  auto* tiles = window.Add<Tiles>(10, {20, 20, 220, 120});
  tiles->Set(0, {0, 0, 60, 60}, kHalfBlue);
  tiles->Set(1, {40, 0, 200, 100}, kHalfRed);
  tiles->Set(2, {10, 70, 30, 90}, kHalfRed);
  const auto paint = [&] {
    const Screenshot partial = window.Capture();
    const std::vector<size_t> drawn = tiles->drawn;
    EXPECT_EQ(window.CaptureFresh().Difference(partial), CRect());
    return drawn;
  };
  paint();

  tiles->Set(0, {0, 0, 60, 60}, kHalfGreen);
  EXPECT_THAT(paint(), ElementsAre(0, 1)) << "the tile, and what overlaps it";
  tiles->Set(0, {0, 0, 60, 60}, kHalfBlue);
  EXPECT_THAT(paint(), IsEmpty()) << "back in its earlier look";
  tiles->Set(0, {0, 0, 60, 60}, kHalfGreen);
  EXPECT_THAT(paint(), IsEmpty()) << "and back again";

  tiles->Set(1, {40, 0, 200, 100}, kHalfGreen);
  EXPECT_THAT(paint(), ElementsAre(0, 1, 2)) << "a change of more than half the picture";
  tiles->Set(0, {0, 0, 60, 60}, kHalfBlue);
  EXPECT_THAT(paint(), ElementsAre(0, 1)) << "the tile over it changed in between";
  for (Probe* pixel : beneath) {
    pixel->SetColor(kRed);
    EXPECT_THAT(paint(), ElementsAre(0, 1, 2)) << "a pixel beneath changed";
  }

  tiles->Set(2, {10, 70, 30, 90}, kHalfGreen);
  EXPECT_THAT(paint(), ElementsAre(2));
  WritePng(GetSkinPath() + L"stripes.png", {32, 32},
           [](int x, int) { return x / 2 % 2 ? kRed : kGreen; });
  ASSERT_TRUE(window.LoadBKImage(L"stripes.png"));
  window.manager().Invalidate();
  tiles->Set(2, {10, 70, 30, 90}, kHalfRed);
  EXPECT_THAT(paint(), ElementsAre(0, 1, 2)) << "over another backdrop";
}

/// Tiles in a row near the top of a control, each with its earlier look kept, and what painting
/// them shows and asks for.
class TileRowTest : public PaintTest {
 protected:
  static constexpr CRect kRect{10, 10, 630, 110};

  TileRowTest() { UseChequeredBackground(); }

  /// Sets the first `count` tiles.
  void SetAll(size_t count, const std::function<CRect(size_t)>& place, Gdiplus::ARGB color) {
    for (size_t i = 0; i < count; ++i) {
      tiles->Set(i, place(i), color);
    }
  }
  /// Paints, and returns the tiles drawn, having checked the picture against a fresh one and that
  /// the control asked for one repaint at each change and no more.
  std::vector<size_t> Paint(size_t changes) {
    window.Paint();
    const std::vector<size_t> drawn = tiles->drawn;
    whole = tiles->whole;
    const Screenshot partial = window.Capture();
    EXPECT_EQ(window.CaptureFresh().Difference(partial), CRect());
    EXPECT_EQ(window.repaints(), std::vector<Repainted>(changes, Repainted{10, 1}));
    return drawn;
  }

  Tiles* tiles = window.Add<Tiles>(10, kRect);
  bool whole = false;  // Whether the last Paint rendered the whole picture.
};

INSTANTIATE_TEST_SUITE_P(, TileRowTest, kBothWindowKinds, WindowKindName);

// Each tile leaves upwards on its own, so that its look inside is kept; out of sight all slide a
// place to the left, then come back in one paint, the last in another colour. Each but the last is
// copied back where it lies: where it was outside the control widens nothing.
TEST_P(TileRowTest, TilesBackFromOutsideAreCopiedBackWhileOneOfThemIsDrawn) {
  constexpr size_t kCount = 100;
  const auto inside = [](size_t i) {
    return CRect(CPoint(4 + 6 * static_cast<int>(i), 2), CSize(4, 6));
  };
  const auto outside = [&](size_t i) { return inside(i) + CPoint(-6, -20); };
  SetAll(kCount, inside, kHalfBlue);
  Paint(kCount);
  for (size_t i = 0; i < kCount; ++i) {
    tiles->Set(i, inside(i) + CPoint(0, -20), kHalfBlue);
    EXPECT_THAT(Paint(1), IsEmpty()) << "tile " << i << " left";
  }
  SetAll(kCount, outside, kHalfBlue);
  EXPECT_THAT(Paint(kCount), IsEmpty()) << "all slid outside";

  for (const Gdiplus::ARGB last : {kHalfRed, kGreen}) {
    SetAll(kCount - 1, inside, kHalfBlue);
    tiles->Set(kCount - 1, inside(kCount - 1), last);
    EXPECT_THAT(Paint(kCount), ElementsAre(kCount - 1)) << "back, the last in another colour";
    EXPECT_FALSE(whole);
    SetAll(kCount, outside, kHalfBlue);
    EXPECT_THAT(Paint(kCount), IsEmpty()) << "all out again";
  }
}

// Forty tiles go back to their earlier looks while a bar comes in across them. None can be copied
// back under the bar, and drawing them all anew is more than a partial rendering is worth.
TEST_P(TileRowTest, TilesThatCannotBeCopiedBackPastTheLimitsRenderTheWhole) {
  constexpr size_t kCount = 40, kBar = kCount, kApart = kCount + 1;
  const auto place = [](size_t i) {
    return CRect(CPoint(4 + 10 * static_cast<int>(i), 20), CSize(8, 8));
  };
  SetAll(kCount, place, kHalfBlue);
  tiles->Set(kBar, {0, -30, 410, -26}, kRed);
  tiles->Set(kApart, {500, 60, 520, 80}, kHalfRed);
  Paint(kCount + 2);
  for (size_t i = 0; i < kCount; ++i) {
    tiles->Set(i, place(i), kHalfGreen);
    Paint(1);
  }
  SetAll(kCount, place, kHalfBlue);
  tiles->Set(kBar, {0, 22, 410, 26}, kRed);
  std::vector<size_t> all(kCount + 2);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(Paint(kCount + 1), all);
  EXPECT_TRUE(whole);
}

// A tile moves and comes back, again and again, between two translucent ones that stay. From the
// second move on it is copied back each time, wherever its two places lie.
TEST_P(TileRowTest, ATileMovingBackAndForthIsCopiedBackWhereverItsPlacesLie) {
  const struct {
    const char* name;
    CRect from, to;
  } kMoves[] = {
      {"a pixel aside", {40, 20, 60, 40}, {41, 20, 61, 40}},
      {"overlapping at a corner", {40, 20, 60, 40}, {50, 30, 70, 50}},
      {"into a place inside", {40, 20, 60, 40}, {45, 25, 48, 28}},
      {"staying where it is", {40, 20, 60, 40}, {40, 20, 60, 40}},
      {"edge to edge", {40, 20, 60, 40}, {60, 20, 80, 40}},
      {"a pixel, a pixel aside", {40, 20, 41, 21}, {41, 21, 42, 22}},
      {"across in bars three pixels wide", {40, 20, 43, 60}, {30, 30, 70, 33}},
      {"from half outside to the far corner", {-10, 20, 10, 40}, {600, 90, 630, 120}},
      {"from outside", {40, -40, 60, -20}, {40, 20, 60, 40}},
      {"from an empty rectangle", {40, 20, 40, 40}, {40, 20, 60, 40}},
      {"from an inverted one", {60, 40, 40, 20}, {40, 20, 60, 40}},
  };
  tiles->Set(0, {30, 10, 70, 45}, kHalfGreen);
  tiles->Set(2, {55, 15, 65, 60}, kHalfBlue);
  Paint(2);
  for (const auto& [name, from, to] : kMoves) {
    SCOPED_TRACE(name);
    for (int move = 0; move < 6; ++move) {
      tiles->Set(1, move % 2 ? to : from, move % 2 ? kHalfBlue : kHalfRed);
      const std::vector<size_t> drawn = Paint(1);
      if (move >= 2) {
        EXPECT_THAT(drawn, IsEmpty()) << "move " << move;
      }
    }
  }
}

// A tile leaves, then comes in elsewhere while the tile there changes too, and goes back to its
// first place. Its look there is still kept, but what it shows elsewhere has to go, so it is drawn.
TEST_P(TileRowTest, ATileBackFromElsewhereIsDrawnAnew) {
  const CRect first{40, 20, 60, 40}, elsewhere{240, 20, 260, 40};
  tiles->Set(0, first, kHalfRed);
  tiles->Set(1, elsewhere, kHalfBlue);
  Paint(2);
  tiles->Set(0, first + CPoint(0, -100), kHalfRed);
  Paint(1);
  tiles->Set(0, elsewhere, kHalfRed);
  tiles->Set(1, elsewhere, kHalfGreen);
  Paint(2);
  tiles->Set(0, first, kHalfRed);
  EXPECT_THAT(Paint(1), ElementsAre(0, 1));
}

TEST_P(PaintTest, AreaOfAPanelLiesUnderItsControlsAndTheyFollowItsChanges) {
  auto* panel = window.Add<VPanel>(10, {10, 10, 210, 210});
  auto* area =
      static_cast<VControlFont*>(panel->CreateArea(L"VButton", 20, {10, 10, 110, 110}, L"", 1, 1));
  Probe::AddTo(*panel, 21, {40, 40, 80, 80})->SetColor(0);
  window.Paint();
  WriteSkinStrip(L"area.png", {24, 24}, {kRed});
  area->SetImage(L"area.png", 1);
  EXPECT_EQ(window.Pixel({50, 50}), kRed);
  EXPECT_THAT(window.repaints(), IsEmpty());
}

// At the window's level and in each panel, one control is drawn before the branch that holds the
// changed child and meets it, one is drawn after it and lies over the child, and one is drawn after
// it but beside the child. Only those over the child hold its old pixels.
TEST_P(PaintTest, ChangeInsidePanelsRendersWhatLiesOverItAtEveryLevel) {
  const CRect child_rect{100, 100, 160, 160};
  for (const int depth : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "nested " << depth << " deep");
    window.manager().ClearControls();
    window.manager().Invalidate();
    UINT id = 10;
    VControl* holder = nullptr;  // The window's list first, then each panel's.
    const auto adopt = [&](auto* control) {
      control->SetManager(&window.manager());
      (holder ? holder->GetControls() : window.GetControls())->push_back(control);
      return control;
    };
    const auto parent = [&]() -> VObject* {
      return holder ? static_cast<VObject*>(holder) : &window;
    };
    const auto add_probe = [&](CRect rect, Gdiplus::ARGB color) {
      Probe* probe = adopt(new Probe(parent(), id++, rect));
      probe->SetColor(color);
      return probe;
    };
    Probe* child = nullptr;
    std::vector<Probe*> earlier, over, beside;
    for (int level = 0; level <= depth; ++level) {
      const int step = 10 * level;
      earlier.push_back(add_probe({90 + step, 90, 120 + step, 120}, kGreen));
      VControl* branch = nullptr;
      if (level < depth) {
        CRect panel_rect{20, 20, 300, 300};
        panel_rect.DeflateRect(step, step);
        branch = adopt(new VPanel(parent(), id++, panel_rect, 1));
      } else {
        branch = child = add_probe(child_rect, kGreen);
      }
      over.push_back(add_probe({110 + step, 130, 150 + step, 170}, kHalfBlue));
      beside.push_back(add_probe({200 + 2 * step, 200, 215 + 2 * step, 240}, kHalfBlue));
      holder = branch;
    }
    window.Paint();

    child->SetColor(kRed);
    window.Paint();
    const auto renders = [](const std::vector<Probe*>& probes) {
      std::vector<int> counts;
      for (const Probe* probe : probes) {
        counts.push_back(probe->renders);
      }
      return counts;
    };
    EXPECT_EQ(child->renders, 2);
    EXPECT_EQ(renders(over), std::vector<int>(depth + 1, 2));
    EXPECT_EQ(renders(earlier), std::vector<int>(depth + 1, 1));
    EXPECT_EQ(renders(beside), std::vector<int>(depth + 1, 1));
    const Screenshot partial = window.Capture();
    EXPECT_EQ(window.CaptureFresh().Difference(partial), CRect());
  }
}

// The host places controls wider than the panel that holds them, and the panel draws them past its
// edges. What changes there is drawn again, with the partial renders of items on and off, and so is
// what they leave there when the panel hides, moves or goes.
TEST_P(PaintTest, ChildrenThatOverflowTheirPanelRenderAllThatChanges) {
  const CRect panel_rect{200, 20, 420, 380};
  bool partial = true;
  const auto expect_fresh = [&](const std::string& step) {
    window.Paint();
    const Screenshot shown = window.Capture();
    EXPECT_EQ(window.CaptureFresh().Difference(shown), CRect()) << step;
    detail::ItemPicture::EnablePartial(partial);  // A fresh capture turns partial renders on.
  };
  for (const bool each : {true, false}) {
    partial = each;
    SCOPED_TRACE(partial ? "partial renders" : "whole renders");
    detail::ItemPicture::EnablePartial(partial);
    window.manager().ClearControls();
    auto* panel = window.Add<VPanel>(20, panel_rect, 1);
    auto* keyboard = static_cast<KeyboardCtrl*>(
        panel->CreateControl(L"KeyboardCtrl", 21, {20, 40, 620, 160}, L"", 1, 1));
    keyboard->SetWidthAndHeight(600, 120);
    for (int i = 0; i < 10; ++i) {
      keyboard->AddKeyItem(L"K", L"K", 4 + i, CRect({5 + i * 60, 10}, CSize(50, 50)), L"",
                           RGB(40, 120, 200));
    }
    auto* list = static_cast<VListBox*>(
        panel->CreateControl(L"VListBox", 22, {20, 180, 620, 300}, L"", 1, 1));
    for (int i = 0; i < 4; ++i) {
      list->AddString(L"A row as wide as the list, and wider than its panel");
    }
    window.manager().Invalidate();
    expect_fresh("the first paint");

    for (int i = 0; i < 10; ++i) {
      keyboard->SetKeyColor(4 + i, RGB(200, 20 * i, 40));
    }
    keyboard->UpdateControl(1, 0);
    expect_fresh("every key recoloured");
    list->SetCurSel(2);
    list->UpdateControl(1, 0);
    expect_fresh("a row selected");
    list->ModifyItemString(3, L"Short");
    list->UpdateControl(1, 0);
    expect_fresh("a row's text changed");

    panel->SetVisible(0);
    expect_fresh("the panel hidden");
    panel->SetVisible(1);
    expect_fresh("the panel shown");
    panel->SetRect({300, 100, 300, 100});
    expect_fresh("the panel made empty, which draws nothing");
    panel->SetRect(panel_rect);
    expect_fresh("the panel back");
    window.manager().RemoveControl(panel);
    expect_fresh("the panel removed");
  }
  detail::ItemPicture::EnablePartial(true);
}

// What a panel's children draw past its edges is invalidated with the erase flag of the act's own
// request: a window-level panel asks for no erasing whether or not its children overhang, and
// one inside a panel erases as that panel's own request does. The children reach out to the top and
// left, where the panel shows no scroll bar for them.
TEST_F(PaintEraseTest, ActsOnPanelsEraseAsMuchWhetherOrNotTheirChildrenOverhang) {
  const auto erases_of_acts = [&](bool nested, CRect child) {
    TestWindow window;
    int erases = 0;
    window.on_message = [&](UINT message, WPARAM, LPARAM) { erases += message == WM_ERASEBKGND; };
    VPanel* outer = window.Add<VPanel>(10, {100, 100, 300, 300}, 1);
    VPanel* panel = outer;
    if (nested) {
      panel = AddTo<VPanel>(*outer, 11, {120, 120, 280, 280}, 1);
    }
    panel->SetEnableScroll(0);
    panel->CreateControl(L"VButton", 12, child, L"", 1, 1);
    window.Paint();
    std::vector<int> counts;
    const auto count = [&](const auto& act) {
      erases = 0;
      act();
      window.Paint();
      counts.push_back(erases);
    };
    count([&] { panel->SetRect(panel->GetRect() + CPoint(20, 0)); });
    count([&] { panel->SetVisible(0); });
    count([&] { panel->SetVisible(1); });
    count([&] {
      if (nested) {
        outer->RemoveControl(panel);
      } else {
        window.manager().RemoveControl(panel);
      }
    });
    return counts;
  };
  for (const bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "in a panel" : "in the window");
    const std::vector<int> inside = erases_of_acts(nested, {150, 150, 200, 200});
    EXPECT_EQ(erases_of_acts(nested, {20, 40, 150, 200}), inside);
    EXPECT_EQ(inside, std::vector<int>(4, nested ? 1 : 0));
  }
}

TEST_P(PaintTest, ToastHoldsFadesAndLeavesNoTrace) {
  const Screenshot clean = window.Capture();
  window.SetMessage(L"Saved");
  EXPECT_EQ(window.Capture().Difference(clean), CRect(69, 410, 571, 468));
  EXPECT_EQ(window.Pixel({70, 411}), 0xFFB4B4B4);
  EXPECT_GT(window.Capture().CountOtherThan({280, 420, 360, 460}, 0xFFD2D2D2), 20);

  window.SendMessageW(WM_TIMER, TIMER_MESSAGE_HOLD);
  for (int tick = 1; tick <= 24; ++tick) {
    window.SendMessageW(WM_TIMER, TIMER_MESSAGE_FADE);
    if (tick >= 23) {
      EXPECT_EQ(window.Capture().Difference(clean).IsRectEmpty(), tick == 24);
    }
  }
  EXPECT_FALSE(KillTimer(window.hwnd(), TIMER_MESSAGE_FADE));
}

TEST_P(PaintTest, ToastDoesNotComeBackWithTheNextWindow) {
  const Screenshot clean = window.Capture();
  CRect place;
  window.GetWindowRect(&place);
  window.SetMessage(L"Saved");
  window.DestroyWindow();
  window.Create(nullptr, L"", WS_POPUP | WS_VISIBLE, 0, place);
  EXPECT_TRUE(window.CaptureFresh().Difference(clean).IsRectEmpty());
}

TEST_P(PaintTest, ProgressLineRunsToItsTarget) {
  const auto percent_drawn = [&] {
    const Screenshot shot = window.Capture();
    int x = 10;
    while ((shot.At({x, 463}) & 0xFF) < 0x10) {
      ++x;
    }
    return ((x - 10) * 100 + 619) / 620;
  };
  window.SetProgress(3, L"Writing");
  EXPECT_EQ(percent_drawn(), 3);
  window.SetProgress(50, L"Writing");
  for (int tick = 0; tick < 24; ++tick) {
    window.SendMessageW(WM_TIMER, TIMER_PROGRESS);
  }
  EXPECT_EQ(percent_drawn(), 51);
  EXPECT_FALSE(KillTimer(window.hwnd(), TIMER_PROGRESS));
  window.SetProgress(100, L"Writing");
  EXPECT_TRUE(PumpUntil([&] { return window.Pixel({300, 463}) == TestWindow::kBack; }));
}

using LayeredPaintTest = LeakCheckedTest;

TEST_F(LayeredPaintTest, GdiDrawingBecomesOpaqueExceptForPureBlack) {
  struct GdiFill : VControl {
    GdiFill(VObject* parent, UINT id, CRect rect, COLORREF color)
        : VControl(parent, id, rect, 1, 1, 1), color(color) {}
    void DrawControl(HDC& dc, CRect) override {
      const CRect rect = GetRect();
      VRender::FillSolidRect(dc, &rect, color);
      canvas = dc;
    }
    COLORREF color;
    HDC canvas = nullptr;
  };
  TestWindow window(kLayered, {2, 1});
  auto* black = window.Add<GdiFill>(10, {0, 0, 1, 1}, RGB(0, 0, 0));
  window.Add<GdiFill>(11, {1, 0, 2, 1}, RGB(0, 0, 1));
  window.Paint();

  // The screen cannot show alpha, so look at the bitmap that was pushed to it.
  BITMAP pushed{};
  ASSERT_TRUE(GetObjectW(GetCurrentObject(black->canvas, OBJ_BITMAP), sizeof(pushed), &pushed));
  EXPECT_THAT(std::span(static_cast<DWORD*>(pushed.bmBits), 2), ElementsAre(0, 0xFF000001));
  EXPECT_TRUE(window.GetExStyle() & WS_EX_LAYERED);
}

}  // namespace
}  // namespace Vok::test
