// The picture vocabulary of the built-in questions: lights, sound-signal symbols, vessels,
// rafts, day signals, flag, bridge piers, buoys and shore signs, cardinal buoys, sign panels.
// Coordinates are relative to the current viewport.
#pragma once

#include <cstdint>

namespace inland {

// Pen of the sound-signal symbols; for a sign panel, its top-left corner on the screen.
extern int16_t SignalX;
extern int16_t SignalY;

void DrawSectorLight(int color, int x, int y, int radius);
void DrawAllRoundLight(int color, int x, int y, int radius);
// One step of a flashing light, called on every pass of the key wait with its poll count.
void FlashingLight(int color, int x, int y, int radius, int blinkCounter);

void DrawShortBlast();
void DrawProlongedBlast();

void DrawTugElement(int element);
void DrawMotorVesselElement(int element);
void DrawRaftElement(int element);
void DrawDaySignalElement(int element);
void DrawBridgePierElement(int element);
void DrawNavigationMark(int kind);
void DrawCardinalBuoyElement(int element);
void DrawSwallowtailFlag();

void DrawCircleSignPanel();
void DrawSquareSignPanel();
void DrawDiamondSignPanel();
void DrawTriangleSignPanel();

}  // namespace inland
