// Every text of the title screens fits across the screen, in every build and language: the
// wording of banner, title and credits is ours, and a long line would lose its end at x 640.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/scenario.h"
#include "tests/support/traced_text.h"

namespace {

struct TitleCase {
  const char* name;
  bool russianBuild;
  const char* script;  // ends on the title screen after the one to check
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleFit : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFit, EveryTitleTextEndsInsideTheScreen) {
  const TitleCase& c = GetParam();
  exam_test::ScenarioOptions options;
  options.dataSet = "colreg";
  const auto r = exam_test::RunScenario(
      c.russianBuild ? exam_test::ColregTestRuPath() : exam_test::ColregTestPath(), c.script,
      options);
  ASSERT_EQ(r.exitCode, 0) << r.standardError;
  int checked = 0;
  for (const auto& line : r.Lines("text 0 ")) {
    const auto text = exam_test::ParseTracedText(line);
    ASSERT_TRUE(text) << line;
    if (text->font == 0 && text->y != 325) continue;  // the stroked-font lines, the place line
    EXPECT_LE(exam_test::TextEndX(*text), 640) << line;
    ++checked;
  }
  EXPECT_GE(checked, 6) << "banner, title, credits and place line were drawn";
}

INSTANTIATE_TEST_SUITE_P(Builds, TitleFit,
                         ::testing::Values(TitleCase{"EnglishBuild", false, "Esc"},
                                           TitleCase{"RussianBuild", true, "Esc"},
                                           TitleCase{"RussianBuildInEnglish", true,
                                                     "Right Right Enter e Enter Space Enter Esc"},
                                           TitleCase{"EnglishBuildInRussian", false,
                                                     "Right Right Enter r Enter Space Enter Esc"}),
                         [](const ::testing::TestParamInfo<TitleCase>& param) {
                           return param.param.name;
                         });

}  // namespace
