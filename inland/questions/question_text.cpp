// Questions 1 to 8: the q-th "$" block of the variant's file, four question lines in magenta
// and up to five two-line options in white.
#include <cstdio>
#include <cstring>

#include "inland/questions/questions.h"
#include "inland/shell/state.h"
#include "platform/files.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

constexpr int kEndOfFileMark = 26;
constexpr int kLinesPerBlock = 14;

struct VariantFile {
  std::FILE* file;
  char name[16];
};

int ReadChar(VariantFile& f) {
  const int c = std::getc(f.file);
  if (c == EOF && std::ferror(f.file)) InputOutputError(f.name, "read failed");
  if (c != kEndOfFileMark) return c;
  // The mark stays in front of the reader: the file has ended for every later read too.
  std::ungetc(c, f.file);
  return EOF;
}

int PeekChar(VariantFile& f) {
  const int c = ReadChar(f);
  if (c != EOF) std::ungetc(c, f.file);
  return c;
}

void SkipBlanks(VariantFile& f) {
  for (int c = PeekChar(f); c != EOF && c <= 32; c = PeekChar(f)) std::getc(f.file);
}

// Moves to the first character after the q-th "$" and its following blanks.
void SkipToBlock(VariantFile& f, int block) {
  int count = 0;
  while (count < block) {
    const int c = ReadChar(f);
    if (c == EOF) return;
    if (c == '$') ++count;
    SkipBlanks(f);
    if (PeekChar(f) == EOF) return;
  }
}

// Files saved on any system end their lines with CR LF, LF or CR; each counts as one end.
void DropLineEnd(VariantFile& f, int stop) {
  if (stop == '\r' && PeekChar(f) == '\n') ReadChar(f);
}

// Reads one line into LineBuffer; false when the line holds a "$", which ends the block.
// A line longer than the buffer keeps its first characters and loses the rest.
bool ReadLine(VariantFile& f) {
  std::memset(LineBuffer + 1, ' ', kLineLength);
  int stored = 0;
  for (;;) {
    const int c = ReadChar(f);
    if (c == EOF) return true;
    if (c == '\r' || c == '\n') {
      DropLineEnd(f, c);
      return true;
    }
    if (c == '$') return false;
    if (stored < kLineLength) LineBuffer[++stored] = static_cast<char>(c);
  }
}

}  // namespace

void ShowQuestionText(int variant) {
  VariantFile f{};
  std::snprintf(f.name, sizeof f.name, "VP\\VVP-%d", variant);
  FileTrouble trouble;
  f.file = OpenDataFile(f.name, &trouble);
  if (f.file == nullptr) InputOutputError(f.name, DescribeTrouble(trouble, false));

  SkipToBlock(f, CurrentQuestion);
  int endLine = kLinesPerBlock;
  for (int j = 1; j <= kLinesPerBlock; ++j) {
    if (j == 5) SetColor(15);
    if (!ReadLine(f)) {
      endLine = j;
      break;
    }
    OutTextXY(j == 1 ? 20 : 1, QuestionLineY[j], std::string_view(LineBuffer + 1, kLineLength));
  }
  AnswerSpan = static_cast<int16_t>(((endLine - 6) / 2) * 30);
  SetColor(15);
  std::fclose(f.file);
}

}  // namespace inland
