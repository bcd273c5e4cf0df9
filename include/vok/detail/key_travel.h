#pragma once

#include <algorithm>

namespace Vok::detail {

/// The values that the travel editor shows, in 0.01 mm, and the limits that editing them obeys.
struct KeyTravel {
  enum Part { kNothing, kActuation, kTopDeadZone, kBottomLimit };

  static constexpr int kTrackLength = 200;  ///< In pixels, whatever the travel.
  static constexpr int kLargestDeadZone = 50;
  static constexpr int kShallowestActuation = 10;
  static constexpr int kBottomTriggerRoom = 10;

  /// Pixels per unit of travel.
  constexpr float scale() const { return static_cast<float>(double{kTrackLength} / max_travel); }

  /// The travel that a pointer this far below the top of the track stands for.
  constexpr int ValueAt(int pixels) const {
    return static_cast<int>(std::clamp(pixels / static_cast<double>(scale()) + 1, -1e9, 1e9));
  }

  /// A press differs from a drag only in that the actuation point snaps to a nearby bottom limit.
  constexpr void Press(Part part, int value) {
    const bool snaps =
        part == kActuation && value >= top_deadzone && value > bottom_limit - kLargestDeadZone;
    Drag(part, snaps ? bottom_limit : value);
  }

  constexpr void Drag(Part part, int value) {
    if (part == kTopDeadZone) {
      top_deadzone = std::clamp(value, 0, kLargestDeadZone);
      actuation = std::max({actuation, top_deadzone, kShallowestActuation});
    } else if (part == kBottomLimit) {
      bottom_limit = std::clamp(value, max_travel - kLargestDeadZone, max_travel);
      actuation = std::max(std::min(actuation, bottom_limit), kShallowestActuation);
    } else {
      actuation = value < top_deadzone ? top_deadzone : std::min(value, bottom_limit);
      KeepOffTheEnds();
    }
  }

  /// One notch of the wheel.
  constexpr void Step(Part part, bool deeper) {
    const auto step = [deeper](int& value, int least, int most) {
      value = deeper ? (value < most ? value + 1 : most) : (value > least ? value - 1 : least);
    };
    if (part == kTopDeadZone) {
      step(top_deadzone, 0, kLargestDeadZone);
    } else if (part == kBottomLimit) {
      step(bottom_limit, max_travel - kLargestDeadZone, max_travel);
    } else if (part == kActuation) {
      step(actuation, top_deadzone, bottom_limit);
    }
    LeaveDeadZones();
    KeepOffTheEnds();
  }

  constexpr void LeaveDeadZones() {
    actuation = actuation > bottom_limit ? bottom_limit : std::max(actuation, top_deadzone);
  }

  constexpr void KeepOffTheEnds() {
    actuation = std::max(actuation, kShallowestActuation);
    if (bottom_trigger) {
      actuation = std::min(actuation, bottom_limit - kBottomTriggerRoom);
    }
  }

  int max_travel = 200;  ///< Always positive.
  int actuation = 20;
  int top_deadzone = 0;
  int bottom_limit = 10;  ///< Where the bottom dead zone starts.
  int bottom_trigger = 0;
};

}  // namespace Vok::detail
