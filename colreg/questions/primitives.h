// Vessel, light and shape elements of the picture questions. Coordinates are relative to the
// current viewport unless an element sets its own.
#pragma once

#include <cstdint>

namespace colreg {

extern int16_t PanelX;   // screen x of the current side-view panel
extern int16_t SignalX;  // pen of the sound-signal symbols
extern int16_t SignalY;

void DrawDisc(int color, int x, int y, int radius);
void DrawRayLight(int color, int x, int y, int r);
void DrawConeUp(int x, int y, int size);
void DrawConeDown(int x, int y, int size);
// A diamond of two small cones base to base, its upper apex at (x, top).
void DrawDiamond(int x, int top);
void DrawBasket(int x, int y, int unused);
void DrawVesselProfile();
void DrawTowProfile();
void DrawShortBlast();
void DrawProlongedBlast();
void DrawShipSymbol(int heading, int x, int y, int wake);
// The chart backgrounds, by type. Types 1, 2 and 7 draw the channel of type 0 and type 4 the
// divided one of type 3: the scenes that use them name the one they draw.
enum Fairway : int16_t {
  kChannel = 0,         // two banks, a dotted centre line
  kDividedChannel = 3,  // two banks, two dotted lines close together
  kNarrows = 5,         // a structure with an opening, the sectors of a light below it
  kCrossing = 6,        // a fairway crossed by another
  kWindAndCurrent = 8,  // the channel with a bearing fan and the wind and current arrows
  kSideChannel = 9,     // the channel with a side channel leaving it downwards
};
// Only the low byte of the type counts; a type above 9 draws nothing.
void DrawFairway(int type);

}  // namespace colreg
