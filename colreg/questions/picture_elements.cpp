// Drawing one element of a question picture with the primitives.
#include "colreg/questions/picture_elements.h"

#include "colreg/questions/primitives.h"
#include "platform/graph.h"

namespace colreg::pictures {

using namespace platform;

namespace {

// A swallow-tailed flag on the mast: the hoist half stays white, the fly half turns cyan.
void DrawSwallowTailedFlag() {
  static constexpr PointType kOutline[6] = {{50, 95},  {68, 95},  {62, 100},
                                            {68, 105}, {50, 105}, {50, 95}};
  SetColor(kBlack);
  DrawPoly(6, kOutline);
  Line(58, 95, 58, 105);
  SetFillStyle(kSolidFill, kCyan);
  FloodFill(60, 100, kBlack);
}

}  // namespace

void DrawElement(const Element& e) {
  switch (e.kind) {
    case Kind::kDisc:
      DrawDisc(e.color, e.x, e.y, e.a);
      break;
    case Kind::kRayLight:
      DrawRayLight(e.color, e.x, e.y, e.a);
      break;
    case Kind::kConeUp:
      DrawConeUp(e.x, e.y, e.a);
      break;
    case Kind::kConeDown:
      DrawConeDown(e.x, e.y, e.a);
      break;
    case Kind::kBasket:
      DrawBasket(e.x, e.y, 0);
      break;
    case Kind::kCylinder:
      SetColor(kDarkGray);
      SetFillStyle(kSolidFill, kDarkGray);
      Bar(e.x, e.y, e.a, e.b);
      break;
    case Kind::kLine:
      if (e.color >= 0) SetColor(e.color);
      Line(e.x, e.y, e.a, e.b);
      break;
    case Kind::kFlag:
      DrawSwallowTailedFlag();
      break;
  }
}

}  // namespace colreg::pictures
