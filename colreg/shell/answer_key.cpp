// The answer key: every digit of "MP\answers1.pas" in file order, question-major.
#include <cstdio>

#include "colreg/shell/shell.h"
#include "colreg/shell/state.h"
#include "platform/files.h"

namespace colreg {

namespace {

constexpr int kCtrlZ = 26;  // the old end-of-file mark of text files
constexpr int kPassLength = 80;
constexpr int kKeyRows = 19;  // room in AnswerKey; surplus digits beyond it are dropped

int PeekKeyChar() {
  const int c = std::getc(AnswerKeyFile);
  if (c != EOF) std::ungetc(c, AnswerKeyFile);
  return c;
}

bool AtLineEnd() {
  const int c = PeekKeyChar();
  return c == EOF || c == kCtrlZ || c == '\r' || c == '\n';
}

}  // namespace

void ReadAnswerKey() {
  int row = 1;
  int column = 1;
  for (;;) {
    // A pass reads at most one line's worth; a longer line goes on in the next pass.
    for (int attempt = 0; attempt < kPassLength && !AtLineEnd(); ++attempt) {
      const int c = std::getc(AnswerKeyFile);
      if (c < '0' || c > '9') continue;
      if (row <= kKeyRows) AnswerKey[row][column] = static_cast<char>(c);
      if (++column > kVariantCount) {
        column = 1;
        ++row;
      }
    }
    int next = PeekKeyChar();
    while (next != EOF && next != kCtrlZ && next <= ' ') {
      std::getc(AnswerKeyFile);
      next = PeekKeyChar();
    }
    if (next == EOF || next == kCtrlZ) break;
  }
  if (std::ferror(AnswerKeyFile)) platform::InputOutputError("MP\\answers1.pas", "read error");
}

}  // namespace colreg
