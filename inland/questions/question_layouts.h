// The screen layouts that the built-in questions 9 to 13 and 17 to 19 share: lines of text at
// fixed places, the grey answer box to the right of a picture, and rows of blast symbols.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "inland/questions/primitives.h"
#include "platform/graph.h"

namespace inland::layouts {

// One line of a headline or of an option, written exactly at its place. Every option line
// begins with seven blanks and its digit, which puts the digit (8 pixels a character) into the
// selection box of the answer entry.
struct TextLine {
  int16_t x, y;
  std::string_view text;  // code page 866
};

inline void WriteLines(std::span<const TextLine> lines) {
  for (const TextLine& line : lines) platform::OutTextXY(line.x, line.y, line.text);
}

// The text layout on the grey question panel: the headline in the colour the panel left
// (magenta), the options in white.
inline void WriteTextLayout(std::span<const TextLine> headline, std::span<const TextLine> options) {
  WriteLines(headline);
  platform::SetColor(platform::kWhite);
  WriteLines(options);
}

// The grey answer box to the right of a picture, with its headline in magenta and the options
// in white. The box is outlined in the current colour, which is the white of the blanked area.
inline void DrawAnswerBox(std::span<const TextLine> headline, std::span<const TextLine> options) {
  platform::SetViewPort(160, 0, 639, 240, true);
  platform::SetFillStyle(platform::kSolidFill, platform::kLightGray);
  platform::FloodFill(0, 0, platform::kWhite);
  platform::Rectangle(0, 0, 470, 239);
  platform::SetColor(platform::kMagenta);
  WriteLines(headline);
  platform::SetColor(platform::kWhite);
  WriteLines(options);
}

// A sound signal from the current pen, left to right: 'S' a short blast, 'L' a prolonged one.
inline void DrawSignal(std::string_view blasts) {
  for (char blast : blasts) {
    if (blast == 'S') DrawShortBlast();
    if (blast == 'L') DrawProlongedBlast();
  }
}

// The elements of one picture, drawn in the order listed; 0 ends a list that is shorter than
// its table row.
template <std::size_t N>
void DrawElements(void (*drawer)(int), const int8_t (&elements)[N]) {
  for (int8_t element : elements) {
    if (element == 0) break;
    drawer(element);
  }
}

// The picture at the left of the answer box; it stands 40 pixels below the top of the panel.
inline void SetPictureViewPort() { platform::SetViewPort(0, 40, 150, 240, true); }

}  // namespace inland::layouts
