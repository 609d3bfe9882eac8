// A light of the tug and motor-vessel side views: a circle of radius 5 in the current colour,
// filled with the current fill style up to white.
#pragma once

#include "platform/graph.h"

namespace inland {

inline void DrawOutlinedLight(int x, int y) {
  platform::Circle(x, y, 5);
  platform::FloodFill(x, y, 15);
}

}  // namespace inland
