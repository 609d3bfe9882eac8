// The chart backgrounds of the encounter pictures: channels, narrows with a sector light,
// crossings and a side channel, 300 pixels wide, in the caller's drawing colour.
#include "colreg/questions/primitives.h"
#include "colreg/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

void DottedLine(int x1, int y1, int x2, int y2) {
  SetLineStyle(kDottedLine, 0, kNormWidth);
  Line(x1, y1, x2, y2);
  SetLineStyle(kSolidLine, 0, kNormWidth);
}

void Banks() {
  Line(0, 0, 300, 0);
  Line(0, 100, 300, 100);
}

// Narrows: a structure between x 260 and 280 with an opening from y 48 to 52, and the sector
// figure of a light below it.
void DrawNarrows() {
  Line(0, 0, 260, 0);
  Line(0, 100, 260, 100);
  DottedLine(0, 48, 260, 48);
  DottedLine(0, 52, 260, 52);
  Line(260, 0, 260, 48);
  Line(260, 52, 260, 100);
  Line(280, 0, 280, 48);
  Line(280, 52, 280, 100);
  Line(280, 0, 300, 0);
  Line(280, 100, 300, 100);
  DottedLine(280, 48, 300, 48);
  DottedLine(280, 52, 300, 52);

  SetColor(kYellow);
  Line(35, 80, 270, 80);
  Line(35, 80, 150, 135);
  Line(150, 80, 150, 135);
  Line(270, 80, 150, 135);
  SetColor(kBlack);
  Circle(150, 135, 15);
  SetFillStyle(kSolidFill, kWhite);
  FloodFill(150, 135, kBlack);
  Line(150, 125, 160, 135);
  Line(160, 135, 150, 145);
  Line(150, 145, 140, 135);
  Line(140, 135, 150, 125);
  SetFillStyle(kSolidFill, kBlack);
  FloodFill(150, 135, kBlack);
  OutTextXY(90, 110, "1        2      3"_cp866);
}

// The bearing fan with its degree marks, and the wind and current arrows with captions.
void DrawWindAndCurrent() {
  Line(90, 155, 90, 0);
  Line(90, 155, 105, 0);
  Line(90, 155, 120, 0);
  Line(90, 155, 135, 0);
  OutTextXY(90, 5, " o  o  o  o"_cp866);
  OutTextXY(90, 10, "0  5 10 15"_cp866);

  Line(200, 155, 250, 155);
  Line(200, 155, 205, 150);
  Line(200, 155, 205, 160);
  Line(250, 155, 250, 150);
  Line(240, 155, 240, 150);
  OutTextXY(200, 135, Language == 'R' ? "ветер 7 бал."_cp866 : "wind force 7"_cp866);

  Line(200, 175, 250, 175);
  Line(200, 175, 205, 170);
  Line(200, 175, 205, 180);
  Line(250, 175, 255, 170);
  Line(250, 175, 255, 180);
  Line(240, 175, 245, 170);
  Line(240, 175, 245, 180);
  OutTextXY(200, 190, Language == 'R' ? "течение 3 уз."_cp866 : "current 3 kn."_cp866);
}

}  // namespace

void DrawFairway(int type) {
  const int kind = type & 0xFF;
  if (kind > 9) return;

  SetFillStyle(kSolidFill, kCyan);
  FloodFill(1, 1, kWhite);
  switch (kind) {
    case kChannel:
    case 1:
    case 2:
    case 7:
      Banks();
      DottedLine(0, 50, 300, 50);
      break;
    case kDividedChannel:
    case 4:
      Banks();
      DottedLine(0, 48, 300, 48);
      DottedLine(0, 52, 300, 52);
      break;
    case kNarrows:
      DrawNarrows();
      break;
    case kCrossing:
      Line(0, 70, 300, 70);
      Line(0, 130, 300, 130);
      DottedLine(0, 100, 300, 100);
      DottedLine(150, 0, 150, 200);
      break;
    case kWindAndCurrent:
      Banks();
      DottedLine(0, 50, 300, 50);
      DrawWindAndCurrent();
      break;
    case kSideChannel:
      Banks();
      DottedLine(0, 50, 300, 50);
      Line(150, 100, 150, 200);
      Line(250, 100, 250, 200);
      DottedLine(200, 100, 200, 200);
      break;
  }
  SetLineStyle(kSolidLine, 0, kNormWidth);
}

}  // namespace colreg
