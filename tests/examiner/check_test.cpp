// examiner check: each error and warning found on the right file and line, none on the sample
// data. The fixtures are small working directories written here line by line, so that every
// case knows where its fault stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/text_encoding.h"
#include "tests/examiner/run_examiner.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;
using examiner_test::RunExaminer;
using examiner_test::WriteFile;
using Lines = std::vector<std::string>;

std::string CrLf(const Lines& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

std::string Cp866(const Lines& lines) { return platform::Utf8ToCp866(CrLf(lines)); }

// Russian text as Windows editors of old saved it: А..я at 0xC0..0xFF.
std::string Windows1251(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    platform::DecodeUtf8Strictly(utf8, i, c);
    out += c >= U'А' && c <= U'я' ? static_cast<char>(0xC0 + (c - U'А')) : static_cast<char>(c);
  }
  return out;
}

// A key of `rows` lines of ten digits "1", every question's first option.
Lines Key(int rows) { return Lines(rows, "1111111111"); }

// inland_exam: a heading, then eight blocks of one question line, three blank lines and two
// two-line options; block q opens on line 2 + 9 (q - 1).
struct InlandFixture {
  std::vector<Lines> blocks;
  InlandFixture() {
    for (int q = 1; q <= 8; ++q)
      blocks.push_back(
          {std::to_string(q) + ". Вопрос?", "", "", "", "       1  да", "", "       2  нет", ""});
  }
  static int Opener(int q) { return 2 + 9 * (q - 1); }
  Lines File() const {
    Lines lines{"Вариант"};
    for (const auto& b : blocks) {
      lines.push_back("$");
      lines.insert(lines.end(), b.begin(), b.end());
    }
    lines.push_back("$");
    return lines;
  }
};

// colreg_test: the sample question file of variant 3 taken apart into its heading and blocks,
// so that a case can change one block and still know every line; the pictures of questions 3
// to 14 leave room for their sample texts.
struct ColregFixture {
  Lines heading;
  std::vector<Lines> blocks;
  ColregFixture() {
    const std::string text = platform::FileCp866ToUtf8(
        examiner_test::ReadFile(exam_test::DataDir() / "colreg/MP/MPPSS-3.pas"));
    Lines* into = &heading;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      const std::string line = text.substr(start, end - start);
      if (line == "$") {
        blocks.emplace_back();
        into = &blocks.back();
      } else {
        into->push_back(line);
      }
    }
    blocks.pop_back();  // after the closing "$"
  }
  int Opener(int q) const {
    int line = static_cast<int>(heading.size()) + 1;
    for (int k = 1; k < q; ++k) line += static_cast<int>(blocks[k - 1].size()) + 1;
    return line;
  }
  Lines File() const {
    Lines lines = heading;
    for (const auto& b : blocks) {
      lines.push_back("$");
      lines.insert(lines.end(), b.begin(), b.end());
    }
    lines.push_back("$");
    return lines;
  }
};

fs::path InlandDir(const InlandFixture& variant3 = {}, const Lines& key = Key(19)) {
  const fs::path dir = exam_test::MakeWorkDir("");
  WriteFile(dir / "VP/answers", CrLf(key));
  for (int v = 1; v <= 10; ++v)
    WriteFile(dir / ("VP/VVP-" + std::to_string(v)),
              Cp866(v == 3 ? variant3.File() : InlandFixture().File()));
  return dir;
}

// The sample data with variant 3 of the English set as the fixture has it.
fs::path ColregDir(const ColregFixture& variant3 = {}) {
  const fs::path dir = exam_test::MakeWorkDir("colreg");
  fs::remove_all(dir / "texts");
  WriteFile(dir / "MP/MPPSS-3.pas", Cp866(variant3.File()));
  return dir;
}

struct CheckCase {
  const char* what;
  std::function<fs::path()> make;
  int exitCode;
  std::string expected;  // "FILE:LINE: error: ..." or the start of it; empty: nothing at all
};

void RunCases(const std::vector<CheckCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = c.make();
    const auto r = RunExaminer({"check"}, dir);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.expected.empty()) {
      EXPECT_EQ(r.standardError, "");
    } else {
      EXPECT_NE(r.standardError.find(c.expected), std::string::npos) << r.standardError;
    }
  }
}

TEST(Check, TheSampleDataHasNoProblems) {
  for (const char* set : {"inland", "colreg"}) {
    SCOPED_TRACE(set);
    const auto r =
        RunExaminer({"check", (exam_test::DataDir() / set).string()}, fs::current_path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.standardError, "");
    EXPECT_NE(r.standardOutput.find(": 0 errors, 0 warnings"), std::string::npos);
  }
}

TEST(Check, TheFixturesThemselvesAreClean) {
  for (const fs::path& dir : {InlandDir(), ColregDir()}) {
    const auto r = RunExaminer({"check"}, dir);
    EXPECT_EQ(r.exitCode, 0) << dir;
    EXPECT_EQ(r.standardError, "") << dir;
  }
}

