// The four signs shown on bridges over the fairway, each on a panel of its own whose top-left
// corner on the screen is the pen (SignalX, SignalY).
#include "inland/questions/picture_panels.h"
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

// The panel becomes the viewport and stays so, for the caller to number it afterwards.
void OpenSignPanel() {
  SetViewPort(SignalX, SignalY, SignalX + 150, SignalY + 200, true);
  DrawPanelFrame();
}

// The shape is outlined in the current colour, which is white wherever the panels are used.
void FillSignRed() {
  SetFillStyle(kSolidFill, kRed);
  FloodFill(75, 100, kWhite);
}

}  // namespace

void DrawCircleSignPanel() {
  OpenSignPanel();
  Circle(75, 100, 30);
  FillSignRed();
}

void DrawSquareSignPanel() {
  OpenSignPanel();
  Rectangle(50, 75, 100, 125);
  FillSignRed();
}

void DrawDiamondSignPanel() {
  OpenSignPanel();
  Line(50, 100, 75, 75);
  Line(75, 75, 100, 100);
  Line(100, 100, 75, 125);
  Line(75, 125, 50, 100);
  FillSignRed();
}

// Point down.
void DrawTriangleSignPanel() {
  OpenSignPanel();
  Line(50, 80, 100, 80);
  Line(100, 80, 75, 120);
  Line(75, 120, 50, 80);
  FillSignRed();
}

}  // namespace inland
