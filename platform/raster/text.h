// Text on the graphics page: the 8 x 8 bitmap font and the three stroked fonts. Only the
// glyphs' own pixels are painted (the background shows through), and every pixel is clipped to
// the canvas, so a character that crosses the viewport edge is cut, never wrapped.
#pragma once

#include <cstdint>
#include <string_view>

#include "canvas.h"

namespace platform::raster {

struct TextStyle {
  int font = 0;  // 0 bitmap, 1 triplex, 2 small, 3 sans serif
  int size = 0;  // 0 the default size
};

// (x, y) is the top-left corner of the text, in absolute screen pixels.
void DrawText(const Canvas& canvas, int x, int y, std::string_view cp866, uint8_t color,
              const TextStyle& style);
int MeasureTextWidth(std::string_view cp866, const TextStyle& style);
int MeasureTextHeight(const TextStyle& style);

}  // namespace platform::raster
