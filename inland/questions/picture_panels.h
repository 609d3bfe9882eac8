// The four picture panels of the questions whose answer is a picture: panel k (1..4) is answer
// digit k, and the answer frames of the entry stand 160 pixels apart around them.
#pragma once

#include "platform/graph.h"

namespace inland {

// Screen x of the left edge of panel k.
constexpr int PanelX(int k) { return 160 * (k - 1); }

inline void SetPanelViewPort(int k) {
  platform::SetViewPort(PanelX(k), 40, PanelX(k) + 150, 240, true);
}

// The white frame inside a panel, in the current colour.
inline void DrawPanelFrame() { platform::Rectangle(5, 5, 145, 195); }

}  // namespace inland
