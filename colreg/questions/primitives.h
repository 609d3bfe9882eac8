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
void DrawBasket(int x, int y, int unused);
void DrawVesselProfile();
void DrawTowProfile();
void DrawShortBlast();
void DrawProlongedBlast();
void DrawShipSymbol(int heading, int x, int y, int wake);
void DrawFairway(int type);

}  // namespace colreg
