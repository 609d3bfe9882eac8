// Question 12: open-water encounters between the own vessel "A" (green) and others (yellow),
// each played on in the review so that the right manoeuvre can be watched.
#include "colreg/questions/encounters.h"
#include "colreg/questions/questions.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

void DrawGreenCaption(int x, int y) {
  DrawCaption(x, y, "Ваше судно зеленое !"_cp866, "Your vessel is green"_cp866);
}

// Crossing: the yellow vessel closes from the port bow; the own vessel, standing on, eases down.
void Frame1() {
  const int s = AnimStep;
  DrawCaption(0, 8, " Ваше судно зеленое   !"_cp866, "Your vessel is green"_cp866);
  DrawVessel(kOtherColor, 225, 250 - s, s + 100, -1);
  DrawVessel(kOwnColor, SceneHeading, SceneX, SceneY, SceneWake);
}

// A vessel fine on the port bow on an opposite course: the bearing opens from 10 to 15 degrees,
// so the two pass clear port to port without a manoeuvre. The bearing lines go with the own
// vessel; left behind at her first position they would point out of her wake.
void Frame2() {
  const int s = AnimStep;
  DrawCaption(450, 8, " Ваше судно зеленое   !"_cp866, "Your vessel is green"_cp866);
  DrawVessel(kOtherColor, 180, 300 - 3 * s, 12, 1);
  DrawVessel(kOwnColor, SceneHeading, SceneX, SceneY, SceneWake);
  SetColor(15);
  Line(SceneX, SceneY, SceneX + 89, SceneY - 16);
  Line(SceneX, SceneY, SceneX + 87, SceneY - 23);
  OutTextXY(SceneX + 100, SceneY - 34, "     o");
  OutTextXY(SceneX + 100, SceneY - 29, "10-15");
}

// Overtaking: the own vessel hauls out to port at step 10, passes and comes back at step 40.
void Frame3() {
  const int s = AnimStep;
  DrawCaption(450, 8, " Ваше судно зеленое   !"_cp866, "Your vessel is green"_cp866);
  DrawVessel(kOtherColor, 0, 170 + s, 50, 1);
  DrawOtherLabel(170 + s, 50, "B");
  DrawOwnVesselA();
}

// Crossing with the other on the starboard bow within a mile: the own vessel gives way by a
// bold turn to starboard and passes astern of her. The distance stands right of the turn,
// where neither vessel comes.
void Frame4() {
  const int s = AnimStep;
  // Ten pixels left of where it would lose its last letter at the scene's right edge.
  DrawGreenCaption(140, 8);
  DrawVessel(kOtherColor, 180, 300 - 4 * s, 60, 1);
  DrawVessel(kOwnColor, SceneHeading, SceneX, SceneY, SceneWake);
  DrawCaption(230, 120, "< 1 мили"_cp866, "< 1 mile");
}

// Overtaking a vessel that converges from the port bow: the overtaking own vessel still keeps
// out of the way and eases down to fall in astern.
void Frame5() {
  const int s = AnimStep;
  DrawGreenCaption(450, 8);
  DrawVessel(kOtherColor, 350, 200 + 3 * s, 20 + 2 * s / 3, 1);
  DrawOtherLabel(200 + 3 * s, 20 + 2 * s / 3, "B");
  DrawOwnVesselA();
}

// Head-on at two miles: both alter course to starboard and pass port to port.
void Frame6() {
  const int s = AnimStep;
  const int turn = Ramp(s, 10, 40);
  const int heading = s > 10 && s <= 40 ? 165 : 180;
  DrawGreenCaption(450, 8);
  DrawVessel(kOtherColor, heading, 480 - 4 * s, 48 - turn, 1);
  DrawVessel(kOwnColor, SceneHeading, SceneX, SceneY, SceneWake);
  DrawCaption(120, 80, "Д = 2 мили"_cp866, "D = 2 mile");
}

// In doubt whether the vessel ahead meets end-on or crosses: assume head-on and go to starboard.
// She is fine on the port bow, so the turn opens her out and they pass port to port; she starts
// left of the caption so that her hull never runs through it.
void Frame7() {
  const int s = AnimStep;
  DrawGreenCaption(450, 48);
  DrawVessel(kOtherColor, 180, 420 - 3 * s, 60, 1);
  DrawVessel(kOtherColor, 140, 420 - 3 * s, 60, 1);
  DrawVessel(kOtherColor, 180, 350 - 2 * s, 20, 1);
  DrawOwnVesselA();
}

