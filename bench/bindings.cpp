// The lists of bindings cost the entries in view.
#include "bench.h"

namespace bench {
namespace {

constexpr Vok::CRect kRect(0, 0, 820, 400);
constexpr Vok::CPoint kOnEntry(80, 25);

void Add(Vok::KeyDKSList& list, int value) {
  list.AddItem(L"Ctrl", L"Alt", L"Del", L"", value);
}

void Add(Vok::KeyDKSCtrlEx& list, int value) {
  list.AddItem(L"W", 14, L"W", L"Shift", L"Ctrl", L"E", value);
}

template <class List>
class ListWindow : public Dialog {
 public:
  explicit ListWindow(int entries) : Dialog(kRect.Size()), list_(new List(this, 10, kRect, 1, 1)) {
    GetControls()->push_back(list_);
    list_->SetManager(GetPaintManager());
    for (int value = 0; value < entries; ++value) {
      Add(*list_, value);
    }
    Repaint();
    RequirePaints(GetSafeHwnd(), kOnEntry, [&] { Scroll(); });
  }

  /// Moves the pointer between the first two entries.
  void HoverNext() {
    const Vok::CPoint point = (on_second_ = !on_second_) ? second_ : kOnEntry;
    SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  }
  void SetSecondEntry(Vok::CPoint point) { second_ = point; }

  void Scroll() {
    down_ = !down_;
    list_->OnScroll(1, down_, kOnEntry);
    ::UpdateWindow(GetSafeHwnd());
  }

 private:
  List* list_;
  bool down_ = false;
  bool on_second_ = false;
  Vok::CPoint second_;
};

template <class List>
Result HoverAgainstFullRender(Vok::CPoint second) {
  ListWindow<List> window(100);
  window.Scroll();  // Back to the top.
  window.SetSecondEntry(second);
  return CompareWithFullRender(window.GetSafeHwnd(), kOnEntry, [&] { window.HoverNext(); });
}

template <class List>
Result ManyAgainstFew() {
  ListWindow<List> many(10'000), few(100);
  return Compare([&] { many.Scroll(); }, [&] { few.Scroll(); });
}

const Benchmark kList("Scrolling a KeyDKSList of 10,000 rows, against 100", 1.5,
                      ManyAgainstFew<Vok::KeyDKSList>);
const Benchmark kGrid("Scrolling a KeyDKSCtrlEx of 10,000 entries, against 100", 1.5,
                      ManyAgainstFew<Vok::KeyDKSCtrlEx>);

const Benchmark kListHover(
    "KeyDKSList at 820 x 400: the pointer moves to the next row, against a full render", kNoLimit,
    [] {
      return HoverAgainstFullRender<Vok::KeyDKSList>({80, 85});
    });
const Benchmark kGridHover(
    "KeyDKSCtrlEx at 820 x 400: the pointer moves to the next entry, against a full render",
    kNoLimit, [] {
      return HoverAgainstFullRender<Vok::KeyDKSCtrlEx>({480, 25});
    });

}  // namespace
}  // namespace bench
