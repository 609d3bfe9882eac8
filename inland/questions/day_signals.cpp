// A mast with its stay and the day signals hoisted on it: balls and a cone. The shapes are
// outlines only; they stay black because the cyan background fill stops at them.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

void DrawDaySignalElement(int element) {
  using enum day_signal::Element;
  switch (element) {
    case kMastAndStay:
      Line(40, 130, 110, 60);
      Line(110, 60, 110, 130);
      break;
    case kConeDown:  // point down
      Line(90, 100, 130, 100);
      Line(110, 120, 130, 100);
      Line(110, 120, 90, 100);
      break;
    case kUpperBall:
      Circle(110, 80, 10);
      break;
    case kMiddleBall:
      Circle(110, 100, 10);
      break;
    case kLowerBall:
      Circle(110, 120, 10);
      break;
    case kBackground:
      SetFillStyle(kSolidFill, kCyan);
      FloodFill(20, 100, kWhite);
      break;
    default:
      break;
  }
}

}  // namespace inland
