// What an outline about to be drawn over a picture covers (the selection box of an answer entry
// or the menu bar, the frame of a choice of pictures), kept so that removing the outline gives
// those pixels back: an outline runs through the letters and pictures beside it, and drawing it
// again in the background colour would cut strokes out of them.
#pragma once

#include <vector>

namespace common {

struct CoveredOutline {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  int halfWidth = 0;        // the pen reaches this many pixels either side of the line
  std::vector<int> colors;  // in the order of ForEachOutlinePixel
};

// Each pixel of the rectangle's outline drawn with a pen of 2 * halfWidth + 1 pixels, in
// viewport coordinates.
template <typename Visit>
void ForEachOutlinePixel(int x1, int y1, int x2, int y2, int halfWidth, Visit visit) {
  for (int y = y1 - halfWidth; y <= y2 + halfWidth; ++y) {
    const bool acrossTheRectangle = y <= y1 + halfWidth || y >= y2 - halfWidth;
    for (int x = x1 - halfWidth; x <= x2 + halfWidth; ++x)
      if (acrossTheRectangle || x <= x1 + halfWidth || x >= x2 - halfWidth) visit(x, y);
  }
}

// Keeps what that outline is about to cover on the active page.
void KeepCovered(CoveredOutline& kept, int x1, int y1, int x2, int y2, int halfWidth);
// Whether `kept` holds what the outline of this rectangle covered.
bool Holds(const CoveredOutline& kept, int x1, int y1, int x2, int y2);
// Puts the kept pixels back and forgets them.
void GiveBack(CoveredOutline& kept);

}  // namespace common
