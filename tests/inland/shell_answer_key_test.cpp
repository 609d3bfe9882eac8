// Reading VP/answers: every digit in file order, whatever the layout around it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "inland/shell/shell.h"
#include "inland/state/state.h"

namespace {

namespace fs = std::filesystem;

// The digit of question q, variant v in the reference key: varied so that a shift shows.
char ReferenceDigit(int q, int v) { return static_cast<char>('0' + (q * 7 + v * 3) % 10); }

// The digits run question by question, ten variants each, so question 1 gives "0369258147" and
// question 2 starts again at 7. The digit of (q, v) therefore sits at index (q - 1) * 10 + (v -
// 1), which ExpectReferencePrefix relies on.
std::string ReferenceDigits() {
  std::string s;
  for (int q = 1; q <= 19; ++q)
    for (int v = 1; v <= 10; ++v) s += ReferenceDigit(q, v);
  return s;
}

// Each group of perLine digits ends in lineEnd, which replaces the separator after the group's
// last digit. With 10 per line the 190 digits give 19 lines, with 95 they give two.
std::string Layout(const std::string& between, const std::string& lineEnd, int perLine) {
  const std::string digits = ReferenceDigits();
  std::string s;
  for (size_t i = 0; i < digits.size(); ++i) {
    s += digits[i];
    if ((i + 1) % perLine == 0)
      s += lineEnd;
    else
      s += between;
  }
  return s;
}

class AnswerKeyReading : public ::testing::Test {
 protected:
  void SetUp() override { inland::ResetState(); }

  // Passes the content through a real file, because ReadAnswerKey takes its input from the global
  // AnswerKeyFile. The process id and test name keep parallel runs off each other's file.
  void Read(const std::string& content) {
    const fs::path file = fs::temp_directory_path() /
                          ("answer_key_" + std::to_string(::getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    {
      // The inner scope closes the stream, so the bytes are on disk before fopen. Binary mode
      // keeps CR, LF and Ctrl-Z as given.
      std::ofstream out(file, std::ios::binary);
      out << content;
    }
    inland::AnswerKeyFile = std::fopen(file.string().c_str(), "rb");
    ASSERT_NE(inland::AnswerKeyFile, nullptr);
    inland::ReadAnswerKey();
    std::fclose(inland::AnswerKeyFile);
    fs::remove(file);
  }

  // The first `count` digits of the reference in place, every later entry still code 0.
  static void ExpectReferencePrefix(int count) {
    for (int q = 1; q <= 19; ++q)
      for (int v = 1; v <= 10; ++v) {
        const int index = (q - 1) * 10 + (v - 1);
        // Code 0 is not the digit '0', so an entry that was never filled cannot pass for one read
        // as zero.
        const char expected = index < count ? ReferenceDigit(q, v) : '\0';
        ASSERT_EQ(inland::AnswerKey[q][v], expected) << "question " << q << " variant " << v;
      }
  }
};

TEST_F(AnswerKeyReading, EveryLayoutGivesTheSameKey) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"190 digits on one line", ReferenceDigits() + "\r\n"},
      {"19 lines of ten, CR LF", Layout("", "\r\n", 10)},
      {"19 lines of ten, LF only", Layout("", "\n", 10)},
      {"19 lines of ten, CR only", Layout("", "\r", 10)},
      {"spaces between digits", Layout(" ", "\r\n", 10)},
      {"commas and tabs", Layout(",\t", "\r\n", 10)},
      {"letters and punctuation",
       "Answer key, variants one to ten:\r\n" + Layout("; ", " end\r\n", 10)},
      {"no line end at all", ReferenceDigits()},
      {"trailing blank lines and spaces", Layout("", "\r\n", 10) + "   \r\n\r\n \t \r\n\r\n"},
      {"lines longer than one pass", Layout("", "\r\n", 95)},
      {"leading blank lines", "\r\n\r\n   " + Layout("", "\r\n", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs an empty key again, or it could pass on digits left by the case before it.
    SetUp();
    Read(c.content);
    ExpectReferencePrefix(190);
  }
}

TEST_F(AnswerKeyReading, CtrlZEndsTheKeyWhereItStands) {
  const std::string digits = ReferenceDigits();
  // Ten digits, a line end and fifteen more make 25, so the last one filled is question 3, variant
  // 5. The other 165 stand after the Ctrl-Z.
  Read(digits.substr(0, 10) + "\r\n" + digits.substr(10, 15) + "\x1a" + digits.substr(25));
  ExpectReferencePrefix(25);
}

TEST_F(AnswerKeyReading, EmptyFileLeavesEveryEntryUnfilled) {
  Read("");
  ExpectReferencePrefix(0);
}

TEST_F(AnswerKeyReading, ShortKeyLeavesTheRestUnfilled) {
  // 57 digits fill questions 1 to 5 and the first seven variants of question 6.
  Read(ReferenceDigits().substr(0, 57) + "\r\n");
  ExpectReferencePrefix(57);
}

TEST_F(AnswerKeyReading, DigitsBeyond190AreIgnored) {
  // Nothing may land beyond the table: the state declared after it stays untouched.
  inland::TicketTable[1][1] = 42;
  // The surplus comes both as a line of its own and as a long run with no line end.
  Read(Layout("", "\r\n", 10) + "98765432109876543210\r\n" + std::string(300, '5'));
  ExpectReferencePrefix(190);
  EXPECT_EQ(inland::TicketTable[1][1], 42);
}

}  // namespace
