// Question 9: a sound signal beside each of the five answer options; the candidate picks the
// signal the question describes.
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/questions/signal_rows.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

// Shows the variant's text first, then makes at most one DrawOptionSignals call; a variant outside
// 1 to 10 matches no case and gets the text without signals.
void DrawQuestion9(int variant) {
  ShowQuestionText(variant);
  // The fill style is graphics state that stays in force, so setting it once ahead of the switch
  // covers whichever case runs. Unlike DrawQuestion8, no SignalX or SignalY is set here.
  SetFillStyle(kSolidFill, kMagenta);
  switch (variant) {
    case 1:
      // Each list has five entries, one per answer option, so it has to stay in step with the
      // order of the answers in the question text.
      DrawOptionSignals({"-", ".-.", "-..", "....", "--"});
      break;
    case 2:
      DrawOptionSignals({"..", ".-.", "...", "--.", "...."});
      break;
    case 3:
      DrawOptionSignals({"-", "--", "...", "-..", ".-."});
      break;
    case 4:
      DrawOptionSignals({"--", "....", "-", ".-.", "-.."});
      break;
    case 5:
      DrawOptionSignals({"-", "......", "-..", "...", "--"});
      break;
    case 6:
      DrawOptionSignals({"-", ".....", "-..", ".-.", "--"});
      break;
    case 7:
      DrawOptionSignals({"-", "...", "-..", ".-.", "...."});
      break;
    case 8:
      DrawOptionSignals({"-", "--", ".-.", "-..", "--.."});
      break;
    case 9:
      DrawOptionSignals({"-", "....", "-..", ".-.", "-..."});
      break;
    case 10:
      DrawOptionSignals({".-.", "", "-.-.", "-..", ""});
      break;
  }
}

}  // namespace colreg
