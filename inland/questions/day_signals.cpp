// A mast with its stay and the day signals hoisted on it: balls and a cone. The shapes are
// outlines only; they stay black because the cyan background fill stops at them.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

void DrawDaySignalElement(int element) {
  switch (element) {
    case 1:  // stay and mast
      Line(40, 130, 110, 60);
      Line(110, 60, 110, 130);
      break;
    case 2:  // cone, point down
      Line(90, 100, 130, 100);
      Line(110, 120, 130, 100);
      Line(110, 120, 90, 100);
      break;
    case 3:
      Circle(110, 80, 10);
      break;
    case 4:
      Circle(110, 100, 10);
      break;
    case 5:
      Circle(110, 120, 10);
      break;
    case 6:  // background
      SetFillStyle(kSolidFill, 3);
      FloodFill(20, 100, 15);
      break;
    default:
      break;
  }
}

}  // namespace inland
