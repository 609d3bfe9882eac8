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

// The distance between the highlight's positions in each layout: frames side by side (2),
// boxes beside single option lines (3), boxes beside two-line options (1 and 4).
int OptionStep(int mode) { return mode == 2 ? 160 : mode == 3 ? 15 : 30; }

int BoxX(int mode) { return mode == 1 ? 50 : 210; }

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
  common::DrawHighlightBox(x0, y, x0 + 25, y + 16, x0 + 1, y + 4, 3);
}

void UnhighlightBox(int x0) {
  const int y = 85 + SelectionOffset;
  common::EraseHighlightBox(x0, y, x0 + 25, y + 16, x0 + 1, y + 4);
}

void DrawFrame(int color) {
  SetColor(color);
  Rectangle(SelectionOffset, 40, SelectionOffset + 150, 240);
}

// The highlight where SelectionOffset puts it; a frame leaves the thick pen for its moves.
void Highlight(int mode) {
  if (mode == 2) {
    SetColor(13);
    SetLineStyle(kSolidLine, 0, kThickWidth);
    DrawFrame(13);
  } else {
    HighlightBox(BoxX(mode));
  }
}

}  // namespace

int OfferedOptions(int mode) { return AnswerSpan < 0 ? 1 : AnswerSpan / OptionStep(mode) + 1; }

void ShowSelection(int mode, int option) {
  SelectionOffset = static_cast<int16_t>((option - 1) * OptionStep(mode));
  SelectedAnswer = static_cast<char>('0' + option);
  Highlight(mode);
}

void EnterAnswer(int mode) {
  ShowSelection(mode, 1);
  WaitKeyTimed();
  if (mode == 2) {
    while (EntryGoesOn()) {
      DrawFrame(0);
      NextOption(OptionStep(mode));
      DrawFrame(13);
      WaitKeyTimed();
    }
    SetColor(15);
    SetLineStyle(kSolidLine, 0, kNormWidth);
  } else {
    while (EntryGoesOn()) {
      UnhighlightBox(BoxX(mode));
      NextOption(OptionStep(mode));
      HighlightBox(BoxX(mode));
      WaitKeyTimed();
    }
    SetColor(15);
  }

  Answers[CurrentQuestion] = SelectedAnswer;
  if (LastKey == kKeyEsc) CurrentQuestion = LastQuestion;
}

}  // namespace inland
