// The tug seen from the side, bow to the left, built from numbered elements. The same
// elements also make the sailing vessel and the fishing vessel on its gear.
#include "inland/questions/outlined_light.h"
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

// Hull and bow curves and the stern, shared by the tug and the sailing vessel.
void DrawTugHull() {
  Arc(88, 131, 195, 220, 81);
  Arc(20, 150, 90, 180, 10);
  Arc(7, 186, 50, 80, 57);
  Arc(74, 115, 235, 266, 58);
  Arc(84, 145, 177, 210, 64);
  Line(70, 160, 65, 170);
}

}  // namespace

void DrawTugElement(int element) {
  switch (element) {
    case 1:
      // The light sits where mast and yard cross. One seed each side of the mast fills it
      // when only the mast is there; drawn after the outline (element 6) the yard runs along
      // row 105 through both of those seeds, so each quarter gets a seed of its own. Seeds
      // that land on white already fill nothing.
      SetFillStyle(kSolidFill, 15);
      Circle(50, 105, 5);
      FloodFill(51, 105, 15);
      FloodFill(49, 105, 15);
      FloodFill(49, 104, 15);
      FloodFill(51, 104, 15);
      FloodFill(49, 106, 15);
      FloodFill(51, 106, 15);
      break;
    case 2:
      DrawSectorLight(15, 50, 115, 5);
      // Drawn after the outline, the mast runs through the centre seed and the plain fill
      // stops at once; one seed each side of the mast fills the light all the same.
      FloodFill(49, 115, 15);
      FloodFill(51, 115, 15);
      break;
    case 3:
      DrawOutlinedLight(50, 95);
      break;
    case 4:
      DrawSectorLight(2, 38, 140, 5);
      break;
    case 5:
      DrawSectorLight(4, 62, 140, 5);
      break;
    case 6:
      DrawTugHull();
      Line(40, 150, 43, 140);  // deckhouse
      Line(43, 140, 57, 140);
      Line(57, 140, 63, 159);
      Line(50, 140, 50, 95);   // mast
      Line(45, 105, 55, 105);  // yard
      break;
    case 7:
      DrawSectorLight(15, 65, 107, 5);
      break;
    case 8:
      DrawOutlinedLight(21, 120);
      Line(21, 120, 21, 142);  // staff
      break;
    case 9:
      DrawSectorLight(4, 50, 105, 5);
      break;
    case 10:
      DrawSectorLight(4, 50, 115, 5);
      break;
    case 11:
      DrawSectorLight(2, 50, 105, 5);
      break;
    case 12:
      // A float on a line out to the fishing gear, marked by a red light.
      Rectangle(110, 165, 140, 170);
      Line(125, 165, 125, 155);
      Arc(110, 90, 247, 270, 97);
      DrawSectorLight(4, 125, 150, 5);
      break;
    case 13:
      DrawTugHull();
      Line(40, 150, 40, 95);  // sail
      Line(40, 150, 60, 145);
      Line(40, 95, 60, 145);
      SetFillStyle(kCloseDotFill, 15);
      FloodFill(45, 140, 15);
      break;
    case 14:
      DrawSectorLight(2, 40, 95, 5);
      break;
    case 15:
      DrawSectorLight(4, 40, 95, 5);
      break;
    case 16:
      DrawSectorLight(15, 40, 95, 5);
      break;
    case 17:
      DrawSectorLight(2, 40, 105, 5);
      break;
    case 18:
      DrawSectorLight(4, 40, 105, 5);
      break;
    case 19:
      DrawSectorLight(2, 10, 150, 5);
      DrawSectorLight(4, 40, 150, 5);
      break;
    default:
      break;
  }
  LeaveWhitePen();
}

}  // namespace inland
