// The golden runs of practice: the title with the candidate's progress, every question judged
// (right for the odd ones, wrong for the even ones) in every layout, an encounter played after
// its answer, the result screens and the offer to go again, the second round, the reset in the
// settings, in inland_exam and in both languages of colreg_test.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/colreg/colreg_key_scripts.h"
#include "tests/golden/golden_runs.h"
#include "tests/golden/run_keys.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_file.h"

namespace golden {

namespace {

namespace fs = std::filesystem;
using colreg_scripts::Repeat;

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// inland_exam's practice ticket asks variant 1 throughout.
int InlandTicketVariant(int) { return 1; }

// Counts the judgements of a run: the verdict of each starts the band's first line, in green or
// red.
std::function<std::string(const std::vector<std::string>&)> Judged(const std::string& verdictAt,
                                                                   int times) {
  return [verdictAt, times](const std::vector<std::string>& trace) -> std::string {
    int n = 0;
    for (const std::string& line : trace)
      n += line.rfind(verdictAt + "10 ", 0) == 0 || line.rfind(verdictAt + "12 ", 0) == 0;
    if (n == times) return "";
    return std::to_string(n) + " judgements, expected " + std::to_string(times);
  };
}

GoldenRun InlandPractice() {
  const auto key = SampleKey(exam_test::DataDir() / "inland" / "VP" / "answers", 19);
  // The range as it is, fixed variants (the boxes choose them anyway), no reset.
  std::string keys = "snap:title Enter\n";
  for (int q = 1; q <= 19; ++q) {
    const char right = key[q][1];
    const int option = q % 2 == 1 ? right - '0' : (right == '1' ? 2 : 1);
    keys += Repeat("Space", option - 1) + "Enter snap:judged_q" + TwoDigits(q) + " Space\n";
  }
  keys += "snap:wrong_list 4 snap:again Enter\n";
  keys += "snap:again_q02 Enter snap:again_judged_q02 Esc\n";  // left at the second round
  keys += "4 snap:title_after Right Right Enter 7 Enter Enter Enter Enter Enter\n";
  keys += "snap:settings_reset Space snap:settings_reset_yes Enter snap:reset_done Space\n";
  keys += "snap:title_after_reset Esc\n";
  GoldenRun run;
  run.name = "inland_practice";
  run.program = exam_test::InlandExamPath();
  run.dataSet = "inland";
  run.arguments = {"--practice"};
  run.keys = keys;
  run.prepare = [](const fs::path& dir) {
    exam_test::WriteFile(dir / "practice/progress.csv", PracticeProgress(19, InlandTicketVariant));
  };
  run.check = Judged("text 0 8 246 0 ", 19 + 1);
  return run;
}

GoldenRun ColregPractice(const std::string& program, const char* tag, const char* languageKey) {
  const auto key = SampleKey(exam_test::DataDir() / "colreg" / "MP" / "answers1.pas", 14);
  // Fixed order, the range as it is, no reset.
  std::string keys = "snap:title " + colreg_scripts::Settings(languageKey, 30, 1) + "Enter\n";
  keys += "snap:title_fixed Enter\n";
  for (int q = 1; q <= 14; ++q) {
    const char right = key[q][PracticeTicketVariant(q)];
    const int option = q % 2 == 1 ? right - '0' : (right == '1' ? 2 : 1);
    keys += option == 1 ? "Right Left " : Repeat("Right", option - 1);
    keys += "Enter ";
    // The encounters play after the answer: a second in, one key stops them, the next goes on.
    if (q >= 11 && q <= 13) keys += "snap:judged_q" + TwoDigits(q) + "_stopped x ";
    keys += "snap:judged_q" + TwoDigits(q) + " Space\n";
  }
  keys += "snap:wrong_strip 4 snap:again Esc\n";
  keys += "snap:title_after Esc\n";
  GoldenRun run;
  run.name = std::string("colreg_") + tag + "_practice";
  run.program = program;
  run.dataSet = "colreg";
  run.arguments = {"--practice"};
  run.keys = keys;
  run.prepare = [](const fs::path& dir) {
    exam_test::WriteFile(dir / "practice/progress.csv",
                         PracticeProgress(14, PracticeTicketVariant));
  };
  run.check = Judged("text 0 8 285 0 ", 14);
  return run;
}

}  // namespace

int PracticeTicketVariant(int question) { return question == 13 ? 3 : 1; }

std::string PracticeProgress(int questions, int (*ticketVariant)(int)) {
  std::string text = "\xEF\xBB\xBFquestion;variant;box;right;wrong;last_seen\r\n";
  for (int q = 1; q <= questions; ++q) {
    for (int v = 1; v <= 10; ++v) {
      const char* box = v == ticketVariant(q) ? "new;0;0"
                        : v == 9              ? "wrong;1;1"
                        : v == 10             ? "right_once;1;0"
                                              : "learned;2;0";
      text += std::to_string(q) + ";" + std::to_string(v) + ";" + box + ";2026-11-30 09:00:00\r\n";
    }
  }
  return text;
}

std::vector<GoldenRun> PracticeRuns() {
  return {InlandPractice(), ColregPractice(exam_test::ColregTestPath(), "en", "e"),
          ColregPractice(exam_test::ColregTestRuPath(), "ru", "r")};
}

}  // namespace golden
