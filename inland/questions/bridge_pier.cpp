// The bridge span and its pier, with the green lights on the pier that tell the clearance
// under the span, and the water below.
#include <cstddef>
#include <iterator>

#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

// The points of the zigzag truss between the two chords, left to right.
constexpr PointType kTruss[] = {{0, 40},   {20, 80},  {40, 40},  {60, 80}, {80, 40},
                                {100, 80}, {120, 40}, {140, 80}, {150, 60}};

// A green light of the pier. The lights of a column overlap; each fill stops at the white
// outlines of its neighbours.
void DrawPierLight(int x, int y) {
  Circle(x, y, 10);
  SetFillStyle(kSolidFill, kGreen);
  FloodFill(x, y, kWhite);
}

}  // namespace

void DrawBridgePierElement(int element) {
  using enum pier::Element;
  switch (element) {
    case kSpanAndPier:
      Rectangle(0, 0, 150, 200);
      Line(0, 40, 150, 40);
      Line(0, 80, 150, 80);
      for (std::size_t i = 1; i < std::size(kTruss); ++i)
        Line(kTruss[i - 1].x, kTruss[i - 1].y, kTruss[i].x, kTruss[i].y);
      break;
    case kLeftLight1:
      DrawPierLight(30, 95);
      break;
    case kLeftLight2:
      DrawPierLight(30, 110);
      break;
    case kLeftLight3:
      DrawPierLight(30, 125);
      break;
    case kLeftLight4:
      DrawPierLight(30, 140);
      break;
    case kRightLight1:
      DrawPierLight(120, 95);
      break;
    case kRightLight2:
      DrawPierLight(120, 110);
      break;
    case kRightLight3:
      DrawPierLight(120, 125);
      break;
    case kRightLight4:
      DrawPierLight(120, 140);
      break;
    case kWater:
      SetFillStyle(kSolidFill, kBlue);
      Bar(1, 170, 149, 199);
      break;
    default:
      break;
  }
}

}  // namespace inland
