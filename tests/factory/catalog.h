// Every control class, with what it takes to make one, fill it and change it at random.
#pragma once

#include <random>
#include <typeindex>
#include <vector>

#include "support/control_test.h"

namespace Vok::test {

/// The same rolls on every platform.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  int Below(int limit) { return static_cast<int>(engine_() % limit); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  /// Mostly an index of a short list, and sometimes one just outside it.
  int Index() { return Below(16) - 2; }
  /// Mostly small, and sometimes absurd.
  int Number() {
    constexpr int kAbsurd[] = {INT_MIN, -1, 0, 1'000'000, INT_MAX};
    return OneIn(8) ? kAbsurd[Below(std::size(kAbsurd))] : Below(400);
  }

 private:
  std::mt19937 engine_;
};

struct ControlKind {
  std::string name;
  std::type_index type;
  std::function<VControl*(TestWindow&, UINT id, CRect)> add;
  /// Gives the control a skin, a title and items.
  std::function<void(VControl&, Dice&)> fill;
  /// Does one thing that a host might: clears, deletes, selects, opens an editor, adds items.
  std::function<void(VControl&, Dice&)> change;
  /// Moves or resizes items, near and far and into inverted and degenerate boxes. Some moves first
  /// change other items and have `paint` show that, so as to take those items back to the looks
  /// they showed before in the same paint as the move. Does nothing to a class without such
  /// setters.
  std::function<void(VControl&, Dice&, const std::function<void()>& paint)> move;
};

inline void PrintTo(const ControlKind& kind, std::ostream* out) {
  *out << kind.name;
}

const std::vector<ControlKind>& AllControlKinds();

/// Writes the files that filled controls use.
void WriteCatalogSkin();

}  // namespace Vok::test
