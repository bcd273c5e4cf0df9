// A list costs the rows in view, however many it holds.
#include "bench.h"

namespace bench {
namespace {

constexpr Vok::CRect kRect(0, 0, 450, 400);

void AddRow(Vok::CRecordList& list, int row) {
  list.AddString(L"Left Shift", 2 + row % 4, row, 10 + row % 90);
}

void AddRow(Vok::ProfileList& list, int row) {
  list.AddItem(L"Profile", row, L"");
}

template <class List>
class ListWindow : public Dialog {
 public:
  template <class... Flags>
  explicit ListWindow(int rows, Flags... flags) : Dialog(kRect.Size()) {
    list_ = new List(this, 100, kRect, flags...);
    GetControls()->push_back(list_);
    list_->SetManager(GetPaintManager());
    for (int row = 0; row < rows; ++row) {
      AddRow(*list_, row);
    }
    Repaint();
    RequirePaints(GetSafeHwnd(), kRect.CenterPoint(), [&] { Scroll(); });
  }

  /// A notch up or down in turn, near the end of the list.
  void Scroll() {
    list_->OnScroll(1, std::exchange(down_, !down_), kRect.CenterPoint());
    ::UpdateWindow(GetSafeHwnd());
  }

 private:
  List* list_;
  bool down_ = false;
};

template <class List, int... kFlags>
Result ScrollManyAgainstFew() {
  ListWindow<List> many(100'000, kFlags...), few(100, kFlags...);
  return Compare([&] { many.Scroll(); }, [&] { few.Scroll(); });
}

const Benchmark kRecords("CRecordList: scrolling 100,000 events, against 100", 1.5,
                         ScrollManyAgainstFew<Vok::CRecordList, TRUE>);
const Benchmark kProfiles("ProfileList: scrolling 100,000 rows, against 100", 1.5,
                          ScrollManyAgainstFew<Vok::ProfileList, TRUE, TRUE>);

}  // namespace
}  // namespace bench
