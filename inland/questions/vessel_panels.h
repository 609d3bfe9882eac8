// The four picture panels of the vessel-light questions (14 to 16): where they stand, and the
// small tables their contents are written in. Panel k (1..4) is answer digit k.
#pragma once

#include <cstdint>

#include "inland/questions/picture_panels.h"
#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland::panels {

inline void DrawWaterline() { platform::Line(5, 170, 145, 170); }

// One light of a panel. Colour 0 ends a panel's list (no light is drawn in black); kSidesMark
// stands for the pair of side lights, green to the left and red to the right.
struct PanelLight {
  uint8_t color;
  bool allRound;
  int16_t x, y;
  uint8_t radius;
};

constexpr uint8_t kSidesMark = 0xFF;
constexpr int kMaxPanelLights = 7;

struct LightPanel {
  PanelLight lights[kMaxPanelLights];
};

constexpr PanelLight Sector(int color, int x, int y, int radius) {
  return {static_cast<uint8_t>(color), false, static_cast<int16_t>(x), static_cast<int16_t>(y),
          static_cast<uint8_t>(radius)};
}
constexpr PanelLight AllRound(int color, int x, int y, int radius) {
  return {static_cast<uint8_t>(color), true, static_cast<int16_t>(x), static_cast<int16_t>(y),
          static_cast<uint8_t>(radius)};
}

// The examiners' shorthand: W, R, G, Y a plain disc (sector light), the A forms a disc with
// rays (all-round light); radius 5 unless given.
constexpr PanelLight W(int x, int y, int r = 5) { return Sector(platform::kWhite, x, y, r); }
constexpr PanelLight R(int x, int y, int r = 5) { return Sector(platform::kRed, x, y, r); }
constexpr PanelLight G(int x, int y, int r = 5) { return Sector(platform::kGreen, x, y, r); }
constexpr PanelLight Y(int x, int y, int r = 5) { return Sector(platform::kYellow, x, y, r); }
constexpr PanelLight WA(int x, int y, int r = 5) { return AllRound(platform::kWhite, x, y, r); }
constexpr PanelLight RA(int x, int y, int r = 5) { return AllRound(platform::kRed, x, y, r); }
constexpr PanelLight GA(int x, int y, int r = 5) { return AllRound(platform::kGreen, x, y, r); }
constexpr PanelLight YA(int x, int y, int r = 5) { return AllRound(platform::kYellow, x, y, r); }
constexpr PanelLight kSides{kSidesMark, false, 0, 0, 5};

inline void DrawPanelLight(const PanelLight& light) {
  if (light.allRound)
    DrawAllRoundLight(light.color, light.x, light.y, light.radius);
  else
    DrawSectorLight(light.color, light.x, light.y, light.radius);
}

inline void DrawPanelLights(const LightPanel& panel) {
  for (const PanelLight& light : panel.lights) {
    if (light.color == platform::kBlack) break;
    if (light.color == kSidesMark) {
      DrawSectorLight(platform::kGreen, 50, 120, 5);
      DrawSectorLight(platform::kRed, 100, 120, 5);
    } else {
      DrawPanelLight(light);
    }
  }
}

// Four framed panels of lights on black.
inline void DrawLightPanels(const LightPanel (&panels)[4]) {
  for (int k = 1; k <= 4; ++k) {
    platform::SetColor(platform::kWhite);
    SetPanelViewPort(k);
    DrawPanelFrame();
    DrawPanelLights(panels[k - 1]);
  }
}

// The element numbers of one vessel, drawn in the order listed.
struct Elements {
  int8_t count;
  int8_t items[8];
};

template <typename... T>
constexpr Elements Els(T... element) {
  static_assert(sizeof...(T) <= 8);
  return {static_cast<int8_t>(sizeof...(T)), {static_cast<int8_t>(element)...}};
}

inline void DrawElements(void (*drawer)(int), const Elements& elements) {
  for (int i = 0; i < elements.count; ++i) drawer(elements.items[i]);
}

// Two tugs of one picture: the first, and the second beside or behind it.
struct TugPair {
  Elements first, second;
};

// A tug towing another in line: the second stands 70 pixels further right and 5 lower, cut off
// at the panel's right edge and below screen row 209, with the towline between them.
inline void DrawTugPairPanels(const TugPair (&pairs)[4]) {
  for (int k = 1; k <= 4; ++k) {
    const int x = PanelX(k);
    SetPanelViewPort(k);
    DrawPanelFrame();
    DrawElements(DrawTugElement, pairs[k - 1].first);
    platform::SetViewPort(x + 70, 45, x + 150, 209, true);
    DrawElements(DrawTugElement, pairs[k - 1].second);
    SetPanelViewPort(k);
    platform::Arc(70, 145, 270, 310, 20);
    DrawWaterline();
  }
}

// The raft panels have no frame: the raft's last element floods the whole panel cyan.
inline void DrawRaftPanels(const Elements (&rafts)[4]) {
  for (int k = 1; k <= 4; ++k) {
    SetPanelViewPort(k);
    DrawElements(DrawRaftElement, rafts[k - 1]);
  }
}

// The four raft pictures that the questions on rafts of different lengths share.
constexpr Elements kRaftPictures[4] = {
    Els(raft::kRaft, raft::kNearCentre, raft::kFarCentre, raft::kWater),
    Els(raft::kRaft, raft::kNearLeft, raft::kNearRight, raft::kFarLeft, raft::kFarRight,
        raft::kWater),
    Els(raft::kRaft, raft::kNearLeft, raft::kNearRight, raft::kMiddleLeft, raft::kMiddleRight,
        raft::kFarLeft, raft::kFarRight, raft::kWater),
    Els(raft::kRaft, raft::kNearCentre, raft::kMiddleCentre, raft::kFarCentre, raft::kWater)};

}  // namespace inland::panels
