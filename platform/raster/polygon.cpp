/*
 * Fills row by row: for each canvas row the polygon spans, the edges' crossings are collected,
 * sorted by x and taken in pairs, and FillSpan paints between each pair with the pattern, clipping
 * in x.
 */
#include "polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "spans.h"

namespace platform::raster {

void FillPolygon(const Canvas& canvas, const Vertex* points, int count, const FillPen& fill) {
  if (points == nullptr || count < 3) return;
  int minY = points[0].y;
  int maxY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  minY = std::max(minY, canvas.top);
  maxY = std::min(maxY, canvas.bottom);
  std::vector<double> crossings;
  for (int y = minY; y <= maxY; ++y) {
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const Vertex& a = points[i];
      const Vertex& b = points[(i + 1) % count];
      if (a.y == b.y) continue;
      // Half-open in y, so that a vertex shared by two edges is counted once.
      const int lo = std::min(a.y, b.y);
      const int hi = std::max(a.y, b.y);
      // The lowest row gets no crossings: a square with y 0 to 10 fills rows 0 to 9.
      if (y < lo || y >= hi) continue;
      crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // The tolerance absorbs division error: a crossing at 5.0000000001 still starts at 5, not 6.
      const int x1 = static_cast<int>(std::ceil(crossings[k] - 1e-9));
      const int x2 = static_cast<int>(std::floor(crossings[k + 1] + 1e-9));
      if (x1 <= x2) FillSpan(canvas, x1, x2, y, fill);
    }
  }
}

}  // namespace platform::raster
