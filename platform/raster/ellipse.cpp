#include "ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "spans.h"

namespace platform::raster {

namespace {

// Midpoint ellipse over the first quadrant (x right, y up from the centre). The callback gets
// each outline point and whether the outline runs more horizontally (true) or vertically there,
// which is the direction a thick outline must be widened in.
template <typename Visit>
void WalkQuadrant(int rx, int ry, Visit visit) {
  // A flat ellipse is a horizontal line; the midpoint steps below would stop at its centre.
  if (ry == 0) {
    for (int x = 0; x <= rx; ++x) visit(x, 0, true);
    return;
  }
  const double rx2 = static_cast<double>(rx) * rx;
  const double ry2 = static_cast<double>(ry) * ry;
  int x = 0;
  int y = ry;
  double p = ry2 - rx2 * ry + rx2 / 4;
  while (ry2 * x < rx2 * y) {
    visit(x, y, true);
    ++x;
    if (p < 0) {
      p += 2 * ry2 * x + ry2;
    } else {
      --y;
      p += 2 * ry2 * x - 2 * rx2 * y + ry2;
    }
  }
  p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
  while (y >= 0) {
    visit(x, y, false);
    --y;
    if (p > 0) {
      p += rx2 - 2 * rx2 * y;
    } else {
      ++x;
      p += 2 * ry2 * x - 2 * rx2 * y + rx2;
    }
  }
}

int NormalizeDegrees(int angle) { return ((angle % 360) + 360) % 360; }

}  // namespace

ArcPoint PointOnEllipse(int cx, int cy, int rx, int ry, int angle) {
  const double a = NormalizeDegrees(angle) * std::numbers::pi / 180.0;
  return {cx + static_cast<int>(std::lround(rx * std::cos(a))),
          cy - static_cast<int>(std::lround(ry * std::sin(a)))};
}

void DrawEllipseArc(const Canvas& canvas, int cx, int cy, int rx, int ry, int startAngle,
                    int endAngle, const LinePen& pen) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  const int start = NormalizeDegrees(startAngle);
  int span = endAngle - startAngle;
  const bool full = span >= 360 || (span != 0 && span % 360 == 0);
  span = NormalizeDegrees(span);

  // The parametric angle of a point, so that the range matches PointOnEllipse for any radii.
  auto angleInRange = [&](double ux, double uy) {
    const double a = std::atan2(uy, ux) * 180.0 / std::numbers::pi;
    double d = a - start;
    while (d < 0) d += 360.0;
    while (d >= 360.0) d -= 360.0;
    return d <= span + 1e-9;
  };
  // Most points lie clearly inside or outside the range: the signs of two cross products with
  // the start and end directions tell, and only points near an end need the angle itself. A
  // short arc (the radar sweep draws hundreds of them) then costs no trigonometry per pixel.
  const double toRadians = std::numbers::pi / 180.0;
  const double sx = std::cos(start * toRadians), sy = std::sin(start * toRadians);
  const double ex = std::cos((start + span) * toRadians), ey = std::sin((start + span) * toRadians);
  auto inRange = [&](int dx, int dyUp) {
    if (full) return true;
    const double ux = rx ? static_cast<double>(dx) / rx : 0.0;
    const double uy = ry ? static_cast<double>(dyUp) / ry : 0.0;
    const double margin = 1e-3 * (std::fabs(ux) + std::fabs(uy));
    const double fromStart = sx * uy - sy * ux;  // > 0: counter-clockwise of the start
    const double toEnd = ux * ey - uy * ex;      // > 0: clockwise of the end
    if (margin == 0 || span == 0 || span == 180 || std::fabs(fromStart) <= margin ||
        std::fabs(toEnd) <= margin)
      return angleInRange(ux, uy);
    if (span < 180) return fromStart > 0 && toEnd > 0;
    return fromStart > 0 || toEnd > 0;
  };

  // Quadrant i spans the angles 90i .. 90i + 90; one that the arc does not reach is skipped.
  bool touched[4];
  for (int i = 0; i < 4; ++i) {
    const int fromArcStart = NormalizeDegrees(90 * i - start);  // quadrant start, seen from start
    const int fromQuadrant = NormalizeDegrees(start - 90 * i);  // arc start, seen from quadrant
    touched[i] = full || fromArcStart <= span || fromQuadrant <= 90;
  }
  WalkQuadrant(rx, ry, [&](int x, int y, bool horizontal) {
    const int quadrants[4][2] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    for (int i = 0; i < 4; ++i)
      if (touched[i] && inRange(quadrants[i][0], quadrants[i][1]))
        PlotPenPoint(canvas, cx + quadrants[i][0], cy - quadrants[i][1], horizontal, pen);
  });
  // The exact end points, so that an arc meets the lines drawn to its reported end points.
  if (!full) {
    const ArcPoint a = PointOnEllipse(cx, cy, rx, ry, startAngle);
    const ArcPoint b = PointOnEllipse(cx, cy, rx, ry, startAngle + span);
    PlotPenPoint(canvas, a.x, a.y, true, pen);
    PlotPenPoint(canvas, b.x, b.y, true, pen);
  }
}

void FillEllipseArea(const Canvas& canvas, int cx, int cy, int rx, int ry, const FillPen& fill) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  // The widest outline point of each row, taken from the same walk as the outline, so that the
  // fill meets the outline without a gap.
  std::vector<int> halfWidth(static_cast<size_t>(ry) + 1, 0);
  WalkQuadrant(rx, ry, [&](int x, int y, bool) { halfWidth[y] = std::max(halfWidth[y], x); });
  for (int y = 0; y <= ry; ++y) {
    FillSpan(canvas, cx - halfWidth[y], cx + halfWidth[y], cy - y, fill);
    if (y != 0) FillSpan(canvas, cx - halfWidth[y], cx + halfWidth[y], cy + y, fill);
  }
}

}  // namespace platform::raster
