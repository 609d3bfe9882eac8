// The key notes beside the sample data give every digit of the sample key as it stands: a key
// digit changed without its note (or a note without its digit) would send an examiner auditing
// the key the wrong way.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/examiner/run_examiner.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;

// Line q of the key, digit v: key[q - 1][v - 1].
std::vector<std::string> KeyLines(const fs::path& key) {
  std::vector<std::string> lines;
  std::string digits;
  for (char c : examiner_test::ReadFile(key)) {
    if (c >= '0' && c <= '9') digits += c;
    if (digits.size() == 10) lines.push_back(std::move(digits)), digits.clear();
  }
  return lines;
}

TEST(KeyNotes, GiveEveryDigitOfTheSampleKey) {
  struct Case {
    const char* set;
    const char* key;
    int firstQuestion, lastQuestion;  // the questions the notes cover
  };
  const Case cases[] = {{"inland", "VP/answers", 9, 19}, {"colreg", "MP/answers1.pas", 1, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    const fs::path data = exam_test::DataDir() / c.set;
    const auto key = KeyLines(data / c.key);
    ASSERT_EQ(static_cast<int>(key.size()), c.set == std::string("inland") ? 19 : 14);

    // "### Question 9 — ..." opens the table of a question; its rows are "| V | Key | ...".
    std::istringstream notes(examiner_test::ReadFile(data / "KEY-NOTES.md"));
    const std::regex heading("^### Question (\\d+)");
    const std::regex row("^\\| (\\d+) \\| (\\d) \\|");
    std::vector<std::string> noted(key.size(), std::string(10, ' '));
    int question = 0;
    for (std::string line; std::getline(notes, line);) {
      std::smatch m;
      if (std::regex_search(line, m, heading)) {
        question = std::stoi(m[1]);
      } else if (question != 0 && std::regex_search(line, m, row)) {
        const int variant = std::stoi(m[1]);
        ASSERT_TRUE(question >= 1 && question <= static_cast<int>(key.size()) && variant >= 1 &&
                    variant <= 10)
            << line;
        noted[question - 1][variant - 1] = m[2].str()[0];
      }
    }
    for (int q = c.firstQuestion; q <= c.lastQuestion; ++q)
      EXPECT_EQ(noted[q - 1], key[q - 1]) << "question " << q;
  }
}

}  // namespace
