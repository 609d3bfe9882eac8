// Which question a run shows at each position, and which procedure draws it.
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/shell/shell.h"
#include "colreg/state/state.h"

namespace colreg {

int QuestionAtPosition(int position) {
  const int q = RandomOrder ? QuestionOrder[position] : position;
  // The range names question numbers, so that the run, the review and the scoring all go over
  // the same questions whatever the order.
  return q >= FirstQuestion && q <= LastQuestion ? q : 0;
}

void ShowCurrentQuestion() {
  const int variant = TicketTable[CurrentQuestion][TicketColumn];
  switch (CurrentQuestion) {
    case 3:
      DrawQuestion3(variant);
      break;
    case 4:
      DrawQuestion4(variant);
      break;
    case 5:
      DrawQuestion5(variant);
      break;
    case 6:
      DrawQuestion6(variant);
      break;
    case 7:
      DrawQuestion7(variant);
      break;
    case 8:
      DrawQuestion8(variant);
      break;
    case 9:
      DrawQuestion9(variant);
      break;
    case 10:
      DrawQuestion10(variant);
      break;
    case 11:
      DrawQuestion11(variant);
      break;
    case 12:
      DrawQuestion12(variant);
      break;
    case 13:
      DrawQuestion13(variant);
      break;
    case 14:
      DrawQuestion14(variant);
      break;
    default:
      ShowQuestionText(variant);
      break;
  }
}

}  // namespace colreg
