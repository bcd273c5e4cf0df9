#pragma once

#include <vok/paint_manager.h>

namespace Vok::detail {

/// The grey message box, with or without a progress line, that a window draws over its controls.
class Toast {
 public:
  explicit Toast(PaintManager& manager) : manager_(manager) {}

  void ShowMessage(const CString& text, const CRect& rect);
  void ShowProgress(int percent, const CString& text, CRect rect);
  /// Forgets what was shown. Without its timers it would stay for ever.
  void Reset() { alpha_ = shown_percent_ = target_percent_ = 0; }
  /// Returns whether the timer was one of the toast's.
  bool OnTimer(UINT id);
  void Draw(HDC dc, const CRect& paint) const;

 private:
  void Show(const CString& text, const CRect& rect);
  void ShowPercent(int percent);
  void StartTimer(UINT id, UINT period_ms) const;
  void StopTimer(UINT id) const;

  PaintManager& manager_;
  CString text_;
  CRect rect_;
  int alpha_ = 0;
  int shown_percent_ = 0;
  int target_percent_ = 0;
};

}  // namespace Vok::detail
