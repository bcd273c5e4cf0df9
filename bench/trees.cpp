// Moving, hiding, showing and removing a panel cost about the same whether its children lie inside
// it or past its edges, and a host that lays out nested panels pays for each level once.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

constexpr int kRounds = 21;

/// A panel that draws its children wherever they lie, as a host that places them past its edges
/// on purpose sets it up: it never scrolls, and it has no bars.
Vok::VPanel* AddPanel(Vok::VObject& parent, std::vector<Vok::VControl*>& siblings,
                      Vok::PaintManager* manager, UINT id, CRect rect) {
  auto* panel = new Vok::VPanel(&parent, id, rect, 1);
  siblings.push_back(panel);
  panel->SetManager(manager);
  panel->SetEnableScroll(0);
  panel->RemoveControl(panel->GetScrollVertical());
  panel->RemoveControl(panel->GetScrollHorizontal());
  return panel;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double TimeOnce(const Workload& work) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Like Compare, for work that can run only once after each `prepare`, which is not timed: times
/// `subject` and then `baseline` once in each round.
Result CompareSteps(const Workload& prepare, const Workload& subject, const Workload& baseline) {
  std::vector<double> subjects, baselines, ratios;
  for (int round = 0; round < kRounds; ++round) {
    prepare();
    subjects.push_back(TimeOnce(subject));
    baselines.push_back(TimeOnce(baseline));
    ratios.push_back(subjects.back() / baselines.back());
  }
  return {Median(subjects), Median(baselines), Median(ratios)};
}

// Five thousand small untitled buttons in a grid. Half of the grid lies right of the narrow panel,
// all of it inside the wide one, so both windows paint the same area.
constexpr int kButtons = 5'000;
constexpr int kColumns = 100;
constexpr int kRows = kButtons / kColumns;
constexpr CSize kCell(10, 12);
constexpr CPoint kGridOrigin(20, 20);
constexpr int kGridWidth = kColumns * kCell.cx;
constexpr int kGridHeight = kRows * kCell.cy;
constexpr CRect kWidePanel(10, 10, kGridOrigin.x + kGridWidth + 10,
                           kGridOrigin.y + kGridHeight + 10);
constexpr CRect kNarrowPanel(kWidePanel.left, kWidePanel.top, kGridOrigin.x + kGridWidth / 2,
                             kWidePanel.bottom);
constexpr CSize kPanelStep(4, 4);  // A move keeps every button inside the wide panel.
constexpr CSize kButtonWindow(kWidePanel.right + 20, kWidePanel.bottom + 20);
constexpr CPoint kOnGrid(kGridOrigin.x + 2, kGridOrigin.y + 2);

constexpr CRect ButtonRect(int index) {
  return {CPoint(kGridOrigin.x + index % kColumns * kCell.cx,
                 kGridOrigin.y + index / kColumns * kCell.cy),
          CSize(kCell.cx - 2, kCell.cy - 2)};
}

class ButtonPanelWindow : public Dialog {
 public:
  explicit ButtonPanelWindow(CRect panel) : Dialog(kButtonWindow), place_(panel) { Build(); }

  /// A new panel in place of the old one, painted once.
  void Build() {
    panel_ = AddPanel(*this, *GetControls(), GetPaintManager(), 10, place_);
    for (int i = 0; i < kButtons; ++i) {
      Require(panel_->CreateControl(L"VButton", 100 + i, ButtonRect(i), L"", 1, 1) != nullptr,
              "cannot create a button");
    }
    Repaint();
  }

  /// These leave the paint to the caller.
  void Move() {
    moved_ = !moved_;
    CRect place = place_;
    place.OffsetRect(moved_ ? kPanelStep : CSize());
    panel_->SetRect(place);
  }
  void SetShown(int visible) { panel_->SetVisible(visible); }
  void Remove() {
    GetPaintManager()->RemoveControl(panel_);
    panel_ = nullptr;
  }
  void Paint() { UpdateWindow(GetSafeHwnd()); }

  /// Ten rounds of a move, a hide and a show, painted once after the last.
  void Acts() {
    for (int round = 0; round < 10; ++round) {
      Move();
      SetShown(0);
      SetShown(1);
    }
    Paint();
  }

 private:
  CRect place_;
  Vok::VPanel* panel_ = nullptr;
  bool moved_ = false;
};

// After a move or a show, every button inside the panel renders again, which costs far more than
// the work of the tree, so the acts are painted once, as a host that makes them in one go has them.
const Benchmark kButtonsPastEdgesPaintedOnce(
    "A panel of 5,000 buttons, ten moves, hides and shows painted once, half of them past its "
    "edges, against all inside",
    3, [] {
      ButtonPanelWindow past(kNarrowPanel), inside(kWidePanel);
      RequirePaints(past.GetSafeHwnd(), kOnGrid, [&] { past.Acts(); });
      RequirePaints(inside.GetSafeHwnd(), kOnGrid, [&] { inside.Acts(); });
      return Compare([&] { past.Acts(); }, [&] { inside.Acts(); });
    });

// The single acts are timed without the paint that follows them, and against it.
const Benchmark kPanelMove(
    "A panel of 5,000 buttons, all inside: a SetRect, against the paint after it", kNoLimit, [] {
      ButtonPanelWindow window(kWidePanel);
      RequirePaints(window.GetSafeHwnd(), kOnGrid, [&] {
        window.Move();
        window.Paint();
      });
      return CompareSteps([] {}, [&] { window.Move(); }, [&] { window.Paint(); });
    });

/// A SetVisible(visible) of the panel, from the other state painted.
Result ShowOrHide(int visible) {
  ButtonPanelWindow window(kWidePanel);
  window.SetShown(!visible);
  RequirePaints(window.GetSafeHwnd(), kOnGrid, [&] {
    window.SetShown(visible);
    window.Paint();
  });
  return CompareSteps(
      [&] {
        window.SetShown(!visible);
        window.Paint();
      },
      [&] { window.SetShown(visible); }, [&] { window.Paint(); });
}

const Benchmark kPanelHide(
    "A panel of 5,000 buttons, all inside: a SetVisible(0), against the paint after it", kNoLimit,
    [] { return ShowOrHide(0); });
const Benchmark kPanelShow(
    "A panel of 5,000 buttons, all inside: a SetVisible(1), against the paint after it", kNoLimit,
    [] { return ShowOrHide(1); });

// Each round builds and paints a new panel, untimed.
const Benchmark kPanelRemoval(
    "A panel of 5,000 buttons, all inside: its removal, against the paint after it", kNoLimit, [] {
      ButtonPanelWindow window(kWidePanel);
      RequirePaints(window.GetSafeHwnd(), kOnGrid, [&] {
        window.Remove();
        window.Paint();
      });
      return CompareSteps([&] { window.Build(); }, [&] { window.Remove(); },
                          [&] { window.Paint(); });
    });

// Three hundred panels, each the only child of the one before. Past its parent, each is shifted
// by a pixel right and down; inside, each is a pixel smaller on every side. The outermost panel
// inside is as large as the whole past tree, so that both windows paint the same area.
constexpr int kLevels = 300;
constexpr int kPastSide = 600;
constexpr int kInsideSide = kPastSide + kLevels;
constexpr CSize kTreeStep(2, 2);
constexpr CSize kTreeWindow(10 + kInsideSide + kTreeStep.cx + 10,
                            10 + kInsideSide + kTreeStep.cy + 10);
constexpr CPoint kOnTree(12, 12);

class NestedWindow : public Dialog {
 public:
  explicit NestedWindow(bool past) : Dialog(kTreeWindow), past_(past) {
    Vok::VObject* parent = this;
    std::vector<Vok::VControl*>* siblings = GetControls();
    for (int level = 0; level < kLevels; ++level) {
      Vok::VPanel* panel =
          AddPanel(*parent, *siblings, GetPaintManager(), 10 + level, LevelRect(level, {}));
      panels_.push_back(panel);
      parent = panel;
      siblings = panel->GetControls();
    }
    Repaint();
  }

  /// Places every panel again, from the outermost in, as a host lays them out, and paints.
  void Layout() {
    moved_ = !moved_;
    const CSize step = moved_ ? kTreeStep : CSize();
    for (int level = 0; level < kLevels; ++level) {
      panels_[level]->SetRect(LevelRect(level, step));
    }
    UpdateWindow(GetSafeHwnd());
  }

 private:
  CRect LevelRect(int level, CSize step) const {
    CRect rect = past_ ? CRect(CPoint(10 + level, 10 + level), CSize(kPastSide, kPastSide))
                       : CRect(CPoint(10, 10), CSize(kInsideSide, kInsideSide));
    if (!past_) {
      rect.DeflateRect(level, level);
    }
    rect.OffsetRect(step);
    return rect;
  }

  bool past_;
  bool moved_ = false;
  std::vector<Vok::VPanel*> panels_;
};

const Benchmark kNestedPastEdges(
    "300 nested panels laid out level by level from the top, each 1 px past its parent, against "
    "each inside",
    3, [] {
      NestedWindow past(true), inside(false);
      RequirePaints(past.GetSafeHwnd(), kOnTree, [&] { past.Layout(); });
      RequirePaints(inside.GetSafeHwnd(), kOnTree, [&] { inside.Layout(); });
      return Compare([&] { past.Layout(); }, [&] { inside.Layout(); });
    });

}  // namespace
}  // namespace bench
