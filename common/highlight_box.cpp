#include "common/highlight_box.h"

#include <vector>

#include "platform/graph.h"

namespace common {

using namespace platform;

namespace {

constexpr int kPanelGrey = 7;

// What the outline of the box on the screen was drawn over. The outline runs through the
// letters beside the box (an option's number under its left edge, the first letter of the
// option's text under its right edge); its removal gives those pixels back instead of cutting
// a grey stroke through them.
struct Covered {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  std::vector<int> colors;  // in the order of ForEachOutlinePixel
};
Covered gCovered;

template <typename Visit>
void ForEachOutlinePixel(int x1, int y1, int x2, int y2, Visit visit) {
  for (int x = x1; x <= x2; ++x) {
    visit(x, y1);
    if (y2 != y1) visit(x, y2);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    visit(x1, y);
    if (x2 != x1) visit(x2, y);
  }
}

bool IsCovered(int x1, int y1, int x2, int y2) {
  return gCovered.x1 == x1 && gCovered.y1 == y1 && gCovered.x2 == x2 && gCovered.y2 == y2;
}

// The box is drawn again where it stands (a key that does not move it): what it covers is
// still what was there before the first drawing.
bool BoxStands(int x1, int y1, int x2, int y2) {
  if (!IsCovered(x1, y1, x2, y2)) return false;
  bool white = true;
  ForEachOutlinePixel(x1, y1, x2, y2,
                      [&](int x, int y) { white = white && GetPixel(x, y) == kWhite; });
  return white;
}

}  // namespace

void DrawHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY, int fillColor) {
  if (!BoxStands(x1, y1, x2, y2)) {
    gCovered = {x1, y1, x2, y2, {}};
    ForEachOutlinePixel(x1, y1, x2, y2,
                        [](int x, int y) { gCovered.colors.push_back(GetPixel(x, y)); });
  }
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
  if (!IsCovered(x1, y1, x2, y2)) return;
  std::size_t next = 0;
  ForEachOutlinePixel(x1, y1, x2, y2,
                      [&](int x, int y) { PutPixel(x, y, gCovered.colors[next++]); });
  gCovered = {};
}

}  // namespace common
