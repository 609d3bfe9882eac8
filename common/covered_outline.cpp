#include "common/covered_outline.h"

#include "platform/graph.h"

namespace common {

void KeepCovered(CoveredOutline& kept, int x1, int y1, int x2, int y2, int halfWidth) {
  kept = {x1, y1, x2, y2, halfWidth, {}};
  ForEachOutlinePixel(x1, y1, x2, y2, halfWidth,
                      [&](int x, int y) { kept.colors.push_back(platform::GetPixel(x, y)); });
}

bool Holds(const CoveredOutline& kept, int x1, int y1, int x2, int y2) {
  return !kept.colors.empty() && kept.x1 == x1 && kept.y1 == y1 && kept.x2 == x2 && kept.y2 == y2;
}

void GiveBack(CoveredOutline& kept) {
  std::size_t next = 0;
  ForEachOutlinePixel(kept.x1, kept.y1, kept.x2, kept.y2, kept.halfWidth,
                      [&](int x, int y) { platform::PutPixel(x, y, kept.colors[next++]); });
  kept = {};
}

}  // namespace common
