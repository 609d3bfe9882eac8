// The raft seen from above at an angle, with its rows of white all-round lights.
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

struct RaftLight {
  int x, y;
};

// The lights kNearLeft to kFarRight: three rows across the raft, each from left to right, the
// near (lower) end first, then the middle, then just beyond the far end.
constexpr RaftLight kRaftLights[] = {{22, 148},  {62, 158}, {95, 166}, {58, 115}, {87, 121},
                                     {115, 129}, {92, 82},  {112, 86}, {132, 90}};

}  // namespace

void DrawRaftElement(int element) {
  using enum raft::Element;
  if (element == kRaft) {
    Line(10, 165, 90, 90);
    Line(90, 90, 140, 100);
    Line(140, 100, 100, 185);
    Line(100, 185, 10, 165);
    SetFillStyle(kSolidFill, kDarkGray);
    FloodFill(20, 165, kWhite);
  } else if (element >= kNearLeft && element <= kFarRight) {
    const RaftLight& light = kRaftLights[element - kNearLeft];
    DrawAllRoundLight(kWhite, light.x, light.y, 6);
  } else if (element == kWater) {
    // The water around the raft; there is no panel frame, so it floods the whole panel.
    SetFillStyle(kSolidFill, kCyan);
    FloodFill(20, 10, kWhite);
    // Just beyond the far end, the rays of the two right-hand far lights meet the raft's edge
    // and close off a little water under each disc, which the flood above cannot reach. A pixel
    // still black there is such a pocket (the raft is grey, the water cyan), and gets a flood of
    // its own.
    for (int farLight : {kFarCentre, kFarRight}) {
      const RaftLight& light = kRaftLights[farLight - kNearLeft];
      const int x = light.x - 2;
      const int y = light.y + 6;
      if (GetPixel(x, y) == kBlack) FloodFill(x, y, kWhite);
    }
  }
}

}  // namespace inland
