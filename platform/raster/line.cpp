#include "line.h"

#include <cstdlib>

namespace platform::raster {

namespace {

// A solid thin line whose ends are inside the clip rectangle lies wholly inside it (the
// rectangle is convex), so its pixels need no test: the common case of the stroked fonts' many
// short strokes. The same steps as below, so the same pixels.
void DrawInsideLine(const Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t color) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int rowStep = y1 < y2 ? kScreenWidth : -kScreenWidth;
  uint8_t* p = &(*canvas.pixels)[y1][x1];
  uint8_t* const last = &(*canvas.pixels)[y2][x2];
  int err = dx - dy;
  for (;;) {
    *p = color;
    if (p == last) break;
    // The steps chosen by selection rather than by branches, which short strokes would
    // mispredict at nearly every pixel.
    const int e2 = 2 * err;
    const bool acrossX = e2 > -dy;
    const bool acrossY = e2 < dx;
    err += (acrossY ? dx : 0) - (acrossX ? dy : 0);
    p += (acrossX ? sx : 0) + (acrossY ? rowStep : 0);
  }
}

}  // namespace

void DrawLine(const Canvas& canvas, int x1, int y1, int x2, int y2, const LinePen& pen) {
  if (pen.pattern == 0xFFFF && pen.thickness < 3 && canvas.Inside(x1, y1) && canvas.Inside(x2, y2))
    return DrawInsideLine(canvas, x1, y1, x2, y2, pen.color);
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
