// A hover that moves from one row or cell of a list to the next draws those two again, not the
// list.
#include <utility>

#include "bench.h"

namespace bench {
namespace {

using Vok::CPoint;

constexpr Vok::CRect kRect(0, 0, 850, 480);
constexpr int kItems = 200;
constexpr int kFirstHovered = 5;

void Fill(Vok::VListBox& list) {
  for (int row = 0; row < kItems; ++row) {
    list.AddString(L"A row of the list", row, -1);
  }
}

void Fill(Vok::VListBoxEx& list) {
  for (int cell = 0; cell < kItems; ++cell) {
    list.AddItem(L"A cell", cell);
  }
  list.SetAllItemHeight(kItems * 35);
}

void Fill(Vok::ProfileList& list) {
  for (int row = 0; row < kItems; ++row) {
    list.AddItem(L"Profile", row, L"");
  }
}

void Fill(Vok::CRecordList& list) {
  for (int row = 0; row < kItems; ++row) {
    list.AddString(L"Left Shift", 2 + row % 4, row, 10 + row % 90);
  }
}

/// Where the pointer holds item `index` of those in view.
CPoint ItemAt(const Vok::VListBox&, int index) {
  return {kRect.Width() / 2, index * 32 + 16};
}

CPoint ItemAt(const Vok::VListBoxEx&, int index) {
  return {index * 130 + 60, 15};  // Cells of 120 × 30 with 10 pixels between them.
}

// The last rows are in view: the points hold rows, not the gaps between them.
CPoint ItemAt(const Vok::ProfileList&, int index) {
  return {kRect.Width() / 2, index * 39 + 18};
}

// The last rows are in view, and points a row apart hold neighbours wherever the rows begin.
CPoint ItemAt(const Vok::CRecordList&, int index) {
  return {kRect.Width() / 2, index * 41 + 20};
}

template <class List, class... Flags>
class HoverWindow : public Dialog {
 public:
  explicit HoverWindow(Flags... flags) : Dialog(kRect.Size()) {
    list_ = new List(this, 100, kRect, flags...);
    GetControls()->push_back(list_);
    list_->SetManager(GetPaintManager());
    Fill(*list_);
    Repaint();
    RequirePaints(GetSafeHwnd(), ItemAt(*list_, kFirstHovered), [&] {
      HoverNext();
      UpdateWindow(GetSafeHwnd());
    });
  }

  /// Moves the pointer from one item to the next, and back the next time.
  void HoverNext() {
    const int index =
        std::exchange(hovered_, hovered_ == kFirstHovered ? kFirstHovered + 1 : kFirstHovered);
    const CPoint point = ItemAt(*list_, index);
    SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  }

 private:
  List* list_;
  int hovered_ = kFirstHovered;
};

template <class List, class... Flags>
Result HoverAgainstFullRender(Flags... flags) {
  HoverWindow<List, Flags...> window(flags...);
  return CompareWithFullRender(window.GetSafeHwnd(), [&] { window.HoverNext(); });
}

/// The same, with both rows drawn at each change, as a row that was never hovered would be.
template <class List, class... Flags>
Result NewHoverAgainstFullRender(Flags... flags) {
  struct ReuseOff {
    ReuseOff() { Vok::detail::ItemPicture::EnableReuse(false); }
    ~ReuseOff() { Vok::detail::ItemPicture::EnableReuse(true); }
  } reuse_off;
  return HoverAgainstFullRender<List>(flags...);
}

const Benchmark kListBox(
    "VListBox at 850 × 480: the hover moves to the next row, against a full "
    "render",
    0.25, [] { return HoverAgainstFullRender<Vok::VListBox>(TRUE); });
const Benchmark kListBoxEx(
    "VListBoxEx at 850 × 480: the hover moves to the next cell, against a "
    "full render",
    0.25, [] { return HoverAgainstFullRender<Vok::VListBoxEx>(TRUE, TRUE); });
const Benchmark kProfiles(
    "ProfileList at 850 × 480: the hover moves to the next row, against a "
    "full render",
    0.25, [] { return HoverAgainstFullRender<Vok::ProfileList>(TRUE, TRUE); });
const Benchmark kNewListBoxRows(
    "VListBox at 850 × 480: the hover moves to the next row, both rows drawn anew, against a "
    "full render",
    kNoLimit, [] { return NewHoverAgainstFullRender<Vok::VListBox>(TRUE); });
const Benchmark kNewRecordRows(
    "CRecordList at 850 × 480: the hover moves to the next row, both rows drawn anew, against a "
    "full render",
    kNoLimit, [] { return NewHoverAgainstFullRender<Vok::CRecordList>(TRUE); });
const Benchmark kRecords(
    "CRecordList at 850 × 480: the hover moves to the next row, against a "
    "full render",
    0.25, [] { return HoverAgainstFullRender<Vok::CRecordList>(TRUE); });

}  // namespace
}  // namespace bench
