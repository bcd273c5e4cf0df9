// Integer arithmetic that cannot overflow or divide by zero.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Vok {

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

/// `value` x `numerator` / `denominator` toward zero; 0 when the denominator is not positive.
constexpr int Scale(int value, int numerator, int denominator) {
  return denominator > 0 ? Saturate(std::int64_t{value} * numerator / denominator) : 0;
}

}  // namespace Vok
