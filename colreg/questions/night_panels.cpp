// The frame of a night view. The frames are white: the first panel gets the white that
// ClearPictureArea leaves, the later ones set it again after the coloured lights before them.
#include "colreg/questions/night_panels.h"

#include "colreg/questions/primitives.h"
#include "platform/graph.h"

namespace colreg::pictures {

using namespace platform;

void DrawNightPanel(int panelX, const Element* lights, std::size_t count) {
  PanelX = static_cast<int16_t>(panelX);
  if (panelX != 0) SetColor(kWhite);
  SetViewPort(PanelX, 60, PanelX + 150, 260, true);
  Rectangle(5, 5, 145, 195);
  for (std::size_t i = 0; i < count; ++i) DrawElement(lights[i]);
}

}  // namespace colreg::pictures
