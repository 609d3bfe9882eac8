#include "ellipse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "rounding.h"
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

// Cosines and sines of whole degrees, worked out once with the very expressions the arcs used
// to evaluate for each call, so that the values (and so the pixels) are the same.
struct DegreeTable {
  std::array<double, 360> cosEnd{}, sinEnd{};  // angle * pi / 180, for the end points
  std::array<double, 720> cosDir{}, sinDir{};  // angle * (pi / 180), for the range test
};

const DegreeTable& Degrees() {
  static const DegreeTable table = [] {
    DegreeTable t;
    for (int d = 0; d < 360; ++d) {
      const double a = d * std::numbers::pi / 180.0;
      t.cosEnd[d] = std::cos(a);
      t.sinEnd[d] = std::sin(a);
    }
    const double toRadians = std::numbers::pi / 180.0;
    for (int d = 0; d < 720; ++d) {
      t.cosDir[d] = std::cos(d * toRadians);
      t.sinDir[d] = std::sin(d * toRadians);
    }
    return t;
  }();
  return table;
}

// The outline of one quadrant as WalkQuadrant visits it, kept for the radii drawn lately: the
// screens draw the same circles and arcs over and over, and an arc can then look at the part of
// the outline its angles cover instead of walking the whole of it.
struct WalkPoint {
  int x, y;
  bool horizontal;
};

struct QuadrantOutline {
  int rx = -1, ry = -1;
  std::vector<WalkPoint> points;
  // The parametric angle of each point in degrees (90 at the first point, falling to 0 at the
  // last), worked out when an arc first needs it.
  std::vector<double> angles;
};

QuadrantOutline& Outline(int rx, int ry) {
  static std::array<QuadrantOutline, 256> cache;
  QuadrantOutline& entry =
      cache[(static_cast<unsigned>(rx) * 31u + static_cast<unsigned>(ry) * 7u) % cache.size()];
  if (entry.rx != rx || entry.ry != ry) {
    entry.rx = rx;
    entry.ry = ry;
    entry.points.clear();
    entry.angles.clear();
    WalkQuadrant(rx, ry, [&](int x, int y, bool h) { entry.points.push_back({x, y, h}); });
  }
  return entry;
}

const std::vector<double>& Angles(QuadrantOutline& outline) {
  std::vector<double>& angles = outline.angles;
  if (angles.empty())
    for (const WalkPoint& p : outline.points)
      angles.push_back(
          std::atan2(static_cast<double>(p.y) / outline.ry, static_cast<double>(p.x) / outline.rx) *
          180.0 / std::numbers::pi);
  return angles;
}

}  // namespace

ArcPoint PointOnEllipse(int cx, int cy, int rx, int ry, int angle) {
  const int d = NormalizeDegrees(angle);
  return {cx + RoundToPixel(rx * Degrees().cosEnd[d]), cy - RoundToPixel(ry * Degrees().sinEnd[d])};
}

ArcEnds DrawEllipseArc(const Canvas& canvas, int cx, int cy, int rx, int ry, int startAngle,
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
  const DegreeTable& degrees = Degrees();
  const double sx = degrees.cosDir[start], sy = degrees.sinDir[start];
  const double ex = degrees.cosDir[start + span], ey = degrees.sinDir[start + span];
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
  QuadrantOutline& outline = Outline(rx, ry);
  const std::vector<WalkPoint>& points = outline.points;
  constexpr int kSign[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  auto plotRange = [&](int i, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
      const int x = kSign[i][0] * points[k].x;
      const int y = kSign[i][1] * points[k].y;
      if (inRange(x, y)) PlotPenPoint(canvas, cx + x, cy - y, points[k].horizontal, pen);
    }
  };
  if (full || rx == 0 || ry == 0) {
    for (int i = 0; i < 4; ++i)
      if (touched[i]) plotRange(i, 0, points.size());
  } else {
    // Only points whose angle lies in the range, widened a little for rounding, can pass the
    // range test; the angles fall along the quadrant's outline, so those points are found by
    // binary search. Quadrant i sees the angle a of a first-quadrant point at 90i + a for
    // even i and at 90(i + 1) - a for odd i.
    const std::vector<double>& angles = Angles(outline);
    constexpr double kSlack = 0.01;
    const double lo = start - kSlack;
    const double hi = start + span + kSlack;
    for (int i = 0; i < 4; ++i) {
      if (!touched[i]) continue;
      for (int turn = -1; turn <= 1; ++turn) {
        // The quadrant's angles a with lo <= angle(a) + 360 turn <= hi.
        double aLo = 0;
        double aHi = 0;
        if (i % 2 == 0) {
          aLo = lo - 360.0 * turn - 90 * i;
          aHi = hi - 360.0 * turn - 90 * i;
        } else {
          aLo = 90 * (i + 1) - (hi - 360.0 * turn);
          aHi = 90 * (i + 1) - (lo - 360.0 * turn);
        }
        if (aHi < 0 || aLo > 90) continue;
        // Falling angles: the first point at or below aHi, the first point below aLo.
        const auto first =
            std::partition_point(angles.begin(), angles.end(), [&](double a) { return a > aHi; });
        const auto last =
            std::partition_point(first, angles.end(), [&](double a) { return a >= aLo; });
        plotRange(i, static_cast<size_t>(first - angles.begin()),
                  static_cast<size_t>(last - angles.begin()));
      }
    }
  }
  // The exact end points, so that an arc meets the lines drawn to its reported end points.
  const ArcEnds ends{PointOnEllipse(cx, cy, rx, ry, startAngle),
                     PointOnEllipse(cx, cy, rx, ry, startAngle + span)};
  if (!full) {
    PlotPenPoint(canvas, ends.start.x, ends.start.y, true, pen);
    PlotPenPoint(canvas, ends.end.x, ends.end.y, true, pen);
  }
  return ends;
}

void FillEllipseArea(const Canvas& canvas, int cx, int cy, int rx, int ry, const FillPen& fill) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  // The widest outline point of each row, taken from the same walk as the outline, so that the
  // fill meets the outline without a gap.
  std::vector<int> halfWidth(static_cast<size_t>(ry) + 1, 0);
  for (const WalkPoint& p : Outline(rx, ry).points) halfWidth[p.y] = std::max(halfWidth[p.y], p.x);
  for (int y = 0; y <= ry; ++y) {
    FillSpan(canvas, cx - halfWidth[y], cx + halfWidth[y], cy - y, fill);
    if (y != 0) FillSpan(canvas, cx - halfWidth[y], cx + halfWidth[y], cy + y, fill);
  }
}

}  // namespace platform::raster
