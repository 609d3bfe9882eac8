// Ellipses and elliptic arcs centred on (cx, cy), axis-aligned. Angles are degrees, 0 pointing
// right and growing counter-clockwise as seen on the screen (so "up" is negative y).
#pragma once

#include "canvas.h"
#include "line.h"
#include "patterns.h"

namespace platform::raster {

struct ArcPoint {
  int x, y;
};

// The pixel an arc of these radii passes at the given angle.
ArcPoint PointOnEllipse(int cx, int cy, int rx, int ry, int angle);

struct ArcEnds {
  ArcPoint start, end;
};

// Draws the part of the outline from startAngle to endAngle (counter-clockwise); a span of 360
// degrees or more draws the whole ellipse. Only the pen's colour and thickness are used: arcs
// are always solid. Gives back the points at the two angles.
ArcEnds DrawEllipseArc(const Canvas& canvas, int cx, int cy, int rx, int ry, int startAngle,
                       int endAngle, const LinePen& pen);

// Fills the inside of the ellipse (its outline pixels included) with the fill pen.
void FillEllipseArea(const Canvas& canvas, int cx, int cy, int rx, int ry, const FillPen& fill);

}  // namespace platform::raster
