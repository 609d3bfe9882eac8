#include "text.h"

#include <cmath>

#include "line.h"
#include "platform/fonts/fonts.h"
#include "rounding.h"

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
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if ((rows[row] >> (7 - col)) & 1)
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx)
              canvas.Plot(x + col * scale + sx, y + row * scale + sy, color);
    x += 8 * scale;
  }
}

void DrawStrokedText(const Canvas& canvas, int x, int y, std::string_view text, uint8_t color,
                     const TextStyle& style) {
  const fonts::StrokeFont& font = fonts::StrokedFont(style.font);
  const double scale = StrokeScale(style);
  const LinePen pen{0xFFFF, 1, color};
  double penX = x;  // kept fractional so that rounding does not accumulate along the line
  for (char ch : text) {
    const fonts::StrokeGlyph& g = font.glyphs[static_cast<uint8_t>(ch)];
    const double originX = penX - g.left * scale;
    bool down = false;
    int lastX = 0;
    int lastY = 0;
    for (int i = 0; i < g.count; ++i) {
      const fonts::StrokePoint& p = font.points[g.first + i];
      if (p.x == fonts::kPenUp) {
        down = false;
        continue;
      }
      const int px = RoundToPixel(originX + p.x * scale);
      const int py = RoundToPixel(y + (p.y - font.capTop) * scale);
      if (down) DrawLine(canvas, lastX, lastY, px, py, pen);
      down = true;
      lastX = px;
      lastY = py;
    }
    penX += (g.right - g.left) * scale;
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
