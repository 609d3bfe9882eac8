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
  FloodFill(x, y, kWhite);
}

void DrawCone(int baseY, int pointY) {
  Line(70, baseY, 90, baseY);
  Line(70, baseY, 80, pointY);
  Line(90, baseY, 80, pointY);
}

}  // namespace

void DrawCardinalBuoyElement(int element) {
  using enum cardinal::Element;
  switch (element) {
    case kBody:  // left side leaning, right side upright
      Line(40, 180, 50, 80);
      Line(110, 180, 110, 80);
      Line(40, 180, 110, 180);
      Line(50, 80, 110, 80);
      break;
    case kTwoBandLines:
      Line(46, 113, 110, 113);
      Line(43, 146, 110, 146);
      break;
    case kMiddleLine:
      Line(45, 130, 110, 130);
      break;  // one middle line
    case kLowerConeDown:
      DrawCone(71, 80);
      break;  // point down
    case kUpperConeDown:
      DrawCone(60, 69);
      break;  // point down
    case kLowerConeUp:
      DrawCone(80, 71);
      break;  // point up
    case kUpperConeUp:
      DrawCone(69, 60);
      break;  // point up
    case kLowerBall:
      Circle(80, 75, 6);
      break;
    case kUpperBall:
      Circle(80, 65, 6);
      break;
    case kYellowBand:
      FillFrom(kYellow, 90, 130);
      break;
    case kRedBand:
      FillFrom(kRed, 90, 130);
      break;
    case kYellowLowerHalf:
      FillFrom(kYellow, 90, 135);
      break;
    case kYellowUpperHalf:
      FillFrom(kYellow, 90, 125);
      break;
    case kYellowEnds:
      FillFrom(kYellow, 90, 90);
      FillFrom(kYellow, 90, 170);
      break;
    case kRedEnds:
      FillFrom(kRed, 90, 90);
      FillFrom(kRed, 90, 170);
      break;
    case kBackground:
      FillFrom(kCyan, 20, 100);
      break;
    default:
      break;
  }
}

}  // namespace inland
