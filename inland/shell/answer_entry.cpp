// The answer entry: any key but Enter and Esc moves the highlight one option on.
#include "common/highlight_box.h"
#include "inland/shell/shell.h"
#include "inland/shell/state.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

namespace {

bool EntryGoesOn() { return LastKey != kKeyEnter && LastKey != kKeyEsc; }

void NextOption(int step) {
  SelectionOffset = static_cast<int16_t>(SelectionOffset + step);
  ++SelectedAnswer;
  if (SelectionOffset > AnswerSpan) {
    SelectionOffset = 0;
    SelectedAnswer = '1';
  }
}

void HighlightBox(int x0) {
  const int y = 85 + SelectionOffset;
  common::DrawHighlightBox(x0, y, x0 + 25, y + 16, x0 + 1, y + 4, kCyan);
}

void UnhighlightBox(int x0) {
  const int y = 85 + SelectionOffset;
  common::EraseHighlightBox(x0, y, x0 + 25, y + 16, x0 + 1, y + 4);
}

void DrawFrame(int color) {
  SetColor(color);
  Rectangle(SelectionOffset, 40, SelectionOffset + 150, 240);
}

}  // namespace

void EnterAnswer(AnswerLayout mode) {
  SelectionOffset = 0;
  SelectedAnswer = '1';
  if (mode == AnswerLayout::kPicturePanels) {
    SetColor(kLightMagenta);
    SetLineStyle(kSolidLine, 0, kThickWidth);
    DrawFrame(kLightMagenta);
    WaitKeyTimed();
    while (EntryGoesOn()) {
      DrawFrame(kBlack);
      NextOption(160);
      DrawFrame(kLightMagenta);
      WaitKeyTimed();
    }
    SetColor(kWhite);
    SetLineStyle(kSolidLine, 0, kNormWidth);
  } else {
    const int x0 = mode == AnswerLayout::kOptionLines ? 50 : 210;
    const int step = mode == AnswerLayout::kAnswerBoxDense ? 15 : 30;
    HighlightBox(x0);
    WaitKeyTimed();
    while (EntryGoesOn()) {
      UnhighlightBox(x0);
      NextOption(step);
      HighlightBox(x0);
      WaitKeyTimed();
    }
    SetColor(kWhite);
  }

  Answers[CurrentQuestion] = SelectedAnswer;
  if (LastKey == kKeyEsc) CurrentQuestion = LastQuestion;
}

}  // namespace inland
