#pragma once

#include <utility>

namespace Vok::detail {

/// The looks of anything that can be pressed, in the order of a skin strip's frames.
enum Look : int { kNormal, kHover, kDown, kDisabled, kLookCount };

/// The normal, hover, down and disabled machine. Each event returns whether the look changed, and
/// a disabled machine ignores the mouse.
class ButtonState {
 public:
  explicit ButtonState(bool enabled = true) : look_(enabled ? kNormal : kDisabled) {}

  Look look() const { return look_; }
  bool down() const { return look_ == kDown; }

  /// The down look stays, wherever the pointer goes, until the release.
  bool Move(bool inside) { return !down() && Release(inside); }
  bool Press() { return look_ != kDisabled && Set(kDown); }
  bool Release(bool inside) { return look_ != kDisabled && Set(inside ? kHover : kNormal); }
  bool Enable(bool enabled) { return Set(enabled ? kNormal : kDisabled); }
  /// Back to normal, unless disabled.
  bool Rest() { return Release(false); }
  bool Set(Look look) { return std::exchange(look_, look) != look; }

 private:
  Look look_;
};

}  // namespace Vok::detail
