// Headless runs of inland_exam: the TEST run, its scoring screens, the clock and the review.
// The variant files are replaced by fixtures whose first line names question and variant
// ("Q5 V3"), so the trace shows which ticket was asked; questions 9..19 are the built-in ones
// and are answered from the sample key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inland/shell/shell.h"
#include "inland/state/state.h"
#include "platform/crt.h"
#include "tests/support/scenario.h"
#include "tests/support/system.h"

namespace {

namespace fs = std::filesystem;
using exam_test::RunScenario;
using exam_test::ScenarioOptions;
using exam_test::ScenarioResult;

// Two options per fixture question; the right one alternates so that "1" is not always right.
int FixtureAnswer(int q, int v) { return 1 + (q + v) % 2; }

struct Fixture {
  fs::path dir;
  char key[20][11] = {};  // the key the program reads, [question][variant]
};

Fixture MakeFixture() {
  Fixture f;
  f.dir = exam_test::MakeWorkDir("inland");
  for (int v = 1; v <= 10; ++v) {
    std::ofstream out(f.dir / "VP" / ("VVP-" + std::to_string(v)), std::ios::binary);
    out << "Fixture variant " << v << "\r\n";
    for (int q = 1; q <= 8; ++q)
      out << "$\r\nQ" << q << " V" << v << "\r\n\r\n\r\n\r\n       1 first\r\n\r\n"
          << "       2 second\r\n\r\n";
    out << "$\r\n";
  }
  // Questions 9..19 keep the sample key, 1..8 get the fixture's.
  std::ifstream in(f.dir / "VP" / "answers", std::ios::binary);
  std::string digits;
  for (char c; in.get(c);)
    if (c >= '0' && c <= '9') digits += c;
  in.close();
  for (int q = 1; q <= 19; ++q)
    for (int v = 1; v <= 10; ++v) {
      const size_t i = (q - 1) * 10 + (v - 1);
      f.key[q][v] = q <= 8 ? static_cast<char>('0' + FixtureAnswer(q, v))
                           : (i < digits.size() ? digits[i] : '?');
    }
  std::ofstream out(f.dir / "VP" / "answers", std::ios::binary);
  for (int q = 1; q <= 19; ++q) {
    for (int v = 1; v <= 10; ++v) out << f.key[q][v];
    out << "\r\n";
  }
  return f;
}

// Menu -> VARIANTS -> password, time limit kept, fixed variant `variant`, range first..last.
std::string FixedVariantKeys(int variant, int first = 1, int last = 19) {
  std::string s = "Right Right Enter 7 Enter Enter";
  for (int i = 1; i < variant; ++i) s += " Space";
  s += " Enter";
  for (int i = 1; i < first; ++i) s += " Space";
  s += " Enter";
  for (int i = 0; i < (last == 19 ? 0 : last); ++i) s += " Space";  // 19 wraps to 1 first
  s += " Enter\n";
  return s;
}

// Keys that choose option k of a question: k - 1 steps, then Enter.
std::string Choose(int k) {
  std::string s;
  for (int i = 1; i < k; ++i) s += "Space ";
  return s + "Enter\n";
}

std::string TicketKeys(const Fixture& f, int variant, int wrongQuestion = 0) {
  std::string s = "Enter\n";  // TEST
  for (int q = 1; q <= 19; ++q) {
    const int right = f.key[q][variant] - '0';
    s += Choose(q == wrongQuestion ? right + 1 : right);
  }
  return s;
}

// The variants in which question q was shown (text questions only), in order.
std::vector<int> ShownVariants(const ScenarioResult& r, int q) {
  std::vector<int> out;
  const std::string prefix = "text 0 20 10 0 5 Q" + std::to_string(q) + " V";
  for (const auto& line : r.Lines(prefix)) out.push_back(std::stoi(line.substr(prefix.size())));
  return out;
}

// x of the stars on the list screen.
std::vector<int> StarColumns(const ScenarioResult& r) {
  std::vector<int> xs;
  for (const auto& line : r.trace) {
    std::istringstream in(line);
    std::string kind, page, x, y, font, color, text;
    in >> kind >> page >> x >> y >> font >> color >> text;
    if (kind == "text" && y == "80" && text == "*") xs.push_back(std::stoi(x));
  }
  return xs;
}

int StarX(int q) { return 10 + 24 * (q - 1); }

ScenarioResult RunWith(const Fixture& f, const std::string& keys, const std::string& clock = "") {
  ScenarioOptions options;
  options.clock = clock;
  return RunScenario(exam_test::InlandExamPath(), keys, options, f.dir);
}

const char kPassed[] = "text 0 10 50 0 5 ЭКЗАМЕН СДАН !";
const char kWrongList[] = "text 0 10 50 0 5 ВЫ ОТВЕТИЛИ НЕПРАВИЛЬНО НА СЛЕДУЮЩИЕ ВОПРОСЫ (*):";

TEST(ExamScenario, TicketAnsweredRightIsPassedAndOnlyFourLeaves) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, FixedVariantKeys(3) + TicketKeys(f, 3) + "1 Enter Space Esc 3 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  const int passed = r.Find(kPassed);
  ASSERT_GE(passed, 0);
  EXPECT_FALSE(r.Has(kWrongList));
  for (int q = 1; q <= 8; ++q) EXPECT_EQ(ShownVariants(r, q), std::vector<int>{3}) << q;
  // Five keys are ignored; the title screen comes back only after the "4".
  const int four = r.Find("key 52", passed);
  ASSERT_GE(four, 0);
  for (const char* ignored : {"key 49", "key 13", "key 32", "key 27", "key 51"})
    EXPECT_GE(r.Find(ignored, passed), 0) << ignored;
  EXPECT_EQ(r.FindPrefix("cleardevice", passed), r.FindPrefix("cleardevice", four));
}

