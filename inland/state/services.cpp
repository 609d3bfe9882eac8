/*
 * Blanks rows 0 to 242 only, then extends the viewport to row 280 for drawing.
 */
#include "inland/state/services.h"

#include "platform/graph.h"

namespace inland {

using namespace platform;

void BlankQuestionArea() {
  SetViewPort(0, 0, 639, 242, true);
  SetFillStyle(kSolidFill, kBlack);
  SetColor(kWhite);
  ClearViewPort();
  SetViewPort(0, 0, 639, 280, true);
}

}  // namespace inland
