// The answer key: every digit of "MP\answers1.pas" in file order, question-major.
#include <cstdio>

#include "colreg/shell/shell.h"
#include "colreg/shell/state.h"
#include "colreg/shell/text_file.h"
#include "platform/files.h"

namespace colreg {

namespace {

constexpr int kPassLength = 80;
constexpr int kKeyRows = 19;  // room in AnswerKey; surplus digits beyond it are dropped

}  // namespace

void ReadAnswerKey() {
  int row = 1;
  int column = 1;
  for (;;) {
    // A pass reads at most one line's worth; a longer line goes on in the next pass.
    for (int attempt = 0; attempt < kPassLength && !AtLineEnd(AnswerKeyFile); ++attempt) {
      const int c = std::getc(AnswerKeyFile);
      if (c < '0' || c > '9') continue;
      if (row <= kKeyRows) AnswerKey[row][column] = static_cast<char>(c);
      if (++column > kVariantCount) {
        column = 1;
        ++row;
      }
    }
    SkipBlanks(AnswerKeyFile);
    if (AtTextEnd(AnswerKeyFile)) break;
  }
  if (std::ferror(AnswerKeyFile)) platform::InputOutputError("MP\\answers1.pas", "read error");
}

char ShownRightAnswer(int question, int variant) {
  const char digit = AnswerKey[question][variant];
  return digit == 0 ? ' ' : digit;
}

}  // namespace colreg
