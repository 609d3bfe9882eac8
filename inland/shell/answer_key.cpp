// Reading the answer key: every digit of the file in file order, question by question.
#include <cstdio>

#include "inland/shell/shell.h"
#include "inland/shell/state.h"
#include "platform/files.h"

namespace inland {

namespace {

constexpr int kEndOfFileMark = 26;  // Ctrl-Z ends a text file, as the old editors wrote it
constexpr int kAttemptsPerPass = 80;

int Peek(std::FILE* f) {
  const int c = std::getc(f);
  if (c != EOF) std::ungetc(c, f);
  return c;
}

void CheckRead(std::FILE* f) {
  if (std::ferror(f)) platform::InputOutputError("VP\\answers", "read failed");
}

// A line ends at CR or LF (whichever convention the file was saved with), at Ctrl-Z and at
// the end of the data.
bool AtEndOfLine(std::FILE* f) {
  const int c = Peek(f);
  return c == EOF || c == '\r' || c == '\n' || c == kEndOfFileMark;
}

// Skips blanks, tabs and line ends; true when that reaches the end of the key.
bool SkipToNextData(std::FILE* f) {
  for (;;) {
    const int c = Peek(f);
    if (c == EOF || c == kEndOfFileMark) return true;
    if (c > 32) return false;
    std::getc(f);
  }
}

}  // namespace

void ReadAnswerKey() {
  std::FILE* f = AnswerKeyFile;
  int row = 1;
  int column = 1;
  do {
    for (int attempt = 1; attempt <= kAttemptsPerPass; ++attempt) {
      if (AtEndOfLine(f)) continue;
      const int c = std::getc(f);
      if (c < '0' || c > '9') continue;
      // The key has room for 190 digits; any further ones are examiners' leftovers.
      if (row > kQuestionCount) continue;
      AnswerKey[row][column] = static_cast<char>(c);
      if (++column > kVariantCount) {
        column = 1;
        ++row;
      }
    }
    CheckRead(f);
  } while (!SkipToNextData(f));
  CheckRead(f);
}

}  // namespace inland
