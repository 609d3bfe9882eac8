// Pixel tests of the light symbols, the flashing light and the tug, motor-vessel and raft
// elements: the places where a wrong coordinate, a missing call or a fill in the wrong order
// would go unnoticed in a picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "inland/questions/primitives.h"
#include "inland/questions/vessel_panels.h"
#include "platform/graph.h"
#include "tests/support/scenario.h"

namespace {

using namespace platform;
using namespace inland;

class VesselElements : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(exam_test::OpenHeadlessScreen());
    SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, true);
  }
  void TearDown() override { CloseGraph(); }

  // Pixels of the screen rectangle that are not black.
  static int LitPixels(int x1, int y1, int x2, int y2) {
    SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, true);
    int lit = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) lit += GetPixel(x, y) != 0;
    return lit;
  }

  static void ExpectPen(int color, int fillPattern, int fillColor) {
    FillSettingsType fill{};
    GetFillSettings(fill);
    EXPECT_EQ(GetColor(), color);
    EXPECT_EQ(fill.pattern, fillPattern);
    EXPECT_EQ(fill.color, fillColor);
  }
};

TEST_F(VesselElements, AllRoundLightHasRaysOfTwiceAndOnceTheRadius) {
  DrawAllRoundLight(14, 310, 28, 4);
  EXPECT_EQ(GetPixel(310, 28), 14);
  struct Point {
    int x, y;
  };
  // Ends of the vertical, horizontal and the two diagonal rays, then just beyond each end.
  const std::vector<Point> rayEnds = {{310, 20}, {310, 36}, {302, 28}, {318, 28},
                                      {306, 24}, {314, 32}, {306, 32}, {314, 24}};
  const std::vector<Point> beyond = {{310, 19}, {310, 37}, {301, 28}, {319, 28},
                                     {305, 23}, {315, 33}, {305, 33}, {315, 23}};
  for (const Point& p : rayEnds) EXPECT_EQ(GetPixel(p.x, p.y), 14) << p.x << "," << p.y;
  for (const Point& p : beyond) EXPECT_EQ(GetPixel(p.x, p.y), 0) << p.x << "," << p.y;
  ExpectPen(14, kSolidFill, 14);
}

TEST_F(VesselElements, SectorLightIsAPlainFilledDisc) {
  SetColor(15);
  SetFillStyle(kCloseDotFill, 3);
  DrawSectorLight(2, 100, 100, 5);
  EXPECT_EQ(GetPixel(100, 100), 2);
  EXPECT_EQ(GetPixel(102, 101), 2);  // solid, not the caller's dots
  EXPECT_EQ(GetPixel(100, 109), 0);  // no ray below
  EXPECT_EQ(GetPixel(109, 100), 0);  // none to the side
  ExpectPen(2, kSolidFill, 2);
}

// The key wait calls the flashing light with its poll count: lit on 1, darkened on 20, and on
// every pass normal lines for the light, then the thick pen of the answer frames.
TEST_F(VesselElements, FlashingLightLightsOnOneAndDarkensOnTwenty) {
  SetLineStyle(kSolidLine, 0, kThickWidth);
  FlashingLight(14, 75, 110, 5, 1);
  EXPECT_EQ(GetPixel(75, 110), 14);
  EXPECT_EQ(GetPixel(75, 100), 14);  // ray end, radius 2r
  EXPECT_EQ(GetPixel(83, 111), 0);   // the rays are thin although the pen was thick before
  const int lit = LitPixels(60, 95, 90, 125);
  EXPECT_GT(lit, 30);

  for (int counter : {2, 19, 21, 60, 119, 120}) {
    FlashingLight(14, 75, 110, 5, counter);
    EXPECT_EQ(LitPixels(60, 95, 90, 125), lit) << "counter " << counter;
  }

  FlashingLight(14, 75, 110, 5, 20);
  EXPECT_EQ(LitPixels(60, 95, 90, 125), 0);
}

