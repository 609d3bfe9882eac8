// Question 14 in a real run: the key wait flashes the lights of variants 4 and 9 at (75, 70) of
// their panels, and no other variant flashes. Keys are scripted 10 ms apart so that the snapshot
// is taken inside the lit part of the 120-poll rhythm (polls 1 to 19).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

// VARIANTS from the menu, the password, the time limit and fixed tickets kept, then the
// variant and the question range 14..14, TEST, and a snapshot 10 ms into question 14's wait.
std::string FlashScript(int variant) {
  std::string keys = "Right Right Enter x Enter Enter";
  for (int i = 1; i < variant; ++i) keys += " Space";
  keys += " Enter";
  for (int i = 1; i < 14; ++i) keys += " Space";  // first question from 1 to 14
  keys += " Enter";
  for (int i = 0; i < 14; ++i) keys += " Space";  // last question from 19, wrapping, to 14
  keys += " Enter Enter snap:lit wait:0.01 Space";
  return keys;
}

struct FlashCase {
  int variant;
  int color;                 // 0: nothing flashes
  std::vector<int> flashX;   // screen x of the flashing lights at y 110
  std::vector<int> steadyX;  // screen x of panels whose (75, 70) stays dark
};

void PrintTo(const FlashCase& c, std::ostream* os) { *os << "variant " << c.variant; }

class FlashingLights : public ::testing::TestWithParam<FlashCase> {};

TEST_P(FlashingLights, FlashWhereTheVariantSays) {
  const FlashCase& c = GetParam();
  exam_test::ScenarioOptions options;
  options.dataSet = "inland";
  options.env.push_back({"INLAND_EXAM_SETTINGS_KEY", "x"});
  const exam_test::ScenarioResult r =
      exam_test::RunScenario(exam_test::InlandExamPath(), FlashScript(c.variant), options);
  ASSERT_TRUE(r.HasPrefix("text 0 340 306 0 15 - круговой и")) << r.standardError;
  int width = 0, height = 0;
  const std::vector<int> pixels = exam_test::ReadSnapshot(r.snapDir / "lit.png", width, height);
  ASSERT_EQ(width, 640);
  auto at = [&](int x, int y) { return pixels[y * width + x]; };
  for (int x : c.flashX) {
    EXPECT_EQ(at(x, 110), c.color) << "x " << x;
    EXPECT_EQ(at(x - 10, 110), c.color) << "ray at x " << x;
  }
  for (int x : c.steadyX) EXPECT_EQ(at(x, 110), 0) << "x " << x;
}

// Darkened, a flashing light paints its rays black too; the white light 10 pixels below it
// (panel (75, 80), screen y 120) must not keep a black stroke from the lower ray.
TEST(FlashingLightsDarkened, LeaveNoStrokeThroughTheWhiteLightBelow) {
  struct Case {
    int variant;
    std::vector<int> whiteBelowX;  // screen x of the panels with a white light under the flash
  };
  for (const Case& c : {Case{4, {75, 235}}, Case{9, {555}}}) {
    SCOPED_TRACE("variant " + std::to_string(c.variant));
    exam_test::ScenarioOptions options;
    options.dataSet = "inland";
    options.env.push_back({"INLAND_EXAM_SETTINGS_KEY", "x"});
    // 60 polls into the wait: past the darkening on poll 20, before the next lighting.
    std::string keys = FlashScript(c.variant);
    keys = keys.substr(0, keys.find("snap:lit")) + "snap:dark wait:0.06 Space";
    const exam_test::ScenarioResult r =
        exam_test::RunScenario(exam_test::InlandExamPath(), keys, options);
    int width = 0, height = 0;
    const std::vector<int> pixels = exam_test::ReadSnapshot(r.snapDir / "dark.png", width, height);
    ASSERT_EQ(width, 640) << r.standardError;
    auto at = [&](int x, int y) { return pixels[y * width + x]; };
    for (int x : c.whiteBelowX) {
      EXPECT_EQ(at(x, 110), 0) << "the flashing light is dark at x " << x;
      for (int y = 116; y <= 124; ++y) EXPECT_EQ(at(x, y), 15) << "x " << x << ", y " << y;
    }
  }
}

TEST(LightLegendScenario, InTheReviewItKeepsClearOfTheEscHint) {
  // CONTROL before any TEST with the range 14..14: the review's bar says "Esc  - выход в меню."
  // at (350, 305); the legend goes to the bar's first row there, in the run to its second.
  exam_test::ScenarioOptions options;
  options.dataSet = "inland";
  options.env.push_back({"INLAND_EXAM_SETTINGS_KEY", "x"});
  std::string keys = FlashScript(1);
  keys = keys.substr(0, keys.find(" Enter snap:lit")) + " Right Enter snap:review Esc";
  keys += " Enter Esc 4 Esc";
  const exam_test::ScenarioResult r =
      exam_test::RunScenario(exam_test::InlandExamPath(), keys, options);
  ASSERT_EQ(r.exitCode, 0) << r.standardError;
  const int review = r.Find("text 0 350 305 0 15 Esc  - выход в меню.");
  ASSERT_GE(review, 0);
  const int legend = r.FindPrefix("text 0 340 291 0 15 - круговой и", review);
  EXPECT_GT(legend, review);
  const int test = r.FindPrefix("text 0 340 306 0 15 - круговой и", review);
  EXPECT_GT(test, legend) << "the TEST after it writes the legend in the second row";
  int width = 0, height = 0;
  const std::vector<int> pixels = exam_test::ReadSnapshot(r.snapDir / "review.png", width, height);
  ASSERT_EQ(width, 640);
  EXPECT_EQ(pixels[294 * width + 310], 14) << "the all-round symbol in the first row";
}

INSTANTIATE_TEST_SUITE_P(Question14, FlashingLights,
                         ::testing::Values(FlashCase{4, 14, {75, 235, 395}, {555}},
                                           FlashCase{9, 9, {235, 555}, {}},
                                           FlashCase{2, 0, {}, {75, 235, 395, 555}},
                                           FlashCase{5, 0, {}, {75, 235, 395, 555}}),
                         [](const ::testing::TestParamInfo<FlashCase>& param) {
                           return "variant" + std::to_string(param.param.variant);
                         });

}  // namespace
