#include "windows/shadow_picture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Vok {
namespace {

using detail::ShadowStyle;

// The columns of one row that a shape covers, without `end`.
struct Run {
  int begin;
  int end;

  bool empty() const { return begin >= end; }
};

// The empty run. Taking the outermost ends of it and another run gives the other one.
Run NoRun(int owner_width) {
  return {owner_width, 0};
}

std::uint32_t Shade(DWORD color, BYTE alpha) {
  return std::uint32_t{alpha} << 24 | VShadow::PreMultiply(color, alpha);
}

// For each row of the owner, the run from the region's first pixel to its last.
std::vector<Run> Outline(HRGN region, SIZE size) {
  std::vector<Run> rows(size.cy, NoRun(size.cx));
  const DWORD bytes = GetRegionData(region, 0, nullptr);
  std::vector<RGNDATA> storage(bytes / sizeof(RGNDATA) + 1);
  RGNDATA* data = storage.data();
  if (!GetRegionData(region, bytes, data)) {
    return rows;
  }
  const RECT bounds{0, 0, size.cx, size.cy};
  for (const RECT& band : std::span(reinterpret_cast<RECT*>(data->Buffer), data->rdh.nCount)) {
    RECT inside{};
    IntersectRect(&inside, &band, &bounds);
    for (int y = inside.top; y < inside.bottom; ++y) {
      rows[y] = {std::min<int>(rows[y].begin, inside.left),
                 std::max<int>(rows[y].end, inside.right)};
    }
  }
  return rows;
}

// The outline in the shadow's coordinates, worn down so that the blur around it ends at the edge
// of the picture.
class Silhouette {
 public:
  Silhouette(const std::vector<Run>& outline, int owner_width, const ShadowStyle& style)
      : first_row_(1 + std::max(-style.size, 0)) {
    const int margin = 1 + std::max(style.size, 0);
    rows_.assign(outline.size() + 2 * margin, NoRun(owner_width));
    for (size_t y = 0; y < outline.size(); ++y) {
      if (!outline[y].empty()) {
        rows_[margin + y] = {outline[y].begin + style.size, outline[y].end + style.size};
      }
    }
    for (int pass = style.size; pass < style.sharpness; ++pass) {
      Erode();
    }
  }

  // Any row of the picture, or the one just above or below it.
  Run operator[](int row) const { return rows_[first_row_ + row]; }

 private:
  void Erode() {
    Run above = rows_.front();
    for (size_t y = 1; y + 1 < rows_.size(); ++y) {
      const Run row = rows_[y];
      const Run below = rows_[y + 1];
      rows_[y] = {std::max({above.begin, row.begin, below.begin}) + 1,
                  std::min({above.end, row.end, below.end}) - 1};
      above = row;
    }
  }

  int first_row_;
  std::vector<Run> rows_;
};

// A round blot that fades towards its rim.
struct Kernel {
  explicit Kernel(const ShadowStyle& style) : radius(std::max(style.size, style.sharpness)) {
    const int core = std::max(style.size - style.sharpness, 0);
    for (int y = -radius; y <= radius; ++y) {
      for (int x = -radius; x <= radius; ++x) {
        const double distance = std::sqrt(x * x + y * y);
        const double fade = std::max(distance - core, 0.0) / (style.sharpness + 1);
        const double alpha = distance <= radius ? (1 - fade) * style.darkness : 0;
        cells.push_back(Shade(style.color, static_cast<BYTE>(alpha)));
      }
    }
  }

  int radius;
  std::vector<std::uint32_t> cells;
};

// Addresses the picture from the top and clips to its columns. Rows must lie inside it.
class Canvas {
 public:
  Canvas(std::span<std::uint32_t> pixels, int width) : pixels_(pixels), width_(width) {}

  void Fill(int y, Run run, std::uint32_t value) const {
    run = Clip(run);
    if (!run.empty()) {
      std::fill(Row(y) + run.begin, Row(y) + run.end, value);
    }
  }

  // Darkens the pixels around (x, y) to at least the kernel's.
  void Stamp(int x, int y, const Kernel& kernel) const {
    const int side = 2 * kernel.radius + 1;
    const int left = x - kernel.radius;
    const Run columns = Clip({left, left + side});
    for (int v = 0; v < side; ++v) {
      std::uint32_t* row = Row(y - kernel.radius + v);
      const std::uint32_t* cells = &kernel.cells[v * side];
      for (int column = columns.begin; column < columns.end; ++column) {
        row[column] = std::max(row[column], cells[column - left]);
      }
    }
  }

 private:
  Run Clip(Run run) const { return {std::max(run.begin, 0), std::min(run.end, width_)}; }
  std::uint32_t* Row(int y) const { return &pixels_[pixels_.size() - (y + size_t{1}) * width_]; }

  std::span<std::uint32_t> pixels_;
  int width_;
};

// Stamps the ends of row `y`: the pixels that its two neighbours do not shield.
void BlurEdges(const Canvas& canvas, const Silhouette& shape, int y, const Kernel& kernel) {
  const Run shielded{std::max(shape[y - 1].begin, shape[y + 1].begin) + 1,
                     std::min(shape[y - 1].end, shape[y + 1].end) - 1};
  int x = shape[y].begin;
  for (; x < std::min(shielded.begin, shape[y].end); ++x) {
    canvas.Stamp(x, y, kernel);
  }
  for (x = std::max(x, shielded.end); x < shape[y].end; ++x) {
    canvas.Stamp(x, y, kernel);
  }
}

}  // namespace

DWORD VShadow::PreMultiply(DWORD color, BYTE alpha) {
  const auto scaled = [=](int shift) { return (color >> shift & 0xFF) * alpha / 255 << shift; };
  return scaled(16) | scaled(8) | scaled(0);
}

void DrawShadowPicture(std::uint32_t* pixels, HRGN region, SIZE owner_size,
                       const ShadowStyle& style) {
  const int width = owner_size.cx + 2 * style.size;
  const int height = owner_size.cy + 2 * style.size;
  if (std::min<int>({owner_size.cx, owner_size.cy, width, height}) <= 0) {
    return;
  }
  const std::vector<Run> outline = Outline(region, owner_size);
  const Silhouette shape(outline, owner_size.cx, style);
  const Kernel kernel(style);
  const Canvas canvas({pixels, static_cast<size_t>(width) * height}, width);

  for (int y = kernel.radius; y < height - kernel.radius; ++y) {
    BlurEdges(canvas, shape, y, kernel);
  }

  const int owner_left = style.size - style.offset.x;
  const int owner_top = style.size - style.offset.y;
  const int owner_bottom = owner_top + owner_size.cy;
  const std::uint32_t body = Shade(style.color, style.darkness);
  const int first_row = std::clamp(owner_top, 0, kernel.radius);
  const int end_row = std::clamp(owner_bottom, height - kernel.radius, height);
  for (int y = first_row; y < end_row; ++y) {
    canvas.Fill(y, shape[y], body);
    if (y >= owner_top && y < owner_bottom) {
      const Run covered = outline[y - owner_top];
      canvas.Fill(y, {covered.begin + owner_left, covered.end + owner_left}, 0);
    }
  }
}

}  // namespace Vok
