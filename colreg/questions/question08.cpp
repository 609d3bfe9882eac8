// Question 8: what one heard sound signal means. The signal stands in the text area, level with
// the fourth text line, which the question text leaves free for it.
#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/questions/signal_rows.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

void DrawQuestion8(int variant) {
  ShowQuestionText(variant);
  SetColor(kWhite);
  SetFillStyle(kSolidFill, kMagenta);
  SignalX = 80;
  SignalY = 50;
  switch (variant) {
    case 1:
      DrawSignal("-.-.");
      break;
    case 2:
      DrawSignal(".-.");
      break;
    case 3:
      DrawSignal("--..");
      break;
    case 4:
      DrawSignal("--.");
      break;
    case 5:
      DrawSignal(".....");
      break;
    case 6:
      DrawSignal("-");
      break;
    case 7:
      DrawSignal("--");
      break;
    case 9:
      DrawSignal("-..");
      break;
    case 10:
      DrawSignal("..");
      break;
    default:  // variant 8 is text alone
      break;
  }
}

}  // namespace colreg
