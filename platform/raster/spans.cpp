#include "spans.h"

#include <algorithm>
#include <cstring>

namespace platform::raster {

void FillSpan(const Canvas& canvas, int x1, int x2, int y, const FillPen& fill) {
  if (y < canvas.top || y > canvas.bottom) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, canvas.left);
  x2 = std::min(x2, canvas.right);
  if (x1 > x2) return;
  uint8_t* row = (*canvas.pixels)[y];
  const uint8_t bits = PatternRow(fill.pattern, y & 7);
  if (bits == 0xFF || bits == 0) {
    const int width = x2 - x1 + 1;
    std::memset(row + x1, bits ? fill.color : 0, static_cast<size_t>(width));
    return;
  }
  for (int x = x1; x <= x2; ++x) row[x] = (bits >> (7 - (x & 7))) & 1 ? fill.color : uint8_t{0};
}

void FillRect(const Canvas& canvas, int x1, int y1, int x2, int y2, const FillPen& fill) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = std::max(y1, canvas.top); y <= std::min(y2, canvas.bottom); ++y)
    FillSpan(canvas, x1, x2, y, fill);
}

}  // namespace platform::raster