TEST(Check, InlandErrors) {
  const auto withKey = [](int line, const std::string& digits, int rows = 19) {
    return [=] {
      Lines key = Key(rows);
      if (line > 0) key[line - 1] = digits;
      return InlandDir({}, key);
    };
  };
  const auto withBlock = [](int q, Lines block) {
    return [=] {
      InlandFixture f;
      f.blocks[q - 1] = block;
      return InlandDir(f);
    };
  };
  RunCases({
      {"a missing variant file",
       [] {
         const fs::path dir = InlandDir();
         fs::remove(dir / "VP/VVP-7");
         return dir;
       },
       1, "VP/VVP-7: error: missing file"},
      {"a key digit 0", withKey(2, "1110111111"), 1,
       "VP/answers:2: error: question 2, variant 4: key digit 0"},
      {"a key digit above the options of a file's question", withKey(5, "1131111111"), 1,
       "VP/answers:5: error: question 5, variant 3: key digit 3 is above the number of options "
       "the question offers (2)"},
      {"a key digit above the options of a built-in question", withKey(11, "9111111111"), 1,
       "VP/answers:11: error: question 11, variant 1: key digit 9"},
      {"a key too short", withKey(19, "111111"), 1,
       "VP/answers:19: error: the key has 186 digits, 190 are needed: question 19 from variant 7"},
      {"fewer blocks than questions",
       [] {
         InlandFixture f;
         f.blocks.resize(6);
         Lines lines = f.File();
         lines.pop_back();  // no "$" after the sixth, which ends with the file
         const fs::path dir = InlandDir();
         WriteFile(dir / "VP/VVP-3", Cp866(lines));
         return dir;
       },
       1, "VP/VVP-3:54: error: question 7: missing: the file has 6 questions"},
      {"a block without options", withBlock(4, {"4. Вопрос без ответов?", "", "", ""}), 1,
       "VP/VVP-3:29: error: question 4: the question has no options"},
  });
}

TEST(Check, InlandWarnings) {
  const auto withBlock = [](int q, Lines block) {
    return [=] {
      InlandFixture f;
      f.blocks[q - 1] = block;
      return InlandDir(f);
    };
  };
  const Lines standard = InlandFixture().blocks[0];
  const auto withLine = [&](int q, int j, const std::string& line) {
    Lines block = standard;
    block[j - 1] = line;
    return withBlock(q, block);
  };
  const int q2 = InlandFixture::Opener(2);
  RunCases({
      {"a line the program cuts", withLine(2, 2, std::string(101, 'x') + "y"), 0,
       "VP/VVP-3:" + std::to_string(q2 + 2) +
           ": warning: question 2: the line has 102 characters; the program keeps 100"},
      {"a first line past the edge (77 fit)", withLine(2, 1, std::string(78, 'x')), 0,
       "VP/VVP-3:" + std::to_string(q2 + 1) +
           ": warning: question 2: the line runs past the right edge of the screen: 78 "
           "characters, 77 fit"},
      {"blanks past the edge are no loss", withLine(2, 2, std::string(79, 'x') + "     "), 0, ""},
      {"an option number out of its box", withLine(2, 7, "      2  нет"), 0,
       "VP/VVP-3:" + std::to_string(q2 + 7) +
           ": warning: question 2: option 2: its number 2 is not in column 8"},
      {"a tab", withLine(2, 2, "и\tтабуляция"), 0,
       "VP/VVP-3:" + std::to_string(q2 + 2) + ": warning: question 2: a tab shows as a symbol"},
      {"text before the closing dollar",
       [] {
         const fs::path dir = InlandDir();
         Lines lines = InlandFixture().File();
         lines[InlandFixture::Opener(3) - 1] = "конец$";  // closes block 2 and opens block 3
         WriteFile(dir / "VP/VVP-3", Cp866(lines));
         return dir;
       },
       0,
       "VP/VVP-3:" + std::to_string(InlandFixture::Opener(3)) +
           ": warning: question 2: the text in front of the \"$\" is not shown"},
      {"a block of more than 14 lines",
       withBlock(2, {"2. Вопрос?", "", "", "", "       1  да", "", "       2  нет", "", "", "", "",
                     "", "", "", "лишняя строка"}),
       0,
       "VP/VVP-3:" + std::to_string(q2 + 15) +
           ": warning: question 2: only 14 lines of a question are shown"},
      {"a key with digits after the last question",
       [] {
         Lines key = Key(19);
         key.push_back("12");
         return InlandDir({}, key);
       },
       0, "VP/answers:20: warning: the digits from here on (2 after the 190th)"},
      {"a file in Windows-1251",
       [] {
         const fs::path dir = InlandDir();
         WriteFile(dir / "VP/VVP-3", Windows1251(CrLf(InlandFixture().File())));
         return dir;
       },
       0,
       "VP/VVP-3:1: warning: the file is neither UTF-8 nor code page 866 text; it looks like "
       "Windows-1251"},
      {"mixed line ends",
       [] {
         const fs::path dir = InlandDir();
         std::string text = Cp866(InlandFixture().File());
         text.erase(text.find("\r\n", text.find("\r\n") + 2), 1);  // line 2 ends in LF alone
         WriteFile(dir / "VP/VVP-3", text);
         return dir;
       },
       0,
       "VP/VVP-3:2: warning: mixed line ends (" +
           std::to_string(InlandFixture().File().size() - 1) + " CR LF, 1 LF, 0 CR)"},
      {"a UTF-8 character code page 866 lacks",
       [] {
         const fs::path dir = InlandDir();
         Lines lines = InlandFixture().File();
         lines[InlandFixture::Opener(5)] = "5. Сколько стоит €?";
         WriteFile(dir / "VP/VVP-3", CrLf(lines));
         return dir;
       },
       0,
       "VP/VVP-3:" + std::to_string(InlandFixture::Opener(5) + 1) +
           ": warning: \"€\" is not in code page 866 and shows as \"?\""},
  });
}

