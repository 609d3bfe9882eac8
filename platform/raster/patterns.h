// The 8 x 8 fill patterns, anchored to absolute screen coordinates so that neighbouring fills
// line up. A set bit paints the fill colour, a clear bit paints colour 0 (the background).
#pragma once

#include <cstdint>

namespace platform::raster {

// Row y (0..7) of a pattern; the most significant bit is the leftmost pixel (x % 8 == 0).
uint8_t PatternRow(int pattern, int y);

struct FillPen {
  int pattern;
  uint8_t color;

  uint8_t ColorAt(int x, int y) const {
    return (PatternRow(pattern, y & 7) >> (7 - (x & 7))) & 1 ? color : uint8_t{0};
  }
};

}  // namespace platform::raster
