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

  /// Makes `control` the owner of its child lists, whose changes then reach its extent.
  static void Own(VControl& control) {
    control.children_.areas.owner_ = control.children_.controls.owner_ = &control;
  }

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

  /// The area that `control` and the visible controls below it draw, in window coordinates: its
  /// rectangle, the extents of the areas that meet it and, unless it hides them (as a scrolled
  /// panel does), those of its child controls. Empty for a hidden control and for one whose
  /// rectangle is empty or inverted, since that draws nothing, its children included. Drawing,
  /// marking pictures stale and invalidating all go by it, so that what a control draws past its
  /// own edges is handled like the rest. It is kept until ForgetExtent.
  static CRect Extent(const VControl& control);
  /// Forgets the kept extents that depend on `control`: its own and those of the controls above it.
  /// Whatever changes a rectangle, a visibility or a child list calls it. A setting that changes
  /// what is drawn without repainting, such as a panel's scrolling, keeps what the extents were,
  /// for the next act to repaint (`keep_drawn`).
  static void ForgetExtent(VControl& control, bool keep_drawn = false);
  /// The extent that an act which moves, hides, shows or removes `control` starts from: the one it
  /// has, and whatever settings since its last act kept of what it drew before.
  static CRect ExtentBeforeAct(VControl& control);
  /// Forgets the extents above a control whose visibility flag was stored without the setters.
  static void NoteVisibility(VControl& control);

  /// Marks stale, in `control`'s branch and at each level above it up to the window, every
  /// visible control that is drawn after `control` and meets `rect`, since its picture holds the
  /// old pixels of what `control` draws there. Controls below those count where they reach past
  /// the edges of their parents.
  static void MarkAboveAncestors(VControl& control, const CRect& rect);
  /// Marks stale every picture in `control`'s branch that meets `rect`: its own through SetUpdate,
  /// and those below it also where they reach past the edges of their parents. Returns the
  /// control's rectangle if that meets `rect`, or else an empty one.
  static CRect MarkOver(VControl& control, const CRect& rect, DWORD param);
  /// Marks every picture below the children stale, for a change of what lies under all of them.
  static void MarkAllBelow(const Children& children);

  /// If `rect` reaches outside `control`, where it draws what lies below it past its edges,
  /// invalidates `rect` and the control's rectangle in the window, with the erase flag, and
  /// returns true.
  static bool InvalidateWithOverhang(const VControl& control, const CRect& rect, int erase);
  /// Finishes an act that moved, hid, showed or removed `control`, once its own repaint request
  /// for `request` has been made: each of its extents before and after the act that reaches
  /// outside `request` is invalidated, and what is drawn over it at every level is marked stale.
  /// They take the erase flag that the act's own request is invalidated with: none in a window,
  /// `erase` in a control.
  static void FinishAct(VControl& control, const CRect& before, const CRect& after,
                        const CRect& request, int erase);

  /// Widens `paint` until it holds every child that will be rendered in it. A child takes its
  /// backdrop from the window's picture, which must therefore be drawn under all of it.
  static CRect CoverStale(const Children& children, CRect paint);

 private:
  static void Destroy(VControl* control);
  static void DestroyDeferred();
  static void AddStale(const Children& children, const VControl* owner, CRect& paint);
  static CRect ExtentLocked(const VControl& control);
  static void ForgetLocked(VControl& control, bool keep_drawn);
  static bool DrawsChildren(const VControl& control);
  template <class Visit>
  static void ForEachDrawn(const Children& children, const VControl* owner, const Visit& visit);
};

}  // namespace Vok::detail
