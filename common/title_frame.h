// The frame both title screens share: the cyan screen, the blue banner band with its three
// small-font lines and the program's emblem, the green stripe, the grey menu field and the
// labels of the menu bar. Each program supplies its own words and emblem.
#pragma once

#include <string_view>

#include "platform/graph.h"

namespace common {

// Where the emblem stands on both title screens: the left half of the blue banner band. The
// window's icon and the desktop icons are both cut from this box, so that they look alike.
struct EmblemArea {
  int left, top, right, bottom;
  platform::Color background;
};
inline constexpr EmblemArea kEmblemArea{0, 0, 319, 55, platform::kBlue};

// Steps up to the menu field; leaves the viewport (0, 0)-(639, 340). The emblem is drawn on the
// blue band, in white, filled up to its white outline.
void DrawTitleFrame(const std::string_view (&bannerLines)[3], void (*drawEmblem)());

// "MENU" and the key hint in red, then the four item labels in white inside their boxes.
void DrawMenuLabels(std::string_view menuWord, std::string_view keysHint,
                    const std::string_view (&itemLabels)[4]);

}  // namespace common