TEST(ExamScenario, OneWrongAnswerGivesOneStarUnderItsNumber) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, FixedVariantKeys(6) + TicketKeys(f, 6, 5) + "4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_TRUE(r.Has(kWrongList));
  EXPECT_TRUE(r.Has("text 0 10 70 0 5 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19"));
  EXPECT_EQ(StarColumns(r), std::vector<int>{StarX(5)});
}

TEST(ExamScenario, EscOnQuestionOneEndsTheRunAndMarksTheRest) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, "Enter Esc 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(r.Lines("text 0 20 10 0 5 Q").size(), 1u);  // only question 1 was shown
  // Question 1 keeps its first option, right or wrong; 2..19 hold "?".
  auto stars = StarColumns(r);
  if (!stars.empty() && stars.front() == StarX(1)) stars.erase(stars.begin());
  std::vector<int> expected;
  for (int q = 2; q <= 19; ++q) expected.push_back(StarX(q));
  EXPECT_EQ(stars, expected);
}

TEST(ExamScenario, ArrowMovesTheHighlightOneOption) {
  // Option 2 of a two-option question is reached by one arrow, not passed over.
  const Fixture f = MakeFixture();
  const int right = f.key[1][3] - '0';
  const auto r = RunWith(f, FixedVariantKeys(3, 1, 1) + "Enter " +
                                (right == 2 ? "Right" : "Right Right") + " Enter 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_TRUE(r.Has(kPassed));
}

// Stepping the highlight round every option and back to the first leaves the picture as it
// came up: the box's outline runs through the "f" of "       1 first", and the frames of a
// choice of pictures stand on the panels' water.
TEST(ExamScenario, TheHighlightGoneRoundLeavesThePictureAsItCameUp) {
  struct Case {
    const char* what;
    int question, variant, options;
  };
  const Case cases[] = {{"a text question's box", 1, 3, 2},
                        {"the frames of four buoys on water", 18, 6, 4}};
  const Fixture f = MakeFixture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string steps;
    for (int i = 0; i < c.options; ++i) steps += "Space ";
    const auto r = RunWith(f, FixedVariantKeys(c.variant, c.question, c.question) +
                                  "Enter snap:shown " + steps + "snap:round Esc 4 Esc\n");
    ASSERT_EQ(r.exitCode, 0) << r.standardError;
    // The question panel: rows 0 to 241.
    EXPECT_EQ(exam_test::DifferingPixels(r.snapDir / "shown.png", r.snapDir / "round.png", 0, 0,
                                         639, 241),
              0);
  }
}

