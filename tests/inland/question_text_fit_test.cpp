// Every text of the built-in questions 9 to 19, in all ten variants, is readable whole: it ends
// inside the frame of the question panel, which the picture panels and the answer box share
// (screen x 630).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tests/support/traced_text.h"

namespace {

constexpr int kPanelFrameX = 630;

// VARIANTS with the settings key 7, the time limit kept, the fixed variant, questions 9 to 19;
// then TEST and the first option of each question, and the result screen left with "4".
std::string TicketOfBuiltInQuestions(int variant) {
  std::string keys = "Right Right Enter 7 Enter Enter";
  for (int i = 1; i < variant; ++i) keys += " Space";
  keys += " Enter";
  for (int i = 1; i < 9; ++i) keys += " Space";
  keys += " Enter Enter Enter";
  for (int q = 9; q <= 19; ++q) keys += " Enter";
  return keys + " 4 Esc\n";
}

TEST(QuestionTextFit, EveryTextOfQuestionsNineToNineteenEndsInsideThePanelFrame) {
  for (int variant = 1; variant <= 10; ++variant) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    exam_test::ScenarioOptions options;
    options.dataSet = "inland";
    const auto r = exam_test::RunScenario(exam_test::InlandExamPath(),
                                          TicketOfBuiltInQuestions(variant), options);
    ASSERT_EQ(r.exitCode, 0) << r.standardError;
    // From the run's help bar on: the title screen is not part of the run.
    const int run = r.FindPrefix("text 0 50 291 0 15 Enter");
    ASSERT_GE(run, 0);
    const auto fit = exam_test::TextsEndingPast(r.trace, run, kPanelFrameX);
    EXPECT_EQ(fit.outside, std::vector<std::string>{});
    EXPECT_GT(fit.checked, 11 * 4) << "eleven questions with their lines";
  }
}

}  // namespace
