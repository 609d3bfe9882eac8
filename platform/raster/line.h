// Straight lines: Bresenham, with the line style's on/off pattern and a width of 1 or 3.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace platform::raster {

struct LinePen {
  uint16_t pattern = 0xFFFF;  // bit 15 first; a clear bit skips the pixel
  int thickness = 1;          // 1 or 3
  uint8_t color = 15;
};

// One point of a line or an outline in the pen's colour. A thick pen widens it across the way
// the stroke runs: a row above and below where it runs more horizontally, else a column left
// and right.
inline void PlotPenPoint(const Canvas& canvas, int x, int y, bool runsHorizontally,
                         const LinePen& pen) {
  canvas.Plot(x, y, pen.color);
  if (pen.thickness < 3) return;
  if (runsHorizontally) {
    canvas.Plot(x, y - 1, pen.color);
    canvas.Plot(x, y + 1, pen.color);
  } else {
    canvas.Plot(x - 1, y, pen.color);
    canvas.Plot(x + 1, y, pen.color);
  }
}

// Both end points are drawn. A thick line is widened across its major axis, so a horizontal
// line gains a row above and below, a vertical one a column left and right.
void DrawLine(const Canvas& canvas, int x1, int y1, int x2, int y2, const LinePen& pen);

}  // namespace platform::raster
