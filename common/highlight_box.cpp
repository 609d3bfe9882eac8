#include "common/highlight_box.h"

#include "common/covered_outline.h"
#include "platform/graph.h"

namespace common {

using namespace platform;

namespace {

constexpr int kPanelGrey = 7;

// What the outline of the box on the screen was drawn over.
CoveredOutline gCovered;

// The box is drawn again where it stands (a key that does not move it): what it covers is
// still what was there before the first drawing.
bool BoxStands(int x1, int y1, int x2, int y2) {
  if (!Holds(gCovered, x1, y1, x2, y2)) return false;
  bool white = true;
  ForEachOutlinePixel(x1, y1, x2, y2, 0,
                      [&](int x, int y) { white = white && GetPixel(x, y) == kWhite; });
  return white;
}

}  // namespace

void DrawHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY, int fillColor) {
  if (!BoxStands(x1, y1, x2, y2)) KeepCovered(gCovered, x1, y1, x2, y2, 0);
  SetColor(kWhite);
  Rectangle(x1, y1, x2, y2);
  SetFillStyle(kSolidFill, fillColor);
  FloodFill(seedX, seedY, kWhite);
}

void EraseHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY) {
  SetColor(kPanelGrey);
  SetFillStyle(kSolidFill, kPanelGrey);
  FloodFill(seedX, seedY, kWhite);
  Rectangle(x1, y1, x2, y2);
  if (Holds(gCovered, x1, y1, x2, y2)) GiveBack(gCovered);
}

}  // namespace common
