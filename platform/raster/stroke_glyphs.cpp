/*
 * Turns stroked glyphs into lists of pixel offsets and keeps them. HalfPixelGlyph finds the slot
 * for a font, scale, character and phase; the first time, WorkOut measures the glyph, strokes it
 * on a scratch page and collects the set pixels. Page and cache are static, so calls must not
 * overlap.
 */
#include "stroke_glyphs.h"

#include <algorithm>
#include <map>

#include "canvas.h"
#include "line.h"

namespace platform::raster {

namespace {

// Half pixels to pixels, half-way cases upwards: for values of zero and more the same as
// rounding away from zero, and unchanged by whole-pixel shifts.
int FloorHalf(int halves) { return halves >= 0 ? (halves + 1) / 2 : -((-halves) / 2); }

// Strokes the glyph on a scratch page around its middle and reads the pixels back.
GlyphPixels WorkOut(int font, int halves, uint8_t ch, int phase) {
  static PagePixels scratch;
  constexpr int kOriginX = kScreenWidth / 2;
  constexpr int kOriginY = kScreenHeight / 2;
  const fonts::StrokeFont& f = fonts::StrokedFont(font);
  const fonts::StrokeGlyph& g = f.glyphs[ch];
  GlyphPixels out;
  out.lowestX = out.lowestY = 1 << 20;
  int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
  auto place = [&](const fonts::StrokePoint& p) {
    // With phase 1, a point 2 units right of g.left at halves 1 gives hx 3, which is pixel 2.
    const int hx = phase + (p.x - g.left) * halves;
    const int hy = (p.y - f.capTop) * halves;
    out.lowestX = std::min(out.lowestX, hx);
    out.lowestY = std::min(out.lowestY, hy);
    const int x = FloorHalf(hx);
    const int y = FloorHalf(hy);
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    return std::pair{x, y};
  };
  // This pass draws nothing; it only gathers the bounds, which must be known to fit the page
  // before stroking.
  StrokeGlyph(f, g, place, [](int, int, int, int) {});
  if (minX > maxX) {  // no points: nothing to draw
    out.usable = true;
    return out;
  }
  if (minX + kOriginX < 0 || maxX + kOriginX >= kScreenWidth || minY + kOriginY < 0 ||
      maxY + kOriginY >= kScreenHeight)
    return out;
  const Canvas canvas{&scratch, 0, 0, kScreenWidth - 1, kScreenHeight - 1};
  const LinePen pen{0xFFFF, 1, 1};
  StrokeGlyph(f, g, place, [&](int x1, int y1, int x2, int y2) {
    DrawLine(canvas, x1 + kOriginX, y1 + kOriginY, x2 + kOriginX, y2 + kOriginY, pen);
  });
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      uint8_t& pixel = scratch[y + kOriginY][x + kOriginX];
      if (pixel == 0) continue;
      // Zeroing each pixel as it is read leaves the page blank for the next glyph.
      pixel = 0;
      out.pixels.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
  out.left = minX, out.right = maxX, out.top = minY, out.bottom = maxY;
  out.usable = true;
  return out;
}

struct Key {
  int font, halves;
  auto operator<=>(const Key&) const = default;
};

}  // namespace

const GlyphPixels& HalfPixelGlyph(int font, int halves, uint8_t ch, int phase) {
  struct Slot {
    bool ready = false;
    GlyphPixels pixels;
  };
  static std::map<Key, std::vector<Slot>> kept;
  std::vector<Slot>& slots = kept[{font, halves}];
  // 256 characters times two phases: character 65 at phase 1 uses slot 131.
  if (slots.empty()) slots.resize(512);
  Slot& slot = slots[ch * 2 + phase];
  if (!slot.ready) {
    slot.pixels = WorkOut(font, halves, ch, phase);
    slot.ready = true;
  }
  // The reference stays valid: map entries do not move, and each vector is sized only once.
  return slot.pixels;
}

}  // namespace platform::raster
