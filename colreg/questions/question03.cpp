// Question 3: day shapes on a row of side views; the candidate names the panel that shows the
// vessel the question describes. The option numbers stand in the text line above the panels.
#include "colreg/questions/picture_elements.h"
#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/questions/side_view_shapes.h"

namespace colreg {

using namespace pictures;

namespace {

// Five motor-vessel panels side by side, 125 pixels apart from x 0.
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4, std::size_t N5>
void DrawFivePanels(const Element (&p1)[N1], const Element (&p2)[N2], const Element (&p3)[N3],
                    const Element (&p4)[N4], const Element (&p5)[N5]) {
  PanelX = 0;
  DrawVesselProfile();
  DrawElements(p1);
  PanelX = 125;
  DrawVesselProfile();
  DrawElements(p2);
  PanelX = 250;
  DrawVesselProfile();
  DrawElements(p3);
  PanelX = 375;
  DrawVesselProfile();
  DrawElements(p4);
  PanelX = 500;
  DrawVesselProfile();
  DrawElements(p5);
}

// Diamond, ball, diamond on the mast.
constexpr Element kDiamondBallDiamond[] = {Up(40, 90), Down(40, 102), Ball(40, 107), Up(40, 112),
                                           Down(40, 124)};
// Ball, diamond, ball, two balls at the right and two cones point up at the left.
constexpr Element kRestrictedWithTwoConesUp[] = {
    Ball(40, 97),  Ball(40, 117),         Up(40, 101), Down(40, 113), Ball(55, 99),
    Ball(55, 107), Hoist(55, 90, 55, 98), Up(25, 92),  Up(25, 98),    Hoist(25, 90, 25, 92)};

// The tow panels: the tug's shapes hang from its yard end x = 60 (yard at y = 105), cones of
// size 0; the tow's post stands at x = 125 with its top at y = 155.
constexpr Element kTugDiamond[] = {Up(60, 105, 0), Down(60, 115, 0)};
constexpr Element kTugBallDiamondBall[] = {Ball(60, 110, 4), Ball(60, 126, 4), Up(60, 113, 0),
                                           Down(60, 123, 0), Hoist(60, 105, 60, 107)};
constexpr Element kDiamondsOnTugAndTwoTows[] = {
    Up(60, 105, 0),           Down(60, 115, 0), Up(125, 150, 0),  Down(125, 160, 0),
    Post(135, 150, 135, 165), Up(135, 140, 0),  Down(135, 150, 0)};
constexpr Element kDiamondsOnTugAndTow[] = {Up(60, 105, 0), Down(60, 115, 0), Up(125, 150, 0),
                                            Down(125, 160, 0)};

}  // namespace

void DrawQuestion3(int variant) {
  ShowQuestionText(variant);
  switch (variant) {
    case 1:
      DrawFivePanels(kMastBallDiamondBall, kRestrictedWithSides, kFlag, kTwoBallsOnMast,
                     kThreeBalls);
      break;
    case 2: {
      constexpr Element kAtAnchor[] = {Ball(40, 97), Ball(40, 117), Up(40, 101), Down(40, 113),
                                       Ball(115, 140)};
      DrawFivePanels(kAtAnchor, kRestrictedWithSides, kFlag, kSternAndBowBalls,
                     kRestrictedWithSidesAndBowBall);
      break;
    }
    case 3:
      DrawFivePanels(kThreeBallsRight, kThreeBallsRightAndBowBall, kTwoBallsRightAndBowBall,
                     kBowBall, kSternAndBowBalls);
      break;
    case 4:
      DrawFivePanels(kConesTogether, kBasketLeft, kConesTogetherConeUpLeft, kConeUpLeft,
                     kBallDiamondBallAt28);
      break;
    case 5:
      DrawFivePanels(kConeUpLeft, kBallDiamondBallAt28, kBasketLeft, kConesTogether, kThreeBalls);
      break;
    case 6:
      PanelX = 10;
      DrawVesselProfile();
      DrawElements(kDiamondBallDiamond);
      PanelX = 170;
      DrawVesselProfile();
      DrawElements(kRestrictedWithTwoConesUp);
      PanelX = 330;
      DrawVesselProfile();
      DrawElements(kRestrictedWithSides);
      PanelX = 490;
      DrawVesselProfile();
      DrawElements(kMastBallDiamondBall);
      break;
    case 7:
      PanelX = 0;
      DrawTowProfile();
      DrawElements(kTugDiamond);
      PanelX = 160;
      DrawTowProfile();
      DrawElements(kTugBallDiamondBall);
      PanelX = 320;
      DrawTowProfile();
      DrawElements(kDiamondsOnTugAndTwoTows);
      PanelX = 480;
      DrawTowProfile();
      DrawElements(kDiamondsOnTugAndTow);
      break;
    case 8:
      DrawFivePanels(kBowBall, kConeUpRight, kThreeBallsRight, kConeDownRight, kTwoBallsRight);
      break;
    case 9:
      DrawFivePanels(kConeUpRight, kConesTogether, kConesTogetherConeUpLeft, kConeDownRight,
                     kDiamondRight);
      break;
    case 10:
      DrawFivePanels(kConesTogetherAndBowBall, kBowBall, kConesTogetherConeUpLeftBowBall,
                     kConesTogether, kConeUpRight);
      break;
  }
}

}  // namespace colreg
