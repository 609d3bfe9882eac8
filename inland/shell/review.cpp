// CONTROL: the wrongly answered questions of the last TEST again, with both answers.
#include "common/answer_text.h"
#include "inland/shell/shell.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;

void ShowAnswerPair() {
  const int q = CurrentQuestion;
  SetViewPort(0, 240, 639, 260, true);
  ClearViewPort();
  SetColor(kWhite);
  SetFillStyle(kSolidFill, kLightMagenta);
  FloodFill(0, 0, kWhite);
  SetViewPort(0, 240, 160, 260, true);
  common::OutCaptionAndAnswer(53, 10, "ВАШ ОТВЕТ - "_cp866, Answers[q]);
  SetViewPort(300, 240, 460, 260, true);
  // A key entry the key file never filled is code 0: shown as the blank it looks like, so that no
  // control character reaches the trace.
  const char right = AnswerKey[q][TicketTable[q][TicketColumn]];
  common::OutCaptionAndAnswer(53, 10, "ПРАВИЛЬНО - "_cp866, right == 0 ? ' ' : right);
  SetViewPort(0, 0, 639, 240, true);
  WaitKeyTimed();
  if (LastKey == kKeyEsc) CurrentQuestion = LastQuestion;
}

void RunReview() {
  ElapsedMinutes = 0;
  // A fixed variant 1 leaves the column at 0 until the next TEST advances it.
  if (TicketColumn == 0) TicketColumn = 1;
  ScoreTicket();
  DrawPressSpaceBar();
  for (CurrentQuestion = FirstQuestion; CurrentQuestion <= LastQuestion; ++CurrentQuestion) {
    if (Correct[CurrentQuestion]) continue;
    ClearQuestionArea();
    ShowTicketQuestion(TicketTable[CurrentQuestion][TicketColumn]);
    ShowAnswerPair();
  }
}

}  // namespace inland