TEST_F(VesselElements, FlashingLightOffItsStepsDrawsNothingButLeavesTheThickPen) {
  for (int counter : {2, 19, 21, 120}) {
    SetLineStyle(kSolidLine, 0, kNormWidth);
    FlashingLight(9, 235, 110, 5, counter);
    EXPECT_EQ(LitPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1), 0) << "counter " << counter;
    SetColor(15);
    Line(100, 200, 200, 200);
    EXPECT_EQ(GetPixel(150, 201), 15) << "counter " << counter;  // thick: three rows
    ClearDevice();
  }
}

// Element numbers outside a drawer's table draw nothing. The tug and the motor vessel still
// leave the white pen; the raft leaves the caller's pen alone.
struct UnlistedCase {
  const char* drawer;
  void (*draw)(int);
  int element;
  bool leavesWhitePen;
};

void PrintTo(const UnlistedCase& c, std::ostream* os) { *os << c.drawer << " " << c.element; }

class UnlistedElements : public VesselElements,
                         public ::testing::WithParamInterface<UnlistedCase> {};

TEST_P(UnlistedElements, DrawNothing) {
  const UnlistedCase& c = GetParam();
  SetColor(3);
  SetFillStyle(kCloseDotFill, 2);
  c.draw(c.element);
  EXPECT_EQ(LitPixels(0, 0, kScreenWidth - 1, kScreenHeight - 1), 0);
  if (c.leavesWhitePen)
    ExpectPen(15, kSolidFill, 15);
  else
    ExpectPen(3, kCloseDotFill, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Drawers, UnlistedElements,
    ::testing::Values(UnlistedCase{"tug", DrawTugElement, 0, true},
                      UnlistedCase{"tug", DrawTugElement, 20, true},
                      UnlistedCase{"tug", DrawTugElement, 255, true},
                      UnlistedCase{"motor_vessel", DrawMotorVesselElement, 10, true},
                      UnlistedCase{"motor_vessel", DrawMotorVesselElement, 255, true},
                      UnlistedCase{"raft", DrawRaftElement, 0, false},
                      UnlistedCase{"raft", DrawRaftElement, 12, false}),
    [](const ::testing::TestParamInfo<UnlistedCase>& param) {
      return std::string(param.param.drawer) + "_" + std::to_string(param.param.element);
    });

// The light at the yard sits on the mast line: each half must be filled from its own seed.
TEST_F(VesselElements, MastheadLightIsWhiteOnBothSidesOfTheMast) {
  SetColor(15);
  Line(50, 95, 50, 140);  // the mast alone
  DrawTugElement(tug::kWhiteAtYard);
  EXPECT_EQ(GetPixel(48, 105), 15);
  EXPECT_EQ(GetPixel(52, 105), 15);
  EXPECT_EQ(GetPixel(57, 105), 0);  // and no further than its circle
  EXPECT_EQ(GetPixel(43, 105), 0);
}

// The fishing vessel draws its lights on the mast after the outline: the mast (and for the
// light at 105 the yard) already cross the light, so a single fill from the centre would do
// nothing and leave a hollow ring.
TEST_F(VesselElements, WhiteMastLightsDrawnAfterTheOutlineAreFilled) {
  struct Case {
    int element, y;
  };
  for (const Case& c : {Case{tug::kWhiteAtYard, 105}, Case{tug::kWhiteBelowYard, 115}}) {
    ClearDevice();
    SetColor(15);
    DrawTugElement(tug::kHull);
    DrawTugElement(c.element);
    for (int x : {48, 52})
      for (int dy : {-1, 1})
        EXPECT_EQ(GetPixel(x, c.y + dy), 15) << "element " << c.element << " " << x << "," << dy;
    EXPECT_EQ(GetPixel(57, c.y - 5), 0) << "element " << c.element;
  }
}

TEST_F(VesselElements, SailIsDottedInsideItsOutlineOnly) {
  SetColor(15);
  DrawTugElement(tug::kSailingHull);
  int white = 0, black = 0;
  for (int y = 135; y <= 142; ++y)
    for (int x = 42; x <= 46; ++x) (GetPixel(x, y) == 15 ? white : black)++;
  EXPECT_GT(white, 0);
  EXPECT_GT(black, 0);                    // dots, not solid
  EXPECT_EQ(LitPixels(0, 0, 30, 90), 0);  // the fill stayed inside the sail
  ExpectPen(15, kSolidFill, 15);
}

TEST_F(VesselElements, MotorVesselLightTakesTheCallersFill) {
  SetColor(15);
  SetFillStyle(kSolidFill, 0);
  // With a black fill the light stays an outline.
  DrawMotorVesselElement(motor_vessel::kDeckhouseAft);
  EXPECT_EQ(GetPixel(28, 143), 0);
  EXPECT_EQ(GetPixel(33, 143), 15);
  // The element left solid white behind, so the next light is filled.
  DrawMotorVesselElement(motor_vessel::kDeckhouseMiddle);
  EXPECT_EQ(GetPixel(40, 143), 15);
}

TEST_F(VesselElements, MotorVesselRedLightsOnTheOutline) {
  SetColor(15);
  DrawMotorVesselElement(motor_vessel::kHull);
  DrawMotorVesselElement(motor_vessel::kRedAllRoundAtBow);  // on the top of the bow post
  EXPECT_EQ(GetPixel(130, 130), 4);
  EXPECT_EQ(GetPixel(130, 121), 4);   // upper ray
  EXPECT_EQ(GetPixel(130, 150), 15);  // the post below stays white
  DrawMotorVesselElement(motor_vessel::kThreeRedAllRoundOnMast);
  for (int y : {75, 90, 105}) EXPECT_EQ(GetPixel(55, y), 4) << y;
  ExpectPen(15, kSolidFill, 15);
}

// The cyan water floods the panel around the raft but must stop at its outline and lights.
TEST_F(VesselElements, RaftStaysDarkGreyOnCyanWater) {
  inland::SetPanelViewPort(2);
  SetColor(15);
  using enum raft::Element;
  for (int element :
       {kRaft, kNearLeft, kNearRight, kMiddleLeft, kMiddleRight, kFarLeft, kFarRight, kWater})
    DrawRaftElement(element);
  struct Point {
    int x, y;
  };
  for (const Point& p : std::vector<Point>{{70, 140}, {100, 110}, {95, 150}, {30, 160}})
    EXPECT_EQ(GetPixel(p.x, p.y), 8) << p.x << "," << p.y;
  for (const Point& p : std::vector<Point>{{20, 10}, {0, 0}, {150, 200}, {5, 190}, {145, 50}})
    EXPECT_EQ(GetPixel(p.x, p.y), 3) << p.x << "," << p.y;
  for (const Point& p :
       std::vector<Point>{{22, 148}, {95, 166}, {58, 115}, {115, 129}, {92, 82}, {132, 90}})
    EXPECT_EQ(GetPixel(p.x, p.y), 15) << p.x << "," << p.y;
  EXPECT_EQ(GetPixel(62, 158), 8);  // kNearCentre is not part of this picture
  // Outside the panel (screen 160..310 x 40..240) the screen is untouched.
  EXPECT_EQ(LitPixels(0, 0, 159, 349), 0);
  EXPECT_EQ(LitPixels(311, 0, 639, 349), 0);
  EXPECT_EQ(LitPixels(160, 0, 310, 39), 0);
  EXPECT_EQ(LitPixels(160, 241, 310, 349), 0);
}

TEST_F(VesselElements, RaftLightLeavesTheWhitePen) {
  SetColor(7);
  DrawRaftElement(raft::kMiddleLeft);
  ExpectPen(15, kSolidFill, 15);
  DrawRaftElement(raft::kRaft);
  ExpectPen(15, kSolidFill, 8);
}

}  // namespace
