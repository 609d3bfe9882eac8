// The screen-wide state that both the drawing operations and the rendering for the backends
// need: which page is drawn on, which is shown, the background colour and whether graphics are
// open. Kept apart from graph.cpp so that surface.cpp can render without knowing the styles.
#pragma once

#include <cstdint>

namespace platform::raster {

struct ScreenState {
  int activePage = 0;
  int visualPage = 0;
  uint8_t background = 0;  // the colour that pixel index 0 shows as
  bool graphicsOpen = false;
};

ScreenState& Screen();

}  // namespace platform::raster
