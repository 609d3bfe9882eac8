// Border flood fill: paints the 4-connected region around a seed, bounded by pixels of the
// border colour and by the canvas's clip rectangle.
#pragma once

#include "canvas.h"
#include "patterns.h"

namespace platform::raster {

// A seed on a border pixel or outside the clip rectangle changes nothing. Pixels are judged by
// their colour before the fill, so a pattern that paints the border colour, or leaves pixels as
// they were, can neither stop the fill early nor make it run forever.
void FloodFillBorder(const Canvas& canvas, int x, int y, uint8_t border, const FillPen& fill);

}  // namespace platform::raster
