#include "flood.h"

#include <cstring>
#include <vector>

#include "spans.h"

namespace platform::raster {

namespace {

struct Seed {
  int x, y;
};

// One visited flag per screen pixel. A pixel is painted exactly when it is marked, so an
// unmarked pixel still shows its colour from before the fill.
uint8_t gVisited[kScreenHeight][kScreenWidth];

}  // namespace

void FloodFillBorder(const Canvas& canvas, int x, int y, uint8_t border, const FillPen& fill) {
  if (!canvas.Inside(x, y)) return;
  PagePixels& page = *canvas.pixels;
  if (page[y][x] == border) return;

  const int width = canvas.right - canvas.left + 1;
  for (int row = canvas.top; row <= canvas.bottom; ++row)
    std::memset(&gVisited[row][canvas.left], 0, static_cast<size_t>(width));
  auto open = [&](int px, int py) { return page[py][px] != border && !gVisited[py][px]; };

  // Explicit stack of seeds: the depth of the region cannot overflow the call stack.
  static std::vector<Seed> stack;
  stack.clear();
  stack.push_back({x, y});
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    if (!open(s.x, s.y)) continue;
    int x1 = s.x;
    int x2 = s.x;
    while (x1 > canvas.left && open(x1 - 1, s.y)) --x1;
    while (x2 < canvas.right && open(x2 + 1, s.y)) ++x2;
    const int span = x2 - x1 + 1;
    std::memset(&gVisited[s.y][x1], 1, static_cast<size_t>(span));

    // One seed per open run of the rows above and below the span.
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < canvas.top || ny > canvas.bottom) continue;
      bool inRun = false;
      for (int nx = x1; nx <= x2; ++nx) {
        const bool o = open(nx, ny);
        if (o && !inRun) stack.push_back({nx, ny});
        inRun = o;
      }
    }
    FillSpan(canvas, x1, x2, s.y, fill);
  }
}

}  // namespace platform::raster
