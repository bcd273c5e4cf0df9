// vok_bench [FILTER] runs the benchmarks whose names contain FILTER and prints a Markdown table.
// It fails if a ratio is over its limit.
#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {
namespace {

constexpr int kRounds = 21;
constexpr double kShortestBatchMs = 10;

struct Entry {
  std::string name;
  double limit;
  std::function<Result()> run;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void DispatchMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    DispatchMessageW(&message);
  }
}

/// Milliseconds per call, over a batch that is long enough to time.
double TimeBatch(const Workload& work) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::chrono::duration<double, std::milli> elapsed{};
  int calls = 0;
  while (elapsed.count() < kShortestBatchMs) {
    work();
    ++calls;
    elapsed = Clock::now() - start;
  }
  return elapsed.count() / calls;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Prints the benchmark's row. Returns whether it ran and kept to its limit.
bool Report(const Entry& entry) {
  try {
    const Result result = entry.run();
    if (entry.limit == kNoLimit) {
      std::printf("| %s | %.3f | %.3f | %.3f | none | |\n", entry.name.c_str(), result.subject_ms,
                  result.baseline_ms, result.ratio);
      return true;
    }
    const bool met = result.ratio <= entry.limit;
    std::printf("| %s | %.3f | %.3f | %.3f | %g | %s |\n", entry.name.c_str(), result.subject_ms,
                result.baseline_ms, result.ratio, entry.limit, met ? "ok" : "**OVER**");
    return met;
  } catch (const std::exception& error) {
    std::printf("| %s | | | | %g | **FAILED**: %s |\n", entry.name.c_str(), entry.limit,
                error.what());
    return false;
  }
}

bool RunAll(const std::string& filter) {
  std::erase_if(Entries(), [&](const Entry& e) { return e.name.find(filter) == e.name.npos; });
  if (Entries().empty()) {
    std::fprintf(stderr, "No benchmark has '%s' in its name.\n", filter.c_str());
    return false;
  }
  std::puts("| benchmark | ms | baseline ms | ratio | limit | |\n|---|--:|--:|--:|--:|---|");
  bool met = true;
  for (const Entry& entry : Entries()) {
    met &= Report(entry);
    std::fflush(stdout);
  }
  return met;
}

}  // namespace

Benchmark::Benchmark(std::string name, double limit, std::function<Result()> run) {
  Entries().push_back({std::move(name), limit, std::move(run)});
}

Result Compare(const Workload& subject, const Workload& baseline) {
  TimeBatch(subject);  // Fills the caches.
  TimeBatch(baseline);
  std::vector<double> subjects, baselines, ratios;
  for (int round = 0; round < kRounds; ++round) {
    subjects.push_back(TimeBatch(subject));
    baselines.push_back(TimeBatch(baseline));
    ratios.push_back(subjects.back() / baselines.back());
  }
  return {Median(subjects), Median(baselines), Median(ratios)};
}

Result CompareWithFullRender(HWND window, const Workload& change) {
  const auto paint = [&] {
    change();
    UpdateWindow(window);
  };
  const auto full = [&] {
    Vok::detail::ItemPicture::EnablePartial(false);
    paint();
    Vok::detail::ItemPicture::EnablePartial(true);
  };
  paint();
  return Compare(paint, full);
}

Result CompareWithFullRender(HWND window, Vok::CPoint painted, const Workload& change) {
  RequirePaints(window, painted, [&] {
    change();
    UpdateWindow(window);
  });
  return CompareWithFullRender(window, change);
}

void Require(bool condition, const char* what) {
  if (!condition) {
    throw std::runtime_error(what);
  }
}

void RequirePaints(HWND window, Vok::CPoint point, const Workload& work) {
  constexpr COLORREF kStain = RGB(255, 0, 255);
  const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);  // Reaches child windows as well.
  SetPixel(dc, point.x, point.y, kStain);
  const COLORREF before = GetPixel(dc, point.x, point.y);
  work();
  const COLORREF after = GetPixel(dc, point.x, point.y);
  ReleaseDC(window, dc);
  Require(before == kStain, "the window is not on a screen");
  Require(after != kStain, "the workload does not paint");
}

void Show(Vok::VWindow& window, Vok::CSize size) {
  Require(window.Create(nullptr, L"Vok benchmark", WS_POPUP | WS_CLIPCHILDREN, 0,
                        {0, 0, size.cx, size.cy}),
          "cannot create a window");
  window.ShowWindow(SW_SHOWNOACTIVATE);
  DispatchMessages();
}

}  // namespace bench

int main(int argc, char** argv) {
  Vok::Manager::SetInstance(GetModuleHandleW(nullptr));
  Vok::Manager::InitGdiplus();
  Vok::Manager::SetFontName(L"Tahoma");
  // Wine hovers what lies under the real pointer, so it stays clear of every window.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  const bool met = bench::RunAll(argc > 1 ? argv[1] : "");
  Vok::Manager::UnInitGdiplus();
  return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
