// The motor vessel seen from the side, bow to the right, built from numbered elements.
#include "inland/questions/outlined_light.h"
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

void DrawMotorVesselElement(int element) {
  switch (element) {
    case 0:
      SetColor(4);
      SetFillStyle(kSolidFill, 4);
      DrawAllRoundLight(4, 130, 130, 5);
      // The fill is repeated from the centre; on the red disc it changes nothing.
      FloodFill(130, 130, 4);
      break;
    case 1:
      DrawOutlinedLight(28, 143);
      break;
    case 2:
      DrawOutlinedLight(40, 143);
      break;
    case 3:
      DrawOutlinedLight(52, 143);
      break;
    case 4:
      DrawOutlinedLight(78, 138);
      break;
    case 5:
      DrawAllRoundLight(15, 130, 130, 5);
      break;
    case 6:
      SetColor(4);
      SetFillStyle(kSolidFill, 4);
      Circle(90, 157, 5);
      FloodFill(90, 157, 4);
      break;
    case 7:
      DrawAllRoundLight(4, 55, 75, 5);
      DrawAllRoundLight(4, 55, 90, 5);
      DrawAllRoundLight(4, 55, 105, 5);
      break;
    case 8:
      DrawAllRoundLight(15, 55, 110, 5);
      break;
    case 9:
      Arc(40, 155, 180, 360, 20);  // rounded stern
      Line(20, 155, 130, 155);     // deck
      Line(130, 155, 130, 130);    // bow post
      Line(130, 155, 120, 170);    // stem
      Line(25, 155, 30, 140);      // deckhouse
      Line(30, 140, 75, 140);
      Line(75, 140, 80, 154);
      Line(50, 140, 55, 155);  // its division
      Line(55, 140, 55, 80);   // mast
      break;
    default:
      break;
  }
  LeaveWhitePen();
}

}  // namespace inland
