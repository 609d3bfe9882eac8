// The swallow-tailed flag on its pole: white at the pole, blue in the tailed half.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

void DrawSwallowtailFlag() {
  Line(20, 120, 20, 45);  // pole
  Line(20, 90, 120, 90);
  Line(20, 50, 120, 50);
  Line(70, 50, 70, 90);  // division of the two halves
  Line(120, 90, 100, 70);
  Line(120, 50, 100, 70);
  SetFillStyle(kSolidFill, kBlue);
  FloodFill(90, 70, kWhite);
  SetFillStyle(kSolidFill, kWhite);
  FloodFill(40, 70, kWhite);
}

}  // namespace inland
