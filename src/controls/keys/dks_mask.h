// A row of DKS actions as the keyboard stores it, and as the editor shows it.
#pragma once

#include <array>

namespace Vok::dks {

constexpr int kStages = 4;
constexpr int kNoAction = -1;

/// For each stage, the stage at which the action that starts or passes there ends, or kNoAction.
using Actions = std::array<int, kStages>;

struct Pattern {
  int stage;
  int end;
  int bits;
  int tested;  ///< The action's bits, and the next one, which would make it a longer action.
};

constexpr Pattern kPatterns[] = {
    {0, 0, 0x001, 0x003}, {0, 1, 0x003, 0x007}, {0, 2, 0x01F, 0x03F}, {0, 3, 0x0FF, 0x0FF},
    {1, 1, 0x008, 0x018}, {1, 2, 0x018, 0x038}, {1, 3, 0x0F8, 0x0F8}, {2, 2, 0x040, 0x0C0},
    {2, 3, 0x0C0, 0x1C0}, {3, 3, 0x200, 0x200},
};

constexpr int ToMask(const Actions& actions) {
  int mask = 0;
  for (const Pattern& pattern : kPatterns) {
    if (actions[pattern.stage] == pattern.end) {
      mask |= pattern.bits;
    }
  }
  return mask;
}

/// A long action's bits include those of its later stages, so it also marks the stages it passes.
constexpr Actions FromMask(int mask) {
  Actions actions = {kNoAction, kNoAction, kNoAction, kNoAction};
  for (const Pattern& pattern : kPatterns) {
    if ((mask & pattern.tested) == pattern.bits) {
      actions[pattern.stage] = pattern.end;
    }
  }
  return actions;
}

}  // namespace Vok::dks
