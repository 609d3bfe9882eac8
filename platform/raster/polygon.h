// Filled polygons (even-odd rule), closed implicitly from the last point back to the first.
#pragma once

#include "canvas.h"
#include "patterns.h"

namespace platform::raster {

struct Vertex {
  int x, y;
};

// Fills the rows the polygon covers, sampling each row at its pixel centres' height; the
// outline is the caller's to draw.
void FillPolygon(const Canvas& canvas, const Vertex* points, int count, const FillPen& fill);

}  // namespace platform::raster
