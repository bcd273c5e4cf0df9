// A benchmark is the ratio of two workloads measured in one run, so it holds on any machine.
//
// To add some, add a source file here:
//
//   const Benchmark kLongList("Scrolling 100,000 rows, against 100", 1.5, [] {
//     ListWindow many(100'000), few(100);
//     return Compare([&] { many.Scroll(); }, [&] { few.Scroll(); });
//   });
#pragma once

#include <vok/vok.h>

#include <functional>
#include <string>

namespace bench {

using Workload = std::function<void()>;

struct Result {
  double subject_ms;
  double baseline_ms;
  double ratio;
};

/// Runs the two in turns and takes medians, so that a busy machine slows both alike.
Result Compare(const Workload& subject, const Workload& baseline);

/// The limit of a benchmark that is only reported.
constexpr double kNoLimit = 0;

/// Define one at namespace scope. What `run` throws fails the benchmark.
struct Benchmark {
  Benchmark(std::string name, double limit, std::function<Result()> run);
};

/// Throws unless `condition` holds.
void Require(bool condition, const char* what);

/// Throws unless `work` draws over `point` of the window. Nothing is faster than not painting.
void RequirePaints(HWND window, Vok::CPoint point, const Workload& work);

/// Times `change` and a paint of `window` against the same paint with every control drawing the
/// whole of its picture of items, as it does after it was first shown.
Result CompareWithFullRender(HWND window, const Workload& change);
/// The same, after making sure that `change` and a paint draw over `painted`.
Result CompareWithFullRender(HWND window, Vok::CPoint painted, const Workload& change);

/// The keyboard of the keyboard benchmarks: 104 keys of 48 x 52 in rows of 18.
constexpr int kKeys = 104;
constexpr int kKeyColumns = 18;
constexpr Vok::CSize kBoard(kKeyColumns * 52, 6 * 56);
constexpr Vok::CRect KeyRect(int index) {
  return {Vok::CPoint(index % kKeyColumns * 52, index / kKeyColumns * 56), Vok::CSize(48, 52)};
}

/// Shows a borderless window of that size and lets it paint for the first time.
void Show(Vok::VWindow& window, Vok::CSize size);

/// A dialog that is shown for as long as it lives.
class Dialog : public Vok::VDialog {
 public:
  explicit Dialog(Vok::CSize size) { Show(*this, size); }
  ~Dialog() override { DestroyWindow(); }

  /// Paints the whole window now.
  void Repaint() { RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
};

}  // namespace bench
