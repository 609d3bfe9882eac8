// Question 4: what the day shapes of one vessel mean; the options are lines of text beside the
// side view, which covers the left of the text lines below the fifth.
#include "colreg/questions/picture_elements.h"
#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/questions/side_view_shapes.h"

namespace colreg {

using namespace pictures;

namespace {

template <std::size_t N>
void DrawOnePanel(const Element (&shapes)[N]) {
  PanelX = 0;
  DrawVesselProfile();
  DrawElements(shapes);
}

}  // namespace

void DrawQuestion4(int variant) {
  ShowQuestionText(variant);
  switch (variant) {
    case 1:
      DrawOnePanel(kThreeBalls);
      break;
    case 3: {
      constexpr Element kRestrictedAndDiamond[] = {
          Ball(28, 94), Ball(28, 114), Up(28, 98),           Down(28, 110),
          Up(52, 98),   Down(52, 110), Hoist(52, 90, 52, 98)};
      DrawOnePanel(kRestrictedAndDiamond);
      break;
    }
    case 4:
      DrawOnePanel(kRestrictedWithSides);
      break;
    case 5: {
      constexpr Element kCylinder[] = {Cylinder(50, 93, 56, 105), Hoist(53, 90, 53, 95)};
      DrawOnePanel(kCylinder);
      break;
    }
    case 6:
      DrawOnePanel(kConesTogetherConeUpLeft);
      break;
    case 7:
      DrawOnePanel(kConeDownRight);
      break;
    case 8:
      DrawOnePanel(kDiamondRight);
      break;
    case 9:
      // Aground: three balls in a vertical line. The anchor shapes do not join them by day,
      // only the anchor lights by night.
      DrawOnePanel(kThreeBallsRight);
      break;
    default:  // variants 2 and 10 are text alone
      break;
  }
}

}  // namespace colreg
