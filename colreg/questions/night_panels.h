// The four night views of questions 5 to 7, side by side: each a white frame with the lights
// of one vessel or tow as seen from ahead (or from where the question says).
#pragma once

#include <cstddef>

#include "colreg/questions/picture_elements.h"

namespace colreg::pictures {

inline constexpr int kRed = 4;
inline constexpr int kGreen = 2;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// A light of a night view: radius 5, or 4 for a small one set close to others.
constexpr Element L(int color, int x, int y, int r = 5) { return Light(color, x, y, r); }

// One panel: viewport (x, 60)-(x + 150, 260) with its frame in the drawing colour.
void DrawNightPanel(int panelX, const Element* lights, std::size_t count);

template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4>
void DrawNightPanels(const Element (&p1)[N1], const Element (&p2)[N2], const Element (&p3)[N3],
                     const Element (&p4)[N4]) {
  DrawNightPanel(0, p1, N1);
  DrawNightPanel(160, p2, N2);
  DrawNightPanel(320, p3, N3);
  DrawNightPanel(480, p4, N4);
}

}  // namespace colreg::pictures