std::string At(int line) { return "MP/MPPSS-3.pas:" + std::to_string(line) + ": "; }

TEST(Check, ColregErrors) {
  const auto withBlock = [](int q, Lines block) {
    return [=] {
      ColregFixture f;
      f.blocks[q - 1] = block;
      return ColregDir(f);
    };
  };
  const ColregFixture sample;
  ColregFixture shorter;
  shorter.blocks.resize(12);
  Lines shorterFile = shorter.File();
  shorterFile.pop_back();  // the twelfth block ends with the file
  int lastTextLine = static_cast<int>(shorterFile.size());
  while (shorterFile[lastTextLine - 1].find_first_not_of(' ') == std::string::npos) --lastTextLine;

  RunCases({
      {"a missing file of the Russian set",
       [] {
         const fs::path dir = ColregDir();
         fs::remove(dir / "MP/MPPSS_3.pas");
         return dir;
       },
       1, "MP/MPPSS_3.pas: error: missing file"},
      {"a question without markers", withBlock(1, {"Which one?", "", " 1  this", " 2  that"}), 1,
       At(sample.Opener(1)) + "error: question 1: the question has no answer marker"},
      {"more than nine markers",
       withBlock(
           2, {"Which one?", " @1 a  @2 b  @3 c  @4 d  @5 e", " @6 f  @7 g  @8 h  @9 i", " @10 j"}),
       1, At(sample.Opener(2) + 4) + "error: question 2: more than 9 answer markers"},
      {"a key digit above the markers",
       [] {
         const fs::path dir = ColregDir();
         std::string key = examiner_test::ReadFile(dir / "MP/answers1.pas");
         key[2] = '9';  // question 1, variant 3
         WriteFile(dir / "MP/answers1.pas", key);
         return dir;
       },
       1, "MP/answers1.pas:1: error: question 1, variant 3 (en): key digit 9 is above"},
      {"fewer blocks than questions",
       [=] {
         const fs::path dir = ColregDir();
         WriteFile(dir / "MP/MPPSS-3.pas", Cp866(shorterFile));
         return dir;
       },
       1, At(lastTextLine) + "error: question 13: missing: the file has 12 questions"},
  });
}

TEST(Check, ColregWarnings) {
  const auto withBlock = [](int q, Lines block) {
    return [=] {
      ColregFixture f;
      f.blocks[q - 1] = block;
      return ColregDir(f);
    };
  };
  const ColregFixture sample;
  Lines low{"Which one?"};
  low.resize(17);
  low.push_back(" @1  this one");  // line 18
  Lines tooLong{"Which one?", " @1  this one"};
  tooLong.resize(26);
  tooLong.push_back("line 27");
  RunCases({
      {"a line below the question area", withBlock(1, low), 0,
       At(sample.Opener(1) + 18) + "warning: question 1: only 17 lines fit above the answer row"},
      {"lines beyond those read", withBlock(1, tooLong), 0,
       At(sample.Opener(1) + 27) + "warning: question 1: only 26 lines of a question are read"},
      {"an option number outside its box",
       withBlock(2, {"Which one?", "", " @x 1  this", " @2  that", " @3  more", " @4  even more",
                     " @5  all"}),
       0, At(sample.Opener(2) + 3) + "warning: question 2: option 1: the answer box covers"},
      {"text under a night picture",
       withBlock(5, {"Lights.", "Which vessel", "is at anchor", "at night?", "(Rule 30)",
                     "        @1                  @2                  @3                  @4"}),
       0, At(sample.Opener(5) + 5) + "warning: question 5: the picture is drawn over line 5"},
      {"text before the closing dollar",
       [=] {
         Lines lines = sample.File();
         lines[sample.Opener(3) - 1] = "the end of it$";
         const fs::path dir = ColregDir();
         WriteFile(dir / "MP/MPPSS-3.pas", Cp866(lines));
         return dir;
       },
       0,
       At(sample.Opener(3)) + "warning: question 2: the text in front of the \"$\" is not shown"},
  });
}

}  // namespace
