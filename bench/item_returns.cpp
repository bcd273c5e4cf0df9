// Items that come back to looks kept earlier are copied back, however many of them there are and
// wherever they were in between.
#include <algorithm>
#include <vector>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;
using Vok::CRect;
using Vok::CSize;

constexpr CSize kSize(850, 40);
constexpr int kTiles = 400;
constexpr CPoint kOut(-2, -20);  // Above the control, a place to the left.

constexpr CRect Inside(int tile) {
  return {CPoint(20 + 2 * tile, 4), CSize(1, 6)};
}

/// A host's control of many items: tiles of one colour each.
class Tiles : public Vok::VControl {
 public:
  Tiles(Vok::VObject* parent, UINT id, CRect rect) : VControl(parent, id, rect, TRUE, TRUE, TRUE) {}

  void Set(int tile, CRect rect, Gdiplus::ARGB color) {
    tiles_.resize(std::max<size_t>(tiles_.size(), tile + 1));
    tiles_[tile] = {rect, color};
  }

 protected:
  void DrawControl(HDC& dc, CRect) override {
    std::vector<Vok::detail::ItemLook>& looks = NewItemLooks();
    for (const Tile& tile : tiles_) {
      looks.push_back({tile.rect, Vok::detail::Digest(tile.color)});
    }
    PaintItems(dc, Vok::detail::Digest(), looks,
               [&](Gdiplus::Graphics& g, CRect, const Vok::detail::ItemRedraw& redraw) {
                 for (size_t i = 0; i < tiles_.size(); ++i) {
                   if (redraw.Draws(i)) {
                     const Gdiplus::SolidBrush brush(tiles_[i].color);
                     const CRect& rect = tiles_[i].rect;
                     g.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
                   }
                 }
               });
  }

 private:
  struct Tile {
    CRect rect;
    Gdiplus::ARGB color;
  };
  std::vector<Tile> tiles_;
};

/// A row of tiles whose looks inside are kept: each has left upwards on its own, and all have slid
/// a place to the left out of sight.
class ReturnWindow : public Dialog {
 public:
  ReturnWindow() : Dialog(kSize) {
    tiles_ = new Tiles(this, 100, CRect(CPoint(), kSize));
    GetControls()->push_back(tiles_);
    tiles_->SetManager(GetPaintManager());
    for (int i = 0; i < kTiles; ++i) {
      tiles_->Set(i, Inside(i), kBlue);
    }
    Paint();
    for (int i = 0; i < kTiles; ++i) {
      tiles_->Set(i, Inside(i) + CPoint(0, kOut.y), kBlue);
      Paint();
    }
    Toggle();
    Paint();
  }

  /// Brings all tiles back at once, the last in another colour each time, or sends them all out
  /// again.
  void Toggle() {
    inside_ = !inside_;
    for (int i = 0; i < kTiles; ++i) {
      tiles_->Set(i, inside_ ? Inside(i) : Inside(i) + kOut, kBlue);
    }
    if (inside_) {
      last_red_ = !last_red_;
      tiles_->Set(kTiles - 1, Inside(kTiles - 1), last_red_ ? kRed : kGreen);
    }
    tiles_->UpdateControl(1, 0);
  }

 private:
  static constexpr Gdiplus::ARGB kBlue = 0xFF2060C0, kRed = 0xFFC02020, kGreen = 0xFF20A040;

  void Paint() {
    tiles_->UpdateControl(1, 0);
    UpdateWindow(GetSafeHwnd());
  }

  Tiles* tiles_;
  bool inside_ = true;
  bool last_red_ = false;
};

const Benchmark kReturns(
    "400 tiles at 850 × 40 back from outside at once, the last in another colour, and out again, "
    "against a full render",
    1.5, [] {
      ReturnWindow window;
      return CompareWithFullRender(window.GetSafeHwnd(), Inside(kTiles - 1).TopLeft(),
                                   [&] { window.Toggle(); });
    });

}  // namespace
}  // namespace bench
