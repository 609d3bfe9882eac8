// Questions 1 to 8: the q-th "$" block of the variant's file, four question lines in magenta
// and up to five two-line options in white.
#include <cstdio>
#include <cstring>

#include "common/text_file.h"
#include "inland/questions/questions.h"
#include "inland/state/state.h"
#include "platform/files.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

using common::AtLineEnd;
using common::AtTextEnd;
using common::SkipBlanks;
using common::SkipLineEnd;

constexpr int kLinesPerBlock = 14;

struct VariantFile {
  std::FILE* file;
  char name[16];
};

// A read error is sticky, so one check after each step of the reading finds it.
void CheckRead(const VariantFile& f) {
  if (std::ferror(f.file)) InputOutputError(f.name, "read failed");
}

// Moves to the first character after the q-th "$" and its following blanks.
void SkipToBlock(const VariantFile& f, int block) {
  for (int count = 0; count < block && !AtTextEnd(f.file);) {
    if (std::getc(f.file) == '$') ++count;
    SkipBlanks(f.file);
  }
  CheckRead(f);
}

// Reads one line into LineBuffer; false when the line holds a "$", which ends the block.
// A line longer than the buffer keeps its first characters and loses the rest.
bool ReadLine(const VariantFile& f) {
  std::memset(LineBuffer + 1, ' ', kLineLength);
  int stored = 0;
  bool blockGoesOn = true;
  while (blockGoesOn && !AtLineEnd(f.file)) {
    const int c = std::getc(f.file);
    if (c == '$') {
      blockGoesOn = false;
    } else if (stored < kLineLength) {
      LineBuffer[++stored] = static_cast<char>(c);
    }
  }
  if (blockGoesOn) SkipLineEnd(f.file);
  CheckRead(f);
  return blockGoesOn;
}

}  // namespace

void ShowQuestionText(int variant) {
  VariantFile f{};
  std::snprintf(f.name, sizeof f.name, "VP\\VVP-%d", variant);
  FileTrouble trouble;
  f.file = OpenDataFile(f.name, &trouble);
  if (f.file == nullptr) InputOutputError(trouble);

  SkipToBlock(f, CurrentQuestion);
  int endLine = kLinesPerBlock;
  for (int j = 1; j <= kLinesPerBlock; ++j) {
    if (j == 5) SetColor(kWhite);
    if (!ReadLine(f)) {
      endLine = j;
      break;
    }
    OutTextXY(j == 1 ? 20 : 1, QuestionLineY[j], std::string_view(LineBuffer + 1, kLineLength));
  }
  AnswerSpan = static_cast<int16_t>(((endLine - 6) / 2) * 30);
  SetColor(kWhite);
  std::fclose(f.file);
}

}  // namespace inland
