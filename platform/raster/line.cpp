#include "line.h"

#include <cstdlib>

namespace platform::raster {

void DrawLine(const Canvas& canvas, int x1, int y1, int x2, int y2, const LinePen& pen) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  const bool xMajor = dx >= dy;
  int err = dx - dy;
  int x = x1;
  int y = y1;
  for (int step = 0;; ++step) {
    if ((pen.pattern >> (15 - (step & 15))) & 1) PlotPenPoint(canvas, x, y, xMajor, pen);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace platform::raster
