// The buoys of the cardinal system, built from numbered elements: the body, its band lines,
// the topmarks (two cones or two balls) and the colour fills. Parts left unfilled stay black,
// so a buoy shows black and yellow.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

// Every fill stops at the white outlines of the body and its bands.
void FillFrom(int color, int x, int y) {
  SetFillStyle(kSolidFill, color);
  FloodFill(x, y, 15);
}

void DrawCone(int baseY, int pointY) {
  Line(70, baseY, 90, baseY);
  Line(70, baseY, 80, pointY);
  Line(90, baseY, 80, pointY);
}

}  // namespace

void DrawCardinalBuoyElement(int element) {
  switch (element) {
    case 1:  // body: left side leaning, right side upright
      Line(40, 180, 50, 80);
      Line(110, 180, 110, 80);
      Line(40, 180, 110, 180);
      Line(50, 80, 110, 80);
      break;
    case 2:  // two band lines
      Line(46, 113, 110, 113);
      Line(43, 146, 110, 146);
      break;
    case 3:
      Line(45, 130, 110, 130);
      break;  // one middle line
    case 4:
      DrawCone(71, 80);
      break;  // point down
    case 5:
      DrawCone(60, 69);
      break;  // point down
    case 6:
      DrawCone(80, 71);
      break;  // point up
    case 7:
      DrawCone(69, 60);
      break;  // point up
    case 8:
      Circle(80, 75, 6);
      break;
    case 9:
      Circle(80, 65, 6);
      break;
    case 10:
      FillFrom(14, 90, 130);
      break;
    case 11:
      FillFrom(4, 90, 130);
      break;
    case 12:
      FillFrom(14, 90, 135);
      break;
    case 13:
      FillFrom(14, 90, 125);
      break;
    case 14:
      FillFrom(14, 90, 90);
      FillFrom(14, 90, 170);
      break;
    case 15:
      FillFrom(4, 90, 90);
      FillFrom(4, 90, 170);
      break;
    case 16:  // background
      FillFrom(3, 20, 100);
      break;
    default:
      break;
  }
}

}  // namespace inland
