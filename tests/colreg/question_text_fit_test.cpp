// Every text of a ticket, in all ten variants and both languages, is readable whole: it ends
// inside the frame of the question area (screen x 638), and so inside the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/colreg/colreg_key_scripts.h"
#include "tests/support/scenario.h"
#include "tests/support/traced_text.h"

namespace {

constexpr int kQuestionFrameX = 638;

TEST(QuestionTextFit, EveryTextOfATicketEndsInsideTheQuestionFrame) {
  for (const char* language : {"e", "r"}) {
    for (int variant = 1; variant <= 10; ++variant) {
      SCOPED_TRACE(std::string(language) + " variant " + std::to_string(variant));
      std::string keys = colreg_scripts::Settings(language, 30, variant) + "Enter ";
      keys += colreg_scripts::Repeat("Right Enter", 14) + "4 Esc\n";
      exam_test::ScenarioOptions options;
      options.dataSet = "colreg";
      const auto r = exam_test::RunScenario(exam_test::ColregTestPath(), keys, options);
      ASSERT_EQ(r.exitCode, 0) << r.standardError;
      // From the run's help bar on ("KEYS:" or "КНОПКИ:"): the title screen is not part of it.
      const int run = r.FindPrefix("text 0 50 328 0 15 ");
      ASSERT_GE(run, 0);
      const auto fit = exam_test::TextsEndingPast(r.trace, run, kQuestionFrameX);
      EXPECT_EQ(fit.outside, std::vector<std::string>{});
      EXPECT_GT(fit.checked, 14 * 3) << "fourteen questions with their lines";
    }
  }
}

}  // namespace
