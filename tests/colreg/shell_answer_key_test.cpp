// The answer-key reader: every digit in file order, whatever the layout of the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "colreg/shell/shell.h"
#include "colreg/state/state.h"

namespace {

namespace fs = std::filesystem;

// The digits the key should hold, row by row from question 1 variant 1 (code 0: not filled).
std::string KeyDigits(int rows) {
  std::string digits;
  for (int q = 1; q <= rows; ++q)
    for (int v = 1; v <= colreg::kVariantCount; ++v) {
      const char d = colreg::AnswerKey[q][v];
      digits += d == 0 ? '.' : d;
    }
  return digits;
}

// Writes the content to a temporary file, runs the reader on it through the AnswerKeyFile global
// and returns the key as text. The caller opens and closes the handle; ReadAnswerKey only finds it
// in the global.
std::string ReadKeyFrom(const std::string& content, int rows = 14) {
  const fs::path path =
      fs::temp_directory_path() / ("colreg_key_" + std::to_string(::getpid()) + ".pas");
  {
    // Binary mode keeps CR, LF and Ctrl-Z bytes exactly as given. The inner block closes the
    // stream, so the content is flushed before fopen reads it.
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
  // Clears the key left by the previous call, since one test reads several files and an old digit
  // would pass for a new one.
  colreg::ResetState();
  colreg::AnswerKeyFile = std::fopen(path.string().c_str(), "rb");
  EXPECT_NE(colreg::AnswerKeyFile, nullptr);
  colreg::ReadAnswerKey();
  std::fclose(colreg::AnswerKeyFile);
  colreg::AnswerKeyFile = nullptr;
  fs::remove(path);
  return KeyDigits(rows);
}

// 140 digits that tell every position apart.
std::string Sample() {
  std::string s;
  // Steps by 7 within a row and shifts by one per row: the first ten digits are 0741852963, the
  // next ten 1852963074. A lost digit or a row break taken for data therefore shows up.
  for (int i = 0; i < 140; ++i) s += static_cast<char>('0' + (i * 7 + i / 10) % 10);
  return s;
}

std::string InRows(const std::string& digits, const std::string& lineEnd) {
  std::string s;
  for (size_t i = 0; i < digits.size(); i += 10) s += digits.substr(i, 10) + lineEnd;
  return s;
}

TEST(ColregAnswerKey, EveryLayoutGivesTheSameKey) {
  const std::string digits = Sample();
  std::string spaced, commas;
  for (char d : digits) {
    spaced += d;
    spaced += "  ";
    commas += d;
    commas += ",";
  }
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"one line of 140", digits},
      {"14 lines of ten, CR LF", InRows(digits, "\r\n")},
      {"14 lines of ten, LF", InRows(digits, "\n")},
      {"14 lines of ten, CR", InRows(digits, "\r")},
      {"separated by spaces", spaced + "\r\n"},
      {"separated by commas", commas},
      {"blank lines and trailing spaces", "\r\n\r\n" + InRows(digits, "   \r\n\r\n") + "  \t\r\n"},
      {"letters and a title around", "key:\r\n" + InRows(digits, " ok\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadKeyFrom(c.file), digits);
  }
}

TEST(ColregAnswerKey, ShortKeysLeaveTheRestUnfilled) {
  const std::string digits = Sample();
  EXPECT_EQ(ReadKeyFrom(""), std::string(140, '.'));
  // 25 digits fill questions 1 and 2 and the first five variants of question 3. The 115 digits
  // after Ctrl-Z must not be read.
  EXPECT_EQ(ReadKeyFrom(digits.substr(0, 25) + "\x1a" + digits.substr(25)),
            digits.substr(0, 25) + std::string(115, '.'))
      << "Ctrl-Z ends the key";
  EXPECT_EQ(ReadKeyFrom("  \r\n" + digits.substr(0, 3) + "\r\n\x1a\r\n"),
            digits.substr(0, 3) + std::string(137, '.'));
}

TEST(ColregAnswerKey, SurplusDigitsFillTheSpareRowsAndNoMore) {
  std::string many;
  for (int i = 0; i < 250; ++i) many += static_cast<char>('0' + i % 10);
  // 19 rows of 10 variants hold 190 digits, so the last 60 of the 250 have no place in the result.
  EXPECT_EQ(ReadKeyFrom(many, 19), many.substr(0, 190));
}

}  // namespace
