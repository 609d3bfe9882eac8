// The title screen between activities, in the interface language: banner, emblem, title,
// credits, place line and the menu bar.
#include "colreg/shell/build_settings.h"
#include "colreg/shell/shell.h"
#include "colreg/shell/state.h"
#include "common/menu_bar.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

constexpr int kCornerRadius = 7;

// A white pennant with a swallow tail and rounded hoist corners, a blue compass rose on it.
// The edges join the arcs' own end points, so the outline is closed and the fill cannot leak
// into the blue band.
void DrawEmblem() {
  SetColor(15);
  ArcCoordsType top{};
  ArcCoordsType bottom{};
  Arc(75, 13, 90, 180, kCornerRadius);
  GetArcCoords(top);
  Arc(75, 42, 180, 270, kCornerRadius);
  GetArcCoords(bottom);
  Line(top.xend, top.yend, bottom.xstart, bottom.ystart);  // hoist
  Line(top.xstart, top.ystart, 171, top.ystart);           // upper edge
  Line(bottom.xend, bottom.yend, 171, bottom.yend);        // lower edge
  Line(171, top.ystart, 146, 27);                          // swallow tail
  Line(146, 27, 171, bottom.yend);
  SetFillStyle(kSolidFill, 15);
  FloodFill(100, 27, 15);

  SetColor(1);
  Circle(104, 27, 13);
  Line(104, 10, 104, 44);
  Line(86, 27, 122, 27);
  Line(98, 21, 110, 33);
  Line(98, 33, 110, 21);
  Circle(104, 27, 3);
  Line(126, 20, 138, 20);
  Line(126, 27, 140, 27);
  Line(126, 34, 138, 34);
  SetColor(15);
}

}  // namespace

void DrawTitleScreen() {
  const bool russian = Language == 'R';

  SetBkColor(3);
  ClearDevice();
  SetColor(15);

  SetViewPort(0, 0, 639, 55, true);
  SetFillStyle(kSolidFill, 1);
  FloodFill(0, 0, 15);

  SetTextStyle(kSmallFont, kHorizDir, 0);
  OutTextXY(350, 7, "МОРСКОЙ УЧЕБНЫЙ ЦЕНТР"_cp866);
  OutTextXY(350, 22, "КАФЕДРА СУДОВОЖДЕНИЯ"_cp866);
  OutTextXY(350, 37, "ТРЕНАЖЕРНЫЙ КЛАСС"_cp866);

  DrawEmblem();

  SetViewPort(0, 65, 639, 68, true);
  SetFillStyle(kSolidFill, 2);
  FloodFill(0, 0, 15);

  SetViewPort(0, 0, 639, 340, true);
  SetFillStyle(kSolidFill, 7);
  SetColor(15);
  Rectangle(1, 284, 638, 300);
  Rectangle(99, 284, 501, 300);
  FloodFill(102, 286, 15);

  SetColor(6);
  SetTextStyle(kTriplexFont, kHorizDir, 0);
  OutTextXY(5, 150,
            russian ? "          ТЕСТ по МППСС-72"_cp866 : "          TEST in IRPCS-72"_cp866);

  SetTextStyle(kSansSerifFont, kHorizDir, 0);
  if (russian) {
    OutTextXY(0, 305, "Составители: кафедра судовождения"_cp866);
  } else if (RussianStart) {
    OutTextXY(0, 305, "Compiled by the teaching staff of the navigation department"_cp866);
  } else {
    OutTextXY(0, 305, "Authors: the navigation department teaching staff"_cp866);
  }

  SetTextStyle(kDefaultFont, kHorizDir, 0);
  OutTextXY(0, 325, russian ? "г. Северогорск, 1996"_cp866 : "Severogorsk, 1996"_cp866);

  SetColor(4);
  OutTextXY(1, 290, russian ? "    MEНЮ: "_cp866 : "    MENU: "_cp866);
  OutTextXY(501, 290, russian ? " Кнопки:←→ Enter"_cp866 : " Keys: ←→ Enter"_cp866);

  SetColor(15);
  OutTextXY(100, 290, russian ? "    TEСT"_cp866 : "    TEST"_cp866);
  OutTextXY(200, 290, russian ? "   КОНТРОЛЬ"_cp866 : "   CONTROL"_cp866);
  OutTextXY(300, 290, russian ? "   ВАРИАНТЫ"_cp866 : "   VARIANTS"_cp866);
  OutTextXY(400, 290, russian ? "    ВЫХОД"_cp866 : "    EXIT"_cp866);
}

void ShowTitleScreen() {
  DrawTitleScreen();
  MenuChoice = common::RunMenuBar();
  SetBkColor(0);  // the screens that follow draw on black
}

}  // namespace colreg
