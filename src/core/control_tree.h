#pragma once

#include <vok/control.h>
#include <vok/detail/lock.h>

namespace Vok::detail {

/// The framework's private view of controls: how they are pinned, retired and destroyed.
class ControlTree {
 public:
  /// Guards every child list, parent link, rectangle and pin. Nothing is called while it is held,
  /// so it cannot take part in a deadlock.
  static const Lock& lock();

  /// Starts and stops the destruction of controls that were deleted while in use. The thread that
  /// starts it is the one that runs all destructors.
  static void Start();
  static void Stop();

  /// These two need the lock.
  static void Pin(VControl& control) { ++control.pins_; }
  static void Unpin(VControl& control);

  static bool IsRetired(const VControl& control) { return control.lifetime_.ended(); }
  /// Cuts the control and all below it off from their parents and from every weak pointer.
  static void Retire(VControl& control);
  /// Retires the control and destroys it as soon as nobody uses it.
  static void Delete(VControl* control);

  /// Pins a control that is still there together with the controls above it, which is what it takes
  /// to call it from another thread.
  static ControlWalk PinWithAncestors(const WeakPtr<VControl>& control);

  /// Whether the innermost control under the pointer takes a double click as one more press.
  static bool TakesDoubleClickAsPress(const VControl& control) {
    const VControl* child = control.HoverChild();
    return child ? TakesDoubleClickAsPress(*child) : !control.double_click_;
  }

  /// Marks stale, at each level above `control` up to the window, the visible controls that are
  /// drawn after the branch holding `control` and meet `rect`, since their pictures hold the old
  /// pixels of what `control` draws there.
  static void MarkAboveAncestors(VControl& control, const CRect& rect);

  /// Invalidates in the window, with the erase flag, each part of `rect` that lies outside
  /// `control`, where it draws what lies below it past its edges.
  static void InvalidateOutside(const VControl& control, const CRect& rect, int erase);
  /// Does the same for every visible control below `control`, whose pixels past its edges stay
  /// behind when it goes or hides, or are missing when it shows.
  static void InvalidateOverhang(const VControl& control, int erase);

  /// Widens `paint` until it holds every child that will be rendered in it. A child takes its
  /// backdrop from the window's picture, which must therefore be drawn under all of it.
  static CRect CoverStale(const Children& children, CRect paint);

 private:
  static void Destroy(VControl* control);
  static void DestroyDeferred();
  static void AddStale(const Children& children, CRect& paint);
};

}  // namespace Vok::detail