// One vessel right ahead on a reciprocal course and one crossing from the starboard bow: the two
// that meet end-on both turn to starboard and pass port to port, and the own vessel eases down
// to pass astern of the crossing one, which keeps left of the caption.
void Frame8() {
  const int s = AnimStep;
  const int turn = Ramp(s, 10, 30);
  const int heading = s > 10 && s <= 30 ? 165 : 180;
  DrawGreenCaption(450, 48);
  DrawVessel(kOtherColor, heading, 450 - 2 * s, 80 - turn, 1);
  DrawVessel(kOtherColor, 140, 400 - 2 * s, 84 - 17 * s / 10, 1);
  DrawOwnVesselA();
}

// Crossing: the give-way vessel "B" takes way off and lets the own vessel pass ahead.
void Frame9() {
  const int s = AnimStep;
  const int run = s <= 10 ? 2 * s : 20 + (s - 10) / 2;
  DrawGreenCaption(0, 4);
  DrawVessel(kOtherColor, 225, 250 - run, 40 + run, -1);
  DrawOtherLabel(250 - run, 40 + run, "B");
  DrawOwnVesselA();
}

// Nearly end-on, the other a little to port: the own vessel goes to starboard to open out.
void Frame10() {
  const int s = AnimStep;
  DrawGreenCaption(0, 84);
  DrawVessel(kOtherColor, 180, 450 - 2 * s, 30, 1);
  DrawVessel(kOwnColor, SceneHeading, SceneX + 80, SceneY, SceneWake);
}

constexpr ScenePhase kRule1[] = {{10, 3, 0, 0, 1}, {kLastPhase, 1, 0, 0, -1}};
constexpr ScenePhase kRule2[] = {{kLastPhase, 3, 0, 0, 1}};
constexpr ScenePhase kRule3[] = {{10, 5, 0, 0, 1}, {40, 5, -1, 15, 1}, {kLastPhase, 5, 0, 0, 1}};
constexpr ScenePhase kRule4[] = {{10, 0, -3, 90, 1}, {kLastPhase, 3, -2, 30, 1}};
constexpr ScenePhase kRule5[] = {{10, 5, 0, 0, 1}, {kLastPhase, 2, 0, 0, -1}};
// The turn to starboard ends before the own vessel reaches the distance label below her track.
constexpr ScenePhase kRule6[] = {{10, 4, 0, 0, 1}, {28, 4, 1, 345, 1}, {kLastPhase, 4, 0, 0, 1}};
constexpr ScenePhase kRule7[] = {{10, 3, 0, 0, 1}, {30, 3, 1, 345, 1}, {kLastPhase, 3, 0, 0, 1}};
constexpr ScenePhase kRule8[] = {{10, 2, 0, 0, 1}, {20, 2, 1, 330, 1}, {kLastPhase, 1, 0, 0, -1}};
constexpr ScenePhase kRule9[] = {{kLastPhase, 3, 0, 0, 1}};
constexpr ScenePhase kRule10[] = {{10, 4, 0, 0, 1}, {35, 4, 1, 345, 1}, {kLastPhase, 4, 0, 0, 1}};

constexpr Scene kScenes[11] = {
    {},
    {0, 60, 300, 260, 50, kOpenSea, 30, 150, 0, 1, Frame1, kRule1},
    {0, 60, 639, 160, 50, kOpenSea, 50, 55, 0, 1, Frame2, kRule2},
    {0, 30, 639, 130, 50, kOpenSea, 30, 50, 0, 1, Frame3, kRule3},
    {0, 60, 300, 260, 50, kOpenSea, 130, 180, 90, 1, Frame4, kRule4},
    {0, 60, 639, 160, 50, kOpenSea, 40, 75, 0, 1, Frame5, kRule5},
    {0, 60, 639, 160, 50, kOpenSea, 60, 50, 0, 1, Frame6, kRule6},
    {0, 50, 639, 150, 50, kOpenSea, 80, 70, 0, 1, Frame7, kRule7},
    {0, 60, 639, 160, 50, kOpenSea, 80, 80, 0, 1, Frame8, kRule8},
    {0, 60, 300, 260, 50, kOpenSea, 30, 150, 0, 1, Frame9, kRule9},
    {0, 60, 639, 160, 50, kOpenSea, 0, 38, 0, 1, Frame10, kRule10},
};

}  // namespace

void DrawQuestion12(int variant) {
  SetVisualPage(0);
  SetActivePage(0);
  PlayAnimatedQuestion(variant, kScenes[variant]);
}

}  // namespace colreg
