#include "common/highlight_box.h"

#include "platform/graph.h"

namespace common {

using namespace platform;

namespace {
constexpr int kPanelGrey = 7;
}  // namespace

void DrawHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY, int fillColor) {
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
}

}  // namespace common
