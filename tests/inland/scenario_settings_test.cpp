// Headless runs of inland_exam's settings screen: the password, the time limit, random or
// fixed tickets and the question range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
using exam_test::RunScenario;
using exam_test::ScenarioOptions;
using exam_test::ScenarioResult;

// Variant files whose question lines name question and variant ("Q5 V3").
fs::path FixtureDir() {
  fs::path dir = exam_test::MakeWorkDir("inland");
  for (int v = 1; v <= 10; ++v) {
    std::ofstream out(dir / "VP" / ("VVP-" + std::to_string(v)), std::ios::binary);
    for (int q = 1; q <= 8; ++q)
      out << "$\r\nQ" << q << " V" << v << "\r\n\r\n\r\n\r\n       1 a\r\n\r\n       2 b\r\n";
    out << "$\r\n";
  }
  return dir;
}

ScenarioResult RunKeys(const std::string& keys, const std::string& settingsKey = "",
                       fs::path dir = {}) {
  ScenarioOptions options;
  options.dataSet = "inland";
  if (!settingsKey.empty()) options.env.push_back({"INLAND_EXAM_SETTINGS_KEY", settingsKey});
  return RunScenario(exam_test::InlandExamPath(), keys, options, std::move(dir));
}

std::string Steps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " Space";
  return s + " Enter";
}

// The values written at column 22 of a row, in order.
std::vector<std::string> ValuesOnRow(const ScenarioResult& r, int row) {
  std::vector<std::string> out;
  const std::string prefix = "console " + std::to_string(row) + " 22 15 ";
  for (const auto& line : r.Lines(prefix)) out.push_back(line.substr(prefix.size()));
  return out;
}

std::vector<int> ShownVariants(const ScenarioResult& r, int q) {
  std::vector<int> out;
  const std::string prefix = "text 0 20 10 0 5 Q" + std::to_string(q) + " V";
  for (const auto& line : r.Lines(prefix)) out.push_back(std::stoi(line.substr(prefix.size())));
  return out;
}

const char kHint[] = "console 10 1 3  ПОДСКАЗКА:         Ввод - Enter              Выбор - пробел";
const char kOpen[] = "Right Right Enter ";

TEST(SettingsScenario, PasswordKeyComesFromTheEnvironment) {
  const struct {
    const char* env;  // INLAND_EXAM_SETTINGS_KEY, empty: not set
    const char* key;
    bool opens;
  } cases[] = {
      {"", "7", true},
      {"", "8", false},
      {"", "Esc", false},
      {"ж", "#166", true},
      {"ж", "7", false},
      {"Q", "Q", true},
      {"Q", "q", false},
      {"ab", "7", true},
      // A Latin letter is also its key in the Russian layout, in the same case: "Й", not "й".
      {"Q", "#137", true},
      {"Q", "#169", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " / " + c.key);
    const auto r = RunKeys(
        std::string(kOpen) + c.key + (c.opens ? " Enter Space Enter" : "") + " Esc\n", c.env);
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    EXPECT_EQ(r.Has(kHint), c.opens);
    // The password key is never shown: not in the trace, not on the screen.
    const int prompt = r.Find("console 20 1 3 ПАРОЛЬ: ");
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(r.trace[prompt + 1], "key *");
    EXPECT_FALSE(r.HasPrefix("console 20 9"));
    if (std::string(c.env) == "ab") {
      EXPECT_NE(r.standardError.find("INLAND_EXAM_SETTINGS_KEY"), std::string::npos);
    }
  }
}

TEST(SettingsScenario, WrongKeyChangesNothing) {
  const fs::path dir = FixtureDir();
  const auto plain = RunKeys("Enter Esc 4 Esc\n", "", dir);
  const auto wrong = RunKeys(std::string(kOpen) + "x Enter Esc 4 Esc\n", "", dir);
  EXPECT_EQ(wrong.exitCode, 0) << wrong.standardError;
  EXPECT_FALSE(wrong.Has(kHint));
  // Back to graphics and the title at once.
  const int secret = wrong.Find("key *");
  EXPECT_EQ(wrong.trace[secret + 1], "graph 0");
  EXPECT_TRUE(wrong.Has("text 0 150 250 0 15 1"));
  EXPECT_TRUE(wrong.Has("text 0 160 250 0 15 5"));
  EXPECT_EQ(ShownVariants(wrong, 1), ShownVariants(plain, 1));
}

