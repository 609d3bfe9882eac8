#include "text.h"

#include <bit>
#include <cmath>
#include <utility>

#include "line.h"
#include "platform/fonts/fonts.h"
#include "rounding.h"
#include "stroke_glyphs.h"

namespace platform::raster {

namespace {

// Pixels per font unit of the stroked fonts at the default size. The stroke data has capitals
// 21 units tall and about 20 wide. The title screen needs a triplex line of 29 characters across
// 640 pixels with lines 60 pixels apart, small-font lines 15 pixels apart, and a sans-serif line
// between y 305 and 325; these scales give that.
constexpr double kStrokeScale[4] = {0.0, 1.0, 0.5, 0.65};

int BitmapScale(const TextStyle& style) { return style.size > 0 ? style.size : 1; }

// Sizes 1..10 follow the old library: size 4 is the normal size, which size 0 also gives.
double StrokeScale(const TextStyle& style) {
  const double base = kStrokeScale[style.font];
  return style.size > 0 ? base * style.size / 4.0 : base;
}

bool Stroked(const TextStyle& style) { return style.font >= 1 && style.font <= 3; }

void DrawBitmapText(const Canvas& canvas, int x, int y, std::string_view text, uint8_t color,
                    int scale) {
  for (char ch : text) {
    const uint8_t* rows = fonts::Glyph8x8(static_cast<uint8_t>(ch));
    // A glyph wholly inside the clip rectangle is written without a test per pixel.
    if (scale == 1 && canvas.Inside(x, y) && canvas.Inside(x + 7, y + 7)) {
      for (int row = 0; row < 8; ++row) {
        uint8_t* line = &(*canvas.pixels)[y + row][x];
        for (unsigned bits = rows[row]; bits != 0; bits &= bits - 1)
          line[7 - std::countr_zero(bits)] = color;  // the most significant bit is leftmost
      }
      x += 8;
      continue;
    }
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if ((rows[row] >> (7 - col)) & 1)
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx)
              canvas.Plot(x + col * scale + sx, y + row * scale + sy, color);
    x += 8 * scale;
  }
}

// Rounds a number of half pixels to whole ones, half-way cases away from zero, as RoundToPixel
// does for the same value.
int HalvesToPixel(long long halves) {
  return static_cast<int>(halves >= 0 ? (halves + 1) / 2 : -((1 - halves) / 2));
}

void CopyGlyph(const Canvas& canvas, const GlyphPixels& glyph, int x, int y, uint8_t color) {
  if (canvas.Inside(x + glyph.left, y + glyph.top) &&
      canvas.Inside(x + glyph.right, y + glyph.bottom)) {
    for (const GlyphPixel& p : glyph.pixels) (*canvas.pixels)[y + p.dy][x + p.dx] = color;
  } else {
    for (const GlyphPixel& p : glyph.pixels) canvas.Plot(x + p.dx, y + p.dy, color);
  }
}

void DrawStrokedText(const Canvas& canvas, int x, int y, std::string_view text, uint8_t color,
                     const TextStyle& style) {
  const fonts::StrokeFont& font = fonts::StrokedFont(style.font);
  const double scale = StrokeScale(style);
  const LinePen pen{0xFFFF, 1, color};
  auto line = [&](int x1, int y1, int x2, int y2) { DrawLine(canvas, x1, y1, x2, y2, pen); };
  // At a scale of whole half pixels every position is a whole number of half pixels, exactly,
  // so it is reckoned in integers and the glyphs' pixels can be kept; the result is the same.
  const double doubled = scale * 2;
  const int halves =
      doubled > 0 && doubled == static_cast<int>(doubled) ? static_cast<int>(doubled) : 0;
  long long penHalves = 2LL * x;
  double penX = x;  // kept fractional so that rounding does not accumulate along the line
  for (char ch : text) {
    const uint8_t code = static_cast<uint8_t>(ch);
    const fonts::StrokeGlyph& g = font.glyphs[code];
    if (halves > 0) {
      const int phase = static_cast<int>(penHalves & 1);
      const GlyphPixels& kept = HalfPixelGlyph(style.font, halves, code, phase);
      const long long whole = (penHalves - phase) / 2;
      if (kept.usable && 2 * whole + kept.lowestX >= 0 && 2LL * y + kept.lowestY >= 0) {
        CopyGlyph(canvas, kept, static_cast<int>(whole), y, color);
      } else {
        StrokeGlyph(
            font, g,
            [&](const fonts::StrokePoint& p) {
              return std::pair{HalvesToPixel(penHalves + 1LL * (p.x - g.left) * halves),
                               HalvesToPixel(2LL * y + 1LL * (p.y - font.capTop) * halves)};
            },
            line);
      }
      penHalves += 1LL * (g.right - g.left) * halves;
    } else {
      const double originX = penX - g.left * scale;
      StrokeGlyph(
          font, g,
          [&](const fonts::StrokePoint& p) {
            return std::pair{RoundToPixel(originX + p.x * scale),
                             RoundToPixel(y + (p.y - font.capTop) * scale)};
          },
          line);
      penX += (g.right - g.left) * scale;
    }
  }
}

}  // namespace

void DrawText(const Canvas& canvas, int x, int y, std::string_view cp866, uint8_t color,
              const TextStyle& style) {
  if (Stroked(style)) {
    DrawStrokedText(canvas, x, y, cp866, color, style);
  } else {
    DrawBitmapText(canvas, x, y, cp866, color, BitmapScale(style));
  }
}

int MeasureTextWidth(std::string_view cp866, const TextStyle& style) {
  if (!Stroked(style)) return static_cast<int>(cp866.size()) * 8 * BitmapScale(style);
  const fonts::StrokeFont& font = fonts::StrokedFont(style.font);
  int units = 0;
  for (char ch : cp866) {
    const fonts::StrokeGlyph& g = font.glyphs[static_cast<uint8_t>(ch)];
    units += g.right - g.left;
  }
  return RoundToPixel(units * StrokeScale(style));
}

int MeasureTextHeight(const TextStyle& style) {
  if (!Stroked(style)) return 8 * BitmapScale(style);
  const fonts::StrokeFont& font = fonts::StrokedFont(style.font);
  return RoundToPixel((font.baseline - font.capTop) * StrokeScale(style));
}

}  // namespace platform::raster
