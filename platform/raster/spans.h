// Horizontal runs and rectangles painted with a fill pattern, clipped to the canvas.
#pragma once

#include "canvas.h"
#include "patterns.h"

namespace platform::raster {

// Paints x1..x2 (either order, inclusive) of row y.
void FillSpan(const Canvas& canvas, int x1, int x2, int y, const FillPen& fill);
// Paints the rectangle with corners (x1, y1) and (x2, y2), both inclusive, in any order.
void FillRect(const Canvas& canvas, int x1, int y1, int x2, int y2, const FillPen& fill);

}  // namespace platform::raster
