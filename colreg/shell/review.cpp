// CONTROL: the wrongly answered questions of the latest ticket again, each with the candidate's
// answer and the right one side by side.
#include <string_view>

#include "colreg/shell/shell.h"
#include "colreg/state/services.h"
#include "colreg/state/state.h"
#include "platform/cp866.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

constexpr int kAfterKeyPause = 500;  // ms; a held-down key must not race through the review

}  // namespace

void DrawReviewHelpBar() {
  const bool russian = Language == 'R';
  OpenHelpBand();
  OutTextXY(200, 8, russian ? "НАЖМИТЕ ЛЮБУЮ КЛАВИШУ. "_cp866 : "PRESS ANY KEY. "_cp866);
  OutTextXY(450, 8, russian ? "Esc  - выход."_cp866 : "Esc  - exit."_cp866);
  SetColor(kDarkGray);
  OutTextXY(50, 8, russian ? "КОНТРОЛЬ !"_cp866 : "CONTROL !!! "_cp866);
  SetViewPort(0, 0, 639, 320, true);
}

void RunReview() {
  SetActivePage(1);
  DrawReviewHelpBar();
  SetActivePage(0);
  DrawReviewHelpBar();

  // The candidate's answers in yellow in the answer row, on both pages like the strip below
  // them, so that the moving pictures do not make them flicker.
  SetColor(kYellow);
  for (int page : {1, 0}) {
    SetActivePage(page);
    for (int q = FirstQuestion; q <= LastQuestion; ++q) ShowAnswerInRow(q);
  }

  for (int p = 1; p <= kQuestionCount; ++p) {
    const int q = QuestionAtPosition(p);
    if (q == 0 || Correct[q]) continue;
    // The question side draws on page 0 shown, as in the run.
    SetVisualPage(0);
    SetActivePage(0);
    CurrentQuestion = static_cast<int16_t>(q);
    ShowCurrentQuestion();
    // Questions 11 and 12 draw the pair themselves, on both pages of their animation.
    if (q != 11 && q != 12) ShowAnswerPair();
    LastKey = static_cast<char>(ReadKey());
    if (LastKey == static_cast<char>(kKeyEsc)) return;
    Delay(kAfterKeyPause);
    DiscardKeys();
  }
}

}  // namespace colreg
