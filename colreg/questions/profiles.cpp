// The two side views that carry the day shapes: a motor vessel (bow to the right) and a tug
// with its tow (bow to the left). Each panel is flooded white up to black pixels only, so it
// covers whatever question text lies under it while black outlines already there bound it.
#include "colreg/questions/primitives.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

int16_t PanelX = 0;

void DrawVesselProfile() {
  SetViewPort(PanelX + 5, 80, PanelX + 125, 260, true);
  SetFillStyle(kSolidFill, kWhite);
  SetColor(kBlack);
  FloodFill(0, 0, kBlack);

  Line(0, 170, 125, 170);      // waterline
  Arc(25, 155, 180, 360, 20);  // rounded stern
  Line(5, 155, 115, 155);      // deck
  Line(115, 155, 115, 130);    // bow rail
  Line(115, 155, 105, 170);    // stem
  Line(10, 155, 15, 140);      // deckhouse
  Line(15, 140, 60, 140);
  Line(60, 140, 65, 154);
  Line(35, 140, 40, 155);  // its division
  Line(40, 140, 40, 80);   // mast
  Line(20, 90, 60, 90);    // yard

  SetFillStyle(kSolidFill, kDarkGray);
  FloodFill(25, 160, kBlack);
  SetFillStyle(kSolidFill, kLightGray);
  FloodFill(25, 150, kBlack);
  FloodFill(50, 150, kBlack);
  FloodFill(80, 160, kBlack);
  SetFillStyle(kSolidFill, kBlue);
  FloodFill(100, 175, kBlack);
}

namespace {

// Joins the end of the arc just drawn to (x, y). The tug's curves were laid out to meet the
// lines next to them, but this surface draws circles a little flatter than the screens they
// were laid out on, so some of them stop a few pixels short; the hull fill would then leak
// through the gap and grey the whole panel. Where the arc does reach the point, the joint is a
// single pixel of the outline.
void JoinArcEndTo(int x, int y) {
  ArcCoordsType arc{};
  GetArcCoords(arc);
  Line(arc.xend, arc.yend, x, y);
}

}  // namespace

void DrawTowProfile() {
  SetViewPort(PanelX, 80, PanelX + 150, 280, true);
  SetFillStyle(kSolidFill, kWhite);
  SetColor(kBlack);
  FloodFill(0, 0, kBlack);

  Line(0, 170, 150, 170);  // waterline
  Arc(88, 131, 195, 220, 81);
  Arc(20, 150, 90, 180, 10);
  Arc(7, 186, 50, 80, 57);
  Arc(74, 115, 235, 266, 58);
  JoinArcEndTo(70, 160);  // the after deck meets the stern
  Arc(84, 145, 177, 210, 64);
  Line(70, 160, 65, 170);  // stern
  Line(40, 150, 43, 140);  // deckhouse
  Line(43, 140, 57, 140);
  Line(57, 140, 63, 159);
  Line(50, 140, 50, 95);          // mast
  Line(40, 105, 60, 105);         // yard
  Rectangle(110, 165, 140, 170);  // the towed object
  Line(125, 165, 125, 155);       // its post
  Arc(110, 90, 247, 270, 97);     // towline
  JoinArcEndTo(110, 165);         // made fast to the towed object

  SetFillStyle(kSolidFill, kLightGray);
  FloodFill(125, 168, kBlack);
  FloodFill(50, 168, kBlack);
  FloodFill(50, 143, kBlack);
  FloodFill(25, 168, kBlack);
  SetFillStyle(kSolidFill, kBlue);
  FloodFill(100, 175, kBlack);
}

}  // namespace colreg
