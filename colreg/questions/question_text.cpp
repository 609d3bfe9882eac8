// Question texts from the question files: the q-th "$" opens question q's block, the next "$"
// ends it, and every "@" in a shown line opens an answer option whose box the shell puts just
// after the marker, where the file writes the option's number.
#include "colreg/questions/question_text.h"

#include <cstdio>
#include <cstring>

#include "colreg/state/services.h"
#include "colreg/state/state.h"
#include "common/text_file.h"
#include "platform/files.h"
#include "platform/graph.h"

namespace colreg {

using common::AtLineEnd;
using common::AtTextEnd;
using common::SkipBlanks;
using common::SkipLineEnd;

using namespace platform;

uint8_t OptionCount;
uint16_t OptionX[10];
uint16_t OptionY[10];

namespace {

constexpr int kLineBuffer = 100;
constexpr int kLineChars = kLineBuffer - 1;  // longer lines are cut
constexpr int kMaxLines = 26;
constexpr int kMaxOptions = 9;
constexpr int kFirstLineIndent = 19;  // line 1 is drawn from x 20, the others from x 1

std::FILE* File;

void FindBlock() {
  int dollars = 0;
  do {
    if (std::getc(File) == '$') ++dollars;
    SkipBlanks(File);
  } while (dollars < CurrentQuestion && !AtTextEnd(File));
}

void CheckRead(int variant) {
  if (File != nullptr && !std::ferror(File)) return;
  char name[24];
  FormatQuestionFileName(QuestionSet, variant, name);
  InputOutputError(name, File == nullptr ? "not open" : "read error");
}

// The pictures of questions 11 to 13 flip pages, so their text stands on both.
bool OnBothPages() { return CurrentQuestion >= 11 && CurrentQuestion <= 13; }

}  // namespace

void ClearQuestionArea() {
  SetColor(kWhite);
  SetViewPort(0, 0, 639, 262, true);
  ClearViewPort();
  SetFillStyle(kSolidFill, kLightGray);
  FloodFill(0, 0, kWhite);
  Rectangle(1, 1, 638, 261);
  SetColor(kMagenta);
  SetViewPort(0, 0, 639, 280, true);
}

void ClearPictureArea() {
  SetViewPort(0, 62, 639, 262, true);
  SetFillStyle(kSolidFill, kBlack);
  SetColor(kWhite);
  ClearViewPort();
  SetViewPort(0, 0, 639, 280, true);
}

void ShowQuestionText(int variant) {
  ClearQuestionArea();
  if (OnBothPages()) {
    SetActivePage(1);
    ClearQuestionArea();
    SetActivePage(0);
  }

  File = variant >= 1 && variant <= kVariantCount ? QuestionFiles[variant] : nullptr;
  CheckRead(variant);
  std::rewind(File);
  FindBlock();

  OptionCount = 0;
  for (int n = 1; n <= kMaxLines; ++n) {
    char line[kLineBuffer];
    std::memset(line, ' ', sizeof line);
    int x = 1;
    int column = 0;
    while (!AtLineEnd(File)) {
      int c = std::getc(File);
      ++column;
      x += 8;
      if (c == '$') {
        CheckRead(variant);
        return;
      }
      // A marker past the cut is not shown, so it opens no option; a tenth marker has no entry
      // left and is drawn as a blank like the others.
      if (c == '@' && column <= kLineChars) {
        SetColor(kWhite);
        if (OptionCount < kMaxOptions) {
          ++OptionCount;
          OptionX[OptionCount] = static_cast<uint16_t>(n == 1 ? x + kFirstLineIndent : x);
          OptionY[OptionCount] = static_cast<uint16_t>(15 * n - 15);
        }
        c = ' ';
      }
      if (column <= kLineChars) line[column - 1] = static_cast<char>(c);
    }
    SkipLineEnd(File);
    CheckRead(variant);

    const std::string_view text(line, sizeof line);
    const int lineX = n == 1 ? 20 : 1;
    if (OnBothPages()) {
      SetActivePage(1);
      OutTextXY(lineX, 15 * n - 10, text);
      SetActivePage(0);
    }
    OutTextXY(lineX, 15 * n - 10, text);
  }
}

}  // namespace colreg
