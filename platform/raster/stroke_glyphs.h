// The strokes of the stroked fonts' glyphs, and the pixels of a glyph kept once worked out.
//
// At a scale of whole half pixels (the fonts' default sizes among them) every glyph point falls
// on a whole number of half pixels from the pen position, so a glyph's pixels depend only on
// whether the pen stands on a whole or a half pixel; they are stroked once for each and kept,
// and text is then drawn by copying pixels instead of stroking lines.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/fonts/fonts.h"

namespace platform::raster {

// Calls stroke(x1, y1, x2, y2) for each stroke of the glyph, with pixel(point) placing each
// point: (x, y) = pixel(point).
template <typename Pixel, typename Stroke>
void StrokeGlyph(const fonts::StrokeFont& font, const fonts::StrokeGlyph& glyph, Pixel pixel,
                 Stroke stroke) {
  bool down = false;
  int lastX = 0;
  int lastY = 0;
  for (const fonts::StrokePoint* p = font.points + glyph.first;
       p != font.points + glyph.first + glyph.count; ++p) {
    if (p->x == fonts::kPenUp) {
      down = false;
      continue;
    }
    const auto [x, y] = pixel(*p);
    if (down) stroke(lastX, lastY, x, y);
    down = true;
    lastX = x;
    lastY = y;
  }
}

struct GlyphPixel {
  int16_t dx, dy;
};

struct GlyphPixels {
  bool usable = false;  // false: too large to keep, stroke it each time
  // The lowest point coordinates in half pixels from the pen (x) and from the text's top (y):
  // the kept pixels hold while no point lands left of or above the screen's origin, where
  // rounding half-way cases away from zero turns the other way.
  int lowestX = 0, lowestY = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // the pixels' bounding box
  std::vector<GlyphPixel> pixels;                // from (pen x / 2 rounded down, text top)
};

// The pixels of glyph `ch` of the font at `halves` half pixels per font unit, with the pen on a
// whole pixel (phase 0) or half-way between two (phase 1).
const GlyphPixels& HalfPixelGlyph(int font, int halves, uint8_t ch, int phase);

}  // namespace platform::raster
