// Shared by the tug and motor-vessel side views. A light: a circle of radius 5 in the current
// colour, filled with the current fill style up to white.
#pragma once

#include "platform/graph.h"

namespace inland {

inline void DrawOutlinedLight(int x, int y) {
  platform::Circle(x, y, 5);
  platform::FloodFill(x, y, platform::kWhite);
}

// Every side-view element leaves the white pen, since the next outline is drawn in the current
// colour.
inline void LeaveWhitePen() {
  platform::SetColor(platform::kWhite);
  platform::SetFillStyle(platform::kSolidFill, platform::kWhite);
}

}  // namespace inland
