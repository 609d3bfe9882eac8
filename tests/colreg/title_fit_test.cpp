// Every text of the title screens fits across the screen, in every build and language: the
// wording of banner, title and credits is ours, and a long line would lose its end at x 640.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "tests/support/scenario.h"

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
    std::istringstream in(line);
    std::string word;
    int page = 0, x = 0, y = 0, font = 0, color = 0;
    in >> word >> page >> x >> y >> font >> color;
    if (font == 0 && y != 325) continue;  // only the stroked-font lines and the place line
    const std::string text = line.substr(static_cast<size_t>(in.tellg()) + 1);
    platform::SetTextStyle(font, platform::kHorizDir, 0);
    EXPECT_LE(x + platform::TextWidth(platform::Utf8ToCp866(text)), 640) << line;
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
