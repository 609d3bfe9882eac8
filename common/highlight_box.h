// The selection highlight of the menu bar and of both answer entries: a box outlined in white
// and flood-filled from a seed inside it (the white letters in the box bound the fill and stay
// readable), and its removal, which fills it grey and gives the outline's pixels back what they
// were before the box was drawn (grey panel, or the white letters the outline ran through).
#pragma once

namespace common {

void DrawHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY, int fillColor);
void EraseHighlightBox(int x1, int y1, int x2, int y2, int seedX, int seedY);

}  // namespace common
