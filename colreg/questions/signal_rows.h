// Sound signals of questions 8 and 9 as literal strings: '.' a short blast, '-' a prolonged
// blast, drawn left to right from the pen.
#pragma once

#include <string_view>

namespace colreg {

// Draws the symbols of a signal from the current pen (SignalX, SignalY).
void DrawSignal(std::string_view blasts);

}  // namespace colreg
