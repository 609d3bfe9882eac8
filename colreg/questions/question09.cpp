// Question 9: a sound signal beside each answer option; the candidate picks the signal the
// question describes. Each signal is drawn on its option's line from x 100, so the option
// lines keep that stretch free and carry their words to the right of it.
#include <string_view>

#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/questions/signal_rows.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

namespace {

// The signals of options 1 to 5, each in the middle of its option's text line; an empty one
// is an option without a signal.
void DrawOptionSignals(const std::string_view (&signals)[5]) {
  for (int i = 1; i <= 5; ++i) {
    if (signals[i - 1].empty()) continue;
    SignalX = 100;
    SignalY = static_cast<int16_t>(OptionY[i] + 8);
    DrawSignal(signals[i - 1]);
  }
}

}  // namespace

void DrawQuestion9(int variant) {
  ShowQuestionText(variant);
  SetFillStyle(kSolidFill, 5);
  switch (variant) {
    case 1:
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
