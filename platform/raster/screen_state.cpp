/*
 * Holds the one ScreenState, built on first use and shared.
 */
#include "screen_state.h"

namespace platform::raster {

ScreenState& Screen() {
  static ScreenState state;
  return state;
}

}  // namespace platform::raster