TEST(SettingsScenario, TimeLimitStepsAndWraps) {
  const struct {
    std::string keys;
    std::vector<std::string> values;
  } cases[] = {
      {Steps(15),
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
      {" Right Enter", {"1", "2"}},  // an arrow arrives as two codes
      {" Esc Enter", {"1"}},         // Esc is an ordinary step here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = RunKeys(std::string(kOpen) + "7" + c.keys + " Space Enter Enter Esc 4 Esc\n");
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    EXPECT_TRUE(r.Has("console 1 1 15  ВРЕМЯ ДЛЯ ОТВЕТОВ : "));
    std::vector<std::string> shown = {"15"};
    shown.insert(shown.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(ValuesOnRow(r, 1), shown);
    // The next TEST shows the new limit.
    const std::string& limit = c.values.back();
    EXPECT_TRUE(r.Has("text 0 160 250 0 15 " + limit.substr(limit.size() - 1)));
    EXPECT_EQ(r.HasPrefix("text 0 150 250 "), limit.size() == 2);
  }
}

TEST(SettingsScenario, FixedVariantWithRangeThenRandomKeepsTheRange) {
  const fs::path dir = FixtureDir();
  // Fixed variant 3, range 4..6; one TEST; then random tickets; another TEST.
  const std::string fixed =
      std::string(kOpen) + "7 Enter Enter" + Steps(2) + Steps(3) + Steps(6) + "\n";
  const std::string test = "Enter Enter Enter Enter 4\n";
  const std::string random = std::string(kOpen) + "7 Enter Space Enter\n";
  const auto r = RunKeys(fixed + test + random + test + "Esc\n", "", dir);
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ValuesOnRow(r, 3), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(ValuesOnRow(r, 4), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(ValuesOnRow(r, 5), (std::vector<std::string>{"19", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(ValuesOnRow(r, 2), (std::vector<std::string>{"НЕТ", "НЕТ", "ДА "}));
  // The random choice asks for no variant and no range the second time.
  EXPECT_EQ(r.Lines("console 3 1 ").size(), 1u);
  for (int q : {1, 2, 3, 7, 8}) EXPECT_TRUE(ShownVariants(r, q).empty()) << q;
  for (int q : {4, 5, 6}) {
    const auto shown = ShownVariants(r, q);
    ASSERT_EQ(shown.size(), 2u) << q;
    EXPECT_EQ(shown[0], 3) << q;
  }
}

TEST(SettingsScenario, LastQuestionBelowTheFirstIsRaised) {
  // Range 12 to 7: only question 12 is asked; its Enter leads to the result screen.
  const auto r = RunKeys(std::string(kOpen) + "7 Enter Enter Enter" + Steps(11) + Steps(7) +
                         "\nEnter Enter 4 Esc\n");
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ValuesOnRow(r, 5).back(), "7");
  EXPECT_EQ(r.Lines("key 13").size(), 8u);  // the menu twice, five prompts, question 12
  for (const auto& line : r.trace) {
    if (line.rfind("text 0 ", 0) == 0 && line.size() > 2 && line.substr(line.size() - 2) == " *") {
      EXPECT_NE(line.find(" 274 80 "), std::string::npos) << line;
    }
  }
}

TEST(SettingsScenario, FixedVariantOneLeavesColumnZeroForTheNextTest) {
  const fs::path dir = FixtureDir();
  const auto r = RunKeys(
      std::string(kOpen) + "7 Enter Enter Enter Enter Enter\n" + "Enter Esc 4 Enter Esc 4 Esc\n",
      "", dir);
  EXPECT_EQ(r.exitCode, 0) << r.standardError;
  EXPECT_EQ(ShownVariants(r, 1), (std::vector<int>{1, 2}));
}

}  // namespace
