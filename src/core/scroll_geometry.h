// The arithmetic of scrolling. Everything stays in range for any input.
#pragma once

#include <vok/geometry.h>

#include <algorithm>
#include <cstdint>

#include "platform/arithmetic.h"

namespace Vok {

/// How far content is moved in a view of the given length. 0 when the content fits.
constexpr int ScrollOffset(int content, int view, int position, int range) {
  return content > view ? Scale(Saturate(std::int64_t{content} - view), position, range) : 0;
}

/// `value` x (`part` / `whole`), the fraction taken in floating point, and the product truncated:
/// so 170 x (700 / 1000) gives 118, a pixel less than exact arithmetic. 0 unless `whole` is
/// positive.
constexpr int ScaleByFraction(int value, int part, int whole) {
  if (whole <= 0) {
    return 0;
  }
  // Within 2^62 either way, so it fits.
  return Saturate(static_cast<std::int64_t>(static_cast<double>(part) / whole * value));
}

constexpr int ThumbLength(int track, int page, int range, int arrow_size) {
  constexpr int kPreferred = 100;
  constexpr int kLeastTravel = 50;
  int length = std::max(arrow_size / 2, range > 0 ? ScaleByFraction(track, page, range) : track);
  if (length < kPreferred) {
    length = track > kLeastTravel ? std::min(kPreferred, track - kLeastTravel) : (track + 1) / 2;
  }
  return std::clamp(length, 0, std::max(track, 0));
}

/// Rows of equal height, scrolled in a view. Coordinates are relative to the view's corner.
struct RowLayout {
  int count = 0;
  int row_height = 0;
  int offset = 0;
  CSize view;

  /// The rows to draw are those from first() up to, but not including, end().
  constexpr int first() const { return row_height > 0 ? std::min(offset / row_height, count) : 0; }
  constexpr int end() const {
    if (row_height <= 0) {
      return 0;
    }
    return Saturate(
        std::min<std::int64_t>((std::int64_t{offset} + view.cy) / row_height + 1, count));
  }

  constexpr CRect RowRect(int row) const {
    const std::int64_t top = std::int64_t{row} * row_height - offset;
    return {0, Saturate(top), view.cx, Saturate(top + row_height)};
  }

  /// -1 for none.
  constexpr int RowAt(CPoint point) const {
    if (row_height <= 0 || point.x < 0 || point.x >= view.cx || point.y < 0 || point.y >= view.cy) {
      return -1;
    }
    const std::int64_t row = (std::int64_t{offset} + point.y) / row_height;
    return row < count ? static_cast<int>(row) : -1;
  }
};

/// The height of `count` rows.
constexpr int RowsHeight(int count, int row_height) {
  return Saturate(std::int64_t{count} * std::max(row_height, 0));
}

}  // namespace Vok
