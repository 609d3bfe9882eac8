// Question 14: a target on the radar screen, to be judged by its bearing and range; in the
// review the sweep turns and the echo moves on, revolution by revolution.
#include <string_view>

#include "colreg/questions/encounters.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/shell/shell.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

// One radar picture: the echo (its bearing, its motion each revolution, where it starts), the
// range ring through it, the bearing line and the distance.
struct RadarPicture {
  int16_t bearing, dx, dy, x, y;
  int16_t ring;
  int16_t lineX, lineY;
  std::string_view russian, english;
};

// Variant 3 has no picture (ring 0).
constexpr RadarPicture kPictures[11] = {
    {},
    {45, -1, 1, 200, 50, 80, 210, 40, "Д = 1 мили"_cp866, "D = 1 mile"},
    {135, 1, 1, 100, 50, 80, 90, 40, "Д = 1 мили"_cp866, "D = 1 mile"},
    {},
    {75, -1, 3, 170, 40, 80, 175, 27, "Д = 2 мили"_cp866, "D = 2 mile"},
    {315, -1, -1, 200, 150, 80, 210, 160, "Д = 2 мили"_cp866, "D = 2 mile"},
    {180, 1, 0, 80, 100, 70, 50, 100, "Д = 2 мили"_cp866, "D = 2 mile"},
    {225, 1, -1, 100, 150, 80, 90, 160, "Д = 2 мили"_cp866, "D = 2 mile"},
    {335, -2, -1, 225, 120, 80, 243, 125, "Д = 1 мили"_cp866, "D = 1 mile"},
    {0, 0, 0, 220, 100, 70, 250, 100, "Д = 5 каб "_cp866, "D = 5 kbt "},
    {90, 0, 1, 150, 30, 90, 150, 23, "Д = 1 мили"_cp866, "D = 1 mile"},
};

}  // namespace

void DrawQuestion14(int variant) {
  ShowQuestionText(variant);
  // Clears the label area at the left of the answer row; the test run draws its label again.
  SetViewPort(0, 280, 200, 300, true);
  ClearViewPort();
  SetViewPort(0, 0, 639, 262, true);
  if (InReview()) ShowAnswerPair();
  const RadarPicture& p = kPictures[variant];
  if (p.ring == 0) return;
  DrawRadarScreen(p.bearing, p.dx, p.dy, p.x, p.y);
  Circle(150, 100, p.ring);
  Line(150, 100, p.lineX, p.lineY);
  OutTextXY(220, 180, InLanguage(p.russian, p.english));
}

}  // namespace colreg