TEST(ExamScenario, TimeLineShowsTheLimit) {
  const Fixture f = MakeFixture();
  auto r = RunWith(f, "Enter Esc 4 Esc\n");
  EXPECT_TRUE(r.Has("text 0 150 250 0 15 1"));
  EXPECT_TRUE(r.Has("text 0 160 250 0 15 5"));
  EXPECT_TRUE(r.Has("text 0 560 250 0 15 0"));
  // Six steps from 15: 1, 2, ... 6; then "ДА " for random tickets.
  r = RunWith(f,
              "Right Right Enter 7 Space Space Space Space Space Space Enter Space Enter "
              "Enter Esc 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_FALSE(r.HasPrefix("text 0 150 250 "));
  EXPECT_TRUE(r.Has("text 0 160 250 0 15 6"));
}

TEST(ExamScenario, MinuteCountReachesTen) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, "Enter wait:605 Esc 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  std::vector<std::string> digits;
  for (const auto& line : r.Lines("text 0 560 250 0 15 ")) digits.push_back(line.substr(20));
  EXPECT_EQ(digits,
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
  const int ten = r.Find("text 0 550 250 0 15 1");
  ASSERT_GE(ten, 0);
  EXPECT_EQ(r.Count("text 0 550 250 0 15 1"), 1);
  EXPECT_GT(r.Find("text 0 560 250 0 15 0", ten), ten);
  EXPECT_EQ(r.Count("sound 220"), 0);
}

TEST(ExamScenario, MinuteIsCountedOnceWhenItsSecondSpansTwoWaits) {
  // The run reads the clock at 10:00:01, so the minute falls at 10:01:00. The first key comes
  // 0.2 s into that second, and the wait after it polls on for 0.5 s within the same second.
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, "Enter wait:59.2 Space wait:0.5 Space +Esc 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  std::vector<std::string> digits;
  for (const auto& line : r.Lines("text 0 560 250 0 15 ")) digits.push_back(line.substr(20));
  EXPECT_EQ(digits, (std::vector<std::string>{"0", "1"}));
}

TEST(ExamScenario, OneMinuteRunTimesOutAfter58To59Seconds) {
  const Fixture f = MakeFixture();
  // Limit 1 minute, random tickets; then TEST and one key after `wait` seconds.
  const std::string setup = "Right Right Enter 7 Space Enter Space Enter\nEnter ";
  const struct {
    const char* clock;  // the run starts at a whole second plus these hundredths
    const char* wait;
    bool timedOutBefore;
  } cases[] = {
      {"10:00:00.00", "58.9", false},
      {"10:00:00.00", "59.1", true},
      {"10:00:00.99", "57.9", false},
      {"10:00:00.99", "58.2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " key after " + c.wait + " s");
    // Esc typed at once after x: without a time-out before x the run ends right there.
    const auto r = RunWith(f, setup + "wait:" + c.wait + " x +Esc 4 Esc\n", c.clock);
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    const int message = r.Find("text 0 5 270 0 15 ВАШЕ ВРЕМЯ ОКОНЧИЛОСЬ !!!  ");
    if (!c.timedOutBefore) {
      EXPECT_EQ(message, -1);
      EXPECT_EQ(r.Count("sound 220"), 0);
      continue;
    }
    ASSERT_GE(message, 0);
    EXPECT_EQ(r.Count("sound 220"), 5);
    EXPECT_LT(r.Find("sound 220"), message);
    EXPECT_TRUE(r.Has("text 0 50 305 0 15 НАЖМИТЕ ПРОБЕЛ."));
    // The key after the message is taken by it and does nothing else: the list follows.
    const int consumed = r.FindPrefix("key ", message);
    EXPECT_EQ(r.trace[consumed], "key 120");
    EXPECT_GT(r.Find(kWrongList, consumed), consumed);
    EXPECT_EQ(r.FindPrefix("key ", consumed + 1), r.Find("key 27", consumed));
    EXPECT_EQ(r.Lines("text 0 20 10 0 5 Q").size(), 1u);
  }
}

TEST(ExamScenario, TimeOutKeepsTheHighlightedOptionOfTheQuestion) {
  const Fixture f = MakeFixture();
  // Limit 1 minute, fixed variant 2, only question 5: one step selects option 2.
  const std::string keys =
      "Right Right Enter 7 Space Enter Enter Space Enter Space Space Space Space Enter Space "
      "Space Space Space Space Enter\n"
      "Enter wait:30 Space wait:40 x 4 Esc\n";
  const auto r = RunWith(f, keys);
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ShownVariants(r, 5), std::vector<int>{2});
  EXPECT_EQ(r.Count("sound 220"), 5);
  // Fixture answer of question 5, variant 2 is 2: the highlighted option scores right.
  ASSERT_EQ(FixtureAnswer(5, 2), 2);
  EXPECT_TRUE(r.Has(kPassed));
}

TEST(ExamScenario, TicketColumnsAdvanceAndTheTenthTestReshuffles) {
  // The program's ticket table, rebuilt here from the same seed: identity, then one shuffle at
  // start-up and one when the columns are used up.
  exam_test::SetEnv("EXAM_SEED", "1");
  platform::Randomize();
  inland::ResetState();
  for (int q = 1; q <= 19; ++q)
    for (int c = 1; c <= 10; ++c) inland::TicketTable[q][c] = static_cast<uint8_t>(c);
  inland::ShuffleTickets();
  uint8_t first[20][11];
  std::memcpy(first, inland::TicketTable, sizeof first);
  inland::ShuffleTickets();

  const Fixture f = MakeFixture();
  std::string keys;
  for (int test = 1; test <= 11; ++test) keys += "Enter Esc 4\n";
  const auto r = RunWith(f, keys + "Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  std::vector<int> expected;
  for (int c = 2; c <= 10; ++c) expected.push_back(first[1][c]);
  expected.push_back(inland::TicketTable[1][1]);
  expected.push_back(inland::TicketTable[1][2]);
  EXPECT_EQ(ShownVariants(r, 1), expected);
}

TEST(ExamScenario, FixedVariantRangeAndTheTestAfterIt) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, FixedVariantKeys(3, 4, 6) + "Enter Enter Enter Enter 4\n" +
                                "Enter Enter Enter Enter 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  for (int q : {1, 2, 3, 7, 8}) EXPECT_TRUE(ShownVariants(r, q).empty()) << q;
  for (int q : {4, 5, 6}) EXPECT_EQ(ShownVariants(r, q), (std::vector<int>{3, 4})) << q;
  for (int x : StarColumns(r)) EXPECT_TRUE(x >= StarX(4) && x <= StarX(6)) << x;
}

// --- CONTROL ---

std::vector<std::string> ReviewLines(const ScenarioResult& r) {
  std::vector<std::string> out;
  for (const auto& line : r.trace)
    for (const std::string prefix : {"text 0 53 250 0 15 ", "text 0 353 250 0 15 "})
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

TEST(ReviewScenario, BeforeAnyTestEveryQuestionIsReviewedUnanswered) {
  const Fixture f = MakeFixture();
  std::string keys = "Right Enter";
  for (int q = 1; q <= 19; ++q) keys += " Space";
  const auto r = RunWith(f, keys + " Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(r.Count("text 0 53 250 0 15 ВАШ ОТВЕТ - ?"), 19);
  EXPECT_EQ(r.Lines("text 0 353 250 0 15 ПРАВИЛЬНО - ").size(), 19u);
  EXPECT_TRUE(r.Has("text 0 50 305 0 15 НАЖМИТЕ ПРОБЕЛ."));
  EXPECT_EQ(r.Count("sound 220"), 0);
}

TEST(ReviewScenario, FixedVariantOneReviewsColumnOneWithItsKey) {
  const Fixture f = MakeFixture();
  std::string keys = FixedVariantKeys(1) + "Right Enter";
  for (int q = 1; q <= 19; ++q) keys += " Space";
  const auto r = RunWith(f, keys + " Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  for (int q = 1; q <= 8; ++q) EXPECT_EQ(ShownVariants(r, q), std::vector<int>{1}) << q;
  std::vector<std::string> expected;
  for (int q = 1; q <= 19; ++q) {
    expected.push_back("ВАШ ОТВЕТ - ?");
    expected.push_back(std::string("ПРАВИЛЬНО - ") + f.key[q][1]);
  }
  EXPECT_EQ(ReviewLines(r), expected);
}

TEST(ReviewScenario, AfterAPassedTestShowsNothing) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, FixedVariantKeys(4) + TicketKeys(f, 4) + "4 Right Enter Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_TRUE(r.Has(kPassed));
  EXPECT_TRUE(ReviewLines(r).empty());
}

TEST(ReviewScenario, TwiceInARowShowsTheSameWrongQuestions) {
  const Fixture f = MakeFixture();
  const int right = f.key[5][7] - '0';
  const int given = right % 2 + 1;
  const std::string control = "Right Enter Space\n";
  const auto r =
      RunWith(f, FixedVariantKeys(7) + TicketKeys(f, 7, 5) + "4\n" + control + control + "Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  const std::vector<std::string> pair = {"ВАШ ОТВЕТ - " + std::to_string(given),
                                         "ПРАВИЛЬНО - " + std::to_string(right)};
  std::vector<std::string> expected = pair;
  expected.insert(expected.end(), pair.begin(), pair.end());
  EXPECT_EQ(ReviewLines(r), expected);
  EXPECT_EQ(ShownVariants(r, 5), (std::vector<int>{7, 7, 7}));
}

TEST(ReviewScenario, AKeyEntryTheFileNeverFilledShowsAsABlank) {
  // A key of 185 digits leaves question 19 unfilled from variant 6 on (code 0); CONTROL after a
  // fixed variant 7 reviews column 6. The band shows the blank that code looks like, and no
  // control character reaches the trace.
  const Fixture f = MakeFixture();
  std::string digits;
  for (int q = 1; q <= 19; ++q)
    for (int v = 1; v <= 10; ++v) digits += f.key[q][v];
  std::ofstream(f.dir / "VP" / "answers", std::ios::binary) << digits.substr(0, 185);
  const auto r = RunWith(f, FixedVariantKeys(7, 19, 19) + "Right Enter Esc Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ReviewLines(r), (std::vector<std::string>{"ВАШ ОТВЕТ - ?", "ПРАВИЛЬНО -  "}));
  for (const auto& line : r.trace) EXPECT_EQ(line.find('\0'), std::string::npos) << line;
}

TEST(ReviewScenario, QuestionFourteenFlashesWhileTheReviewWaits) {
  // Fixed variant 5 leaves column 4 for a CONTROL before the next TEST: question 14 in its
  // variant 4, whose three yellow lights are lit in the first polls of the wait.
  const Fixture f = MakeFixture();
  const auto r =
      RunWith(f, FixedVariantKeys(5, 14, 14) + "Right Enter snap:lit wait:0.01 Space Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  ASSERT_EQ(ReviewLines(r).size(), 2u);
  int w = 0, h = 0;
  const auto px = exam_test::ReadSnapshot(r.snapDir / "lit.png", w, h);
  ASSERT_EQ(w, 640);
  for (int x : {75, 235, 395}) EXPECT_EQ(px[110 * 640 + x], 14) << "x " << x;
}

TEST(ReviewScenario, EscOnTheFirstReviewedQuestionReturnsToTheMenu) {
  const Fixture f = MakeFixture();
  const auto r = RunWith(f, "Right Enter Esc Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ReviewLines(r).size(), 2u);
}

}  // namespace
