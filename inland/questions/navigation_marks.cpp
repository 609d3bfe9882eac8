// The buoys and shore signs of the fairway, each kind a whole mark. Buoys stand on their base
// at y 180 with a small lantern on top; the parts left unfilled stay black.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

// The fills spread up to the white outlines the marks are drawn with.
void FillRed(int x, int y) {
  // The style stays red on return, so a case that needs another fill must set its own. The seed
  // has to lie inside a closed white outline, or the red runs out over the panel.
  SetFillStyle(kSolidFill, kRed);
  FloodFill(x, y, kWhite);
}

void FillWhite(int x, int y) {
  SetFillStyle(kSolidFill, kWhite);
  FloodFill(x, y, kWhite);
}

// The circle spans y 68 to 82, so it dips below the body's top edge at y 80; the seeds in the
// bodies start at y 85, clear of it.
void DrawLantern() { Circle(75, 75, 7); }

void DrawCylinder() { Rectangle(40, 80, 110, 180); }

// The conical buoy body, narrow at the top.
void DrawTrapezoid() {
  Line(40, 80, 110, 80);
  Line(30, 180, 120, 180);
  Line(40, 80, 30, 180);
  Line(110, 80, 120, 180);
}

void DrawMiddleStripe() { Rectangle(65, 80, 85, 180); }

// The feet of the three-legged shore signs.
void DrawSignFeet() {
  Line(25, 160, 35, 160);
  Line(70, 180, 80, 180);
  Line(115, 160, 125, 160);
}

}  // namespace

// The outlines are drawn in the current pen, which must already be white, since the fills stop at
// white. An unknown kind draws nothing.
void DrawNavigationMark(int kind) {
  using enum mark::Kind;
  switch (kind) {
    case kCylinderBlackBand:
      DrawCylinder();
      Rectangle(40, 110, 110, 140);
      DrawLantern();
      FillRed(75, 90);
      FillRed(75, 150);
      break;
    case kCylinderRedCorners:
      DrawCylinder();
      Rectangle(40, 80, 65, 120);
      Rectangle(85, 80, 110, 120);
      Rectangle(40, 140, 65, 180);
      Rectangle(85, 140, 110, 180);
      DrawLantern();
      FillRed(50, 90);
      FillRed(90, 90);
      FillRed(50, 150);
      FillRed(90, 150);
      break;
    case kCylinderRed:
      DrawCylinder();
      DrawLantern();
      FillRed(50, 90);
      break;
    case kCylinderRedOverBlack:
      DrawCylinder();
      Line(40, 130, 110, 130);
      DrawLantern();
      FillRed(50, 90);
      break;
    case kCylinderBlackStripe:
      DrawCylinder();
      DrawMiddleStripe();
      DrawLantern();
      FillRed(45, 85);
      FillRed(95, 85);
      break;
    case kConeBlackStripe:
      DrawTrapezoid();
      DrawMiddleStripe();
      DrawLantern();
      FillRed(45, 85);
      FillRed(95, 85);
      break;
    case kConeRedOverBlack:
      DrawTrapezoid();
      // The line must meet both slanting sides to hold the red: halfway down, at y 130, they have
      // moved from x 40 to 35 and from 110 to 115.
      Line(35, 130, 115, 130);
      DrawLantern();
      FillRed(45, 85);
      break;
    case kConeBlackBand:
      DrawTrapezoid();
      Line(37, 115, 113, 115);
      Line(33, 145, 117, 145);
      DrawLantern();
      FillRed(45, 85);
      FillRed(45, 175);
      break;
    case kConeTwoBlackBands:
      DrawTrapezoid();
      Line(36, 115, 114, 115);
      Line(33, 145, 117, 145);
      Line(38, 110, 112, 110);
      Line(32, 150, 118, 150);
      DrawLantern();
      // The four lines cut the body into five zones. The seeds at y 130, 85 and 175 reach the
      // three wide ones, and the strips at 110 to 115 and 145 to 150 get none.
      FillRed(45, 130);
      FillRed(45, 85);
      FillRed(45, 175);
      break;
    case kConeWhiteCross:  // the lantern comes last, on top of the cross
      DrawTrapezoid();
      // The red goes in while the body is still undivided; white bars drawn earlier would stop the
      // flood in the one corner that holds the seed.
      FillRed(45, 85);
      SetFillStyle(kSolidFill, kWhite);
      Bar(35, 120, 115, 140);
      Bar(65, 80, 85, 180);
      DrawLantern();
      break;
    case kDiamondSign:
      Line(75, 130, 30, 90);
      Line(30, 90, 75, 50);
      Line(75, 50, 120, 90);
      Line(120, 90, 75, 130);
      Line(75, 130, 75, 180);
      Line(70, 180, 80, 180);
      FillRed(70, 75);
      break;
    case kChevronSign:
      Line(50, 60, 30, 160);
      Line(75, 70, 75, 180);
      Line(100, 60, 120, 160);
      DrawSignFeet();
      Line(50, 60, 75, 70);
      Line(100, 60, 75, 70);
      Line(75, 150, 35, 132);
      Line(75, 150, 115, 132);
      Line(75, 80, 48, 69);
      Line(75, 80, 102, 69);
      Line(75, 90, 47, 78);
      Line(75, 90, 103, 78);
      // The centre post splits every band, so each half needs its own seeds. At x 70 the lines
      // pass near y 68, 78, 88 and 148, which puts 75 and 130 in red bands and 85 in the white
      // one.
      FillRed(70, 75);
      FillRed(80, 75);
      FillRed(70, 130);
      FillRed(80, 130);
      FillWhite(70, 85);
      FillWhite(80, 85);
      break;
    case kStripedSign:
      Line(30, 80, 30, 160);
      Line(75, 100, 75, 180);
      Line(120, 80, 120, 160);
      DrawSignFeet();
      // Six parallel lines on each side bound five stripes. At x 70 they pass near y 98, 108 and
      // so on to 148, so seeds ten apart from 105 to 145 hit one stripe each.
      for (int k = 0; k <= 5; ++k) Line(30, 80 + 10 * k, 75, 100 + 10 * k);
      for (int k = 0; k <= 5; ++k) Line(120, 80 + 10 * k, 75, 100 + 10 * k);
      FillRed(70, 105);
      FillRed(70, 125);
      FillRed(70, 145);
      FillRed(80, 105);
      FillRed(80, 125);
      FillRed(80, 145);
      FillWhite(70, 115);
      FillWhite(70, 135);
      FillWhite(80, 115);
      FillWhite(80, 135);
      break;
    case kBackground:
      SetFillStyle(kSolidFill, kCyan);
      // The seed is left of every mark. This kind has to follow the mark it surrounds: flooded
      // first, the cyan would also show in the parts meant to stay black.
      FloodFill(20, 100, kWhite);
      break;
    default:
      break;
  }
}

}  // namespace inland
