// The raft seen from above at an angle, with its rows of white all-round lights.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

struct RaftLight {
  int x, y;
};

// Elements 2 to 10: three rows across the raft, each from left to right, the near (lower)
// end first, then the middle, then just beyond the far end.
constexpr RaftLight kRaftLights[] = {{22, 148},  {62, 158}, {95, 166}, {58, 115}, {87, 121},
                                     {115, 129}, {92, 82},  {112, 86}, {132, 90}};

}  // namespace

void DrawRaftElement(int element) {
  if (element == 1) {
    Line(10, 165, 90, 90);
    Line(90, 90, 140, 100);
    Line(140, 100, 100, 185);
    Line(100, 185, 10, 165);
    SetFillStyle(kSolidFill, 8);
    FloodFill(20, 165, 15);
  } else if (element >= 2 && element <= 10) {
    const RaftLight& light = kRaftLights[element - 2];
    DrawAllRoundLight(15, light.x, light.y, 6);
  } else if (element == 11) {
    // The water around the raft; there is no panel frame, so it floods the whole panel.
    SetFillStyle(kSolidFill, 3);
    FloodFill(20, 10, 15);
    // Just beyond the far end, the rays of lights 9 and 10 meet the raft's edge and close off
    // a little water under each disc, which the flood above cannot reach. A pixel still black
    // there is such a pocket (the raft is grey, the water cyan), and gets a flood of its own.
    for (int farLight : {9, 10}) {
      const RaftLight& light = kRaftLights[farLight - 2];
      const int x = light.x - 2;
      const int y = light.y + 6;
      if (GetPixel(x, y) == 0) FloodFill(x, y, 15);
    }
  }
}

}  // namespace inland
