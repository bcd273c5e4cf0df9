// A list costs the rows in view, however many it holds.
#include "bench.h"

namespace bench {
namespace {

constexpr Vok::CSize kSize(400, 480);

class ListWindow : public Dialog {
 public:
  explicit ListWindow(int rows)
      : Dialog(kSize),
        list_(static_cast<Vok::VListBox*>(
            CreateControl(L"VListBox", 100, {0, 0, kSize.cx, kSize.cy}))) {
    Require(list_, "cannot create the list");
    Fill(rows);
    list_->GetScrollVertical()->SetScrollCurrentPos(
        list_->GetScrollVertical()->GetScrollMaxRange() / 2);
    Repaint();
    for (int step = 0; step < 2; ++step) {
      RequirePaints(GetSafeHwnd(), kPointer, [&] { Scroll(); });
    }
  }

  void Fill(int rows) {
    list_->DeleteAllItems();
    for (int row = 0; row < rows; ++row) {
      list_->AddString(L"A row of the list", row, -1);
    }
    Require(list_->GetItemCount() == rows, "rows are missing");
  }

  /// Drags the thumb to the end, and returns the row that a click at the bottom then selects.
  int ClickLastRow() {
    list_->GetScrollVertical()->MoveRange(kSize.cy);
    UpdateWindow(GetSafeHwnd());
    const Vok::CPoint bottom(kPointer.x, kSize.cy - 1);
    list_->OnLButtonDown(MK_LBUTTON, bottom);
    list_->OnLButtonUp(0, bottom);
    return list_->GetCurSel();
  }

  /// One notch, down and up in turns.
  void Scroll() {
    down_ = !down_;
    list_->OnScroll(1, down_, kPointer);
    UpdateWindow(GetSafeHwnd());
  }

 private:
  static constexpr Vok::CPoint kPointer{300, 200};

  Vok::VListBox* list_;
  bool down_ = false;
};

const Benchmark kScroll("Scrolling a list of 100,000 rows, against 100", 1.5, [] {
  ListWindow many(100'000), few(100);
  const Result result = Compare([&] { many.Scroll(); }, [&] { few.Scroll(); });
  Require(many.ClickLastRow() == 99'999, "the last row is out of reach");
  return result;
});

const Benchmark kFill("Filling a list with 100,000 rows, against 10,000", 15, [] {
  ListWindow many(100), few(100);
  return Compare([&] { many.Fill(100'000); }, [&] { few.Fill(10'000); });
});

}  // namespace
}  // namespace bench
