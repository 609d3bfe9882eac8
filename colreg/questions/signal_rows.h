// Sound signals of questions 8, 9 and 13 as literal strings: '.' a short blast, '-' a prolonged
// blast, drawn left to right from the pen.
#pragma once

#include <cstddef>
#include <string_view>

namespace colreg {

// Draws the symbols of a signal from the current pen (SignalX, SignalY).
void DrawSignal(std::string_view blasts);

// The signals of options 1, 2, ... of the question on screen, each from x 100 in the middle of
// its option's text line, so those lines keep that stretch free and carry their words to the
// right of it. An empty signal is an option without one.
void DrawOptionSignals(const std::string_view* signals, std::size_t count);

template <std::size_t N>
void DrawOptionSignals(const std::string_view (&signals)[N]) {
  DrawOptionSignals(signals, N);
}

}  // namespace colreg
