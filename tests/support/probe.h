/*
 * Provides a control that fills itself with one colour and logs the input and focus hooks that
 * reach it. The hooks go through Record, which appends a name to the log, runs the test's callback
 * and returns the configurable answer. Mouse moves and timer ticks stay out of the log and have
 * their own fields, so they do not clutter an expected sequence of calls.
 */
#pragma once

#include <vok/control_font.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace Vok::test {

/// A host's own control: a coloured rectangle that writes down which of its hooks were called.
class Probe : public VControlFont {
 public:
  Probe(VObject* parent, UINT id, CRect rect, int visible = 1, int enabled = 1)
      : VControlFont(parent, id, rect, L"", visible, enabled, 1) {}
  // The callback runs before any member is destroyed, so it can still read the probe's log and
  // counters.
  ~Probe() override {
    if (on_destroy) {
      on_destroy();
    }
  }

  /// Makes a child of any control.
  static Probe* AddTo(VControl& parent, UINT id, CRect rect) {
    auto* child = new Probe(&parent, id, rect);
    child->SetManager(parent.GetManager());
    parent.GetControls()->push_back(child);
    return child;
  }

  void SetColor(Gdiplus::ARGB color) { SetAndRepaint(color_, color); }
  /// The hooks called since the last time, moves apart.
  std::vector<std::string> calls() { return std::exchange(calls_, {}); }

  int SetControlFocus(int focus) override {
    Record(focus ? "focus" : "blur");
    return VControlFont::SetControlFocus(focus);
  }
  // Passes on what its own children report, so that their notifications travel up through a probe.
  LRESULT OnBaseMessage(UINT id, UINT code, WPARAM wparam, LPARAM lparam) override {
    return ForwardToParent(id, code, wparam, lparam);
  }

  using VControlFont::double_click_;
  using VControlFont::focused_;
  using VControlFont::notify_double_click_;
  using VControlFont::notify_keys_;
  using VControlFont::PositionItem2Value;

  // Applies to the hooks that end in Record. Moves answer with a hit test, ticks with 0, and focus
  // changes with the result of the base class.
  int answer = 1;  ///< What the hooks return.
  int renders = 0;
  std::atomic<int> ticks = 0;
  CPoint last_point;
  UINT last_modifiers = 0;
  std::function<void()> on_tick;
  std::function<void()> on_destroy;
  std::function<void(const std::string&)> on_call;

 protected:
  void DrawControl(HDC& dc, CRect) override {
    // The count rises when this callback runs, not at each DrawControl, so a test can tell a new
    // rendering from a reused one. The face has its origin at 0, 0, wherever the control lies in
    // the window.
    PaintCached(dc, [&](Gdiplus::Graphics& g, CRect face) {
      ++renders;
      const Gdiplus::SolidBrush brush(color_);
      g.FillRectangle(&brush, 0, 0, face.Width(), face.Height());
    });
  }
  int OnControlTimer() override {
    ++ticks;
    if (on_tick) {
      on_tick();
    }
    return 0;
  }
  int OnControlMouseMove(UINT, CPoint point) override {
    last_point = point;
    return Contains(point);
  }
  int OnControlLButtonDown(UINT, CPoint point) override { return Record("down", point); }
  int OnControlLButtonUp(UINT, CPoint point) override { return Record("up", point); }
  int OnControlLButtonDblClk(UINT, CPoint point) override { return Record("double", point); }
  int OnControlRButtonDown(UINT, CPoint point) override { return Record("right down", point); }
  int OnControlRButtonUp(UINT, CPoint point) override { return Record("right up", point); }
  int OnControlScroll(int, UINT down, CPoint) override {
    return Record(down ? "wheel down" : "wheel up");
  }
  int OnControlKeyDown(UINT, UINT, UINT modifiers) override {
    last_modifiers = modifiers;
    return Record("key");
  }

 private:
  // The point is stored before the call is logged, so on_call already sees the new last_point.
  int Record(const std::string& call, CPoint point) {
    last_point = point;
    return Record(call);
  }
  int Record(const std::string& call) {
    // The entry is added before the callback, which can thus find it in calls(). The answer is
    // read afterwards, so a callback may still change what this very hook returns.
    calls_.push_back(call);
    if (on_call) {
      on_call(call);
    }
    return answer;
  }

  Gdiplus::ARGB color_ = 0xFF2060A0;
  std::vector<std::string> calls_;
};

}  // namespace Vok::test
