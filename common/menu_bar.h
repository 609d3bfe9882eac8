// The four-item menu bar of both title screens (items at y 285..299, x 100..500).
#pragma once

namespace common {

// Runs the bar from TEST and returns the choice: '1'..'4'; Esc gives '4'.
char RunMenuBar();

}  // namespace common
