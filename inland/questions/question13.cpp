// Question 13: which sound signal a vessel gives in a situation. The five options are signals,
// each drawn as a row of blast symbols beside its option digit.
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

namespace {

// The option labels; the first carries one trailing blank in every variant but one.
constexpr std::string_view kLabels[5] = {"       1. "_cp866, "       2."_cp866, "       3."_cp866,
                                         "       4."_cp866, "       5."_cp866};
// Only variant 2 uses this set. The missing blank does not move the first signal, because every
// signal starts at the fixed x 100 and not at the end of its label.
constexpr std::string_view kLabelsNoBlank[5] = {
    "       1."_cp866, "       2."_cp866, "       3."_cp866, "       4."_cp866, "       5."_cp866};

// Option k (1..5) is its label at y 60 + 30k and its signal from x 100 on the line through the
// middle of the label, in white outline and magenta fill.
void ShowSignalOptions(std::span<const TextLine> headline, const std::string_view (&labels)[5],
                       const std::string_view (&signals)[5]) {
  // The headline table may have one line or two, since it comes in as a span, whereas labels and
  // signals must be arrays of exactly five or the call does not compile.
  WriteLines(headline);
  SetColor(kWhite);
  for (int k = 1; k <= 5; ++k) {
    // Option 1 lands at 60 + 30 = 90 and option 5 at 60 + 150 = 210. The arrays count from 0,
    // hence k - 1.
    OutTextXY(1, 60 + 30 * k, labels[k - 1]);
    // Fill style and start point are set again for every row, so no row depends on what the
    // DrawSignal call before it left behind.
    SetFillStyle(kSolidFill, kMagenta);
    SignalX = 100;
    // Three pixels below the top of the label: 93 for option 1, 213 for option 5. The sum is an
    // int, and the cast makes the narrowing explicit; these values fit easily.
    SignalY = static_cast<int16_t>(63 + 30 * k);
    DrawSignal(signals[k - 1]);
  }
  // First to last option row: 210 - 90 = 120. Question 12 has four options at the same spacing and
  // so uses 90. A change to the spacing or the number of options has to change this value too.
  AnswerSpan = 120;
}

}  // namespace

// Unlike question 12, the headline belongs to the case, so a number outside 1 to 10 writes nothing
// at all and leaves AnswerSpan as it was. Each case supplies a headline, a label set and five
// signals, and ShowSignalOptions does all the drawing.
void ShowQuestion13(int variant) {
  switch (variant) {
    case 1: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ПОДАЕТ СУДНО ПРИ ПОДХОДЕ К ПАРОМНОЙ ПЕРЕПРАВЕ"_cp866},
          {1, 30, "        ИЛИ К НЕПРОСМАТРИВАЕМОМУ УЧАСТКУ ?"_cp866},
      };
      // The position in this array is the option number: the first string is drawn beside "1.",
      // the fifth beside "5.". Reordering the strings therefore changes which digit stands for
      // which signal.
      static constexpr std::string_view kSignals[5] = {"LL", "LS", "LLL", "L", "LSL"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 2: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ПОДАЕТ ОБГОНЯЕМОЕ СУДНО ПРИ НЕВОЗМОЖНОСТИ"_cp866},
          {1, 30, "       ОБГОНА ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"SS", "LLSS", "SSSSS", "SL", "LSL"};
      ShowSignalOptions(kHeadline, kLabelsNoBlank, kSignals);
      break;
    }
    case 3: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ПОДАЕТ СУДНО СЛЕДУЮЩЕЕ ПО НЕПРОСМАТРИВАЕМОМУ"_cp866},
          {1, 30, "       УЧАСТКУ. ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"SS", "L", "LSL", "LSLS", "LL"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 4: {
      // This headline sits 20 pixels lower than the others, at 40 and 50. That still leaves it
      // above the first option row at 90.
      static constexpr TextLine kHeadline[] = {
          {1, 40, " 13).  КАКОЙ СИГНАЛ ПОДАЕТ СУДНО НАМЕРЕВАЮЩЕЕСЯ СДЕЛАТЬ ОБОРОТ И"_cp866},
          {1, 50, "       ОСТАНОВИТЬСЯ ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"SSS", "SSSS", "LSL", "LSS", "SLS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 5: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ СИГНАЛ ПОДАЕТ СУДНО ТРЕБУЮЩЕЕ УВЕЛИЧИТЬ ХОД ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"LS", "SL", "LSL", "LSS", "SLS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ПОДАЕТ СУДНО ТРЕБУЮЩЕЕ УМЕНЬШИТЬ ХОД ?"_cp866},
      };
      // The same five signals as in variant 5, in another order. Only SL keeps its place as option
      // 2, so the two variants cannot share one table.
      static constexpr std::string_view kSignals[5] = {"LSS", "SL", "LS", "SLS", "LSL"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 7: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ОЗНАЧАЕТ:   \"ПРОШУ ВЫЙТИ НА СВЯЗЬ\" ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"LSLS", "SLS", "SL", "LSL", "LLS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 13).  КАКОЙ ЗВУКОВОЙ СИГНАЛ ОЗНАЧАЕТ:    \"Я ИЗМЕНЯЮ СВОЙ КУРС ВЛЕВО\" ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"LL", "S", "SS", "L", "SSS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 9: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ СИГНАЛ ПОДАЕТ СУДНО НАМЕРЕВАЮЩЕЕСЯ СОВЕРШИТЬ ОБГОН ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"LLSS", "LSLS", "SLSL", "SSL", "LSS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 13).  КАКОЙ СИГНАЛ ОЗНАЧАЕТ :    \"Я ВАС ПОНЯЛ\" ?"_cp866},
      };
      static constexpr std::string_view kSignals[5] = {"SLS", "SLSL", "LSL", "SSL", "LSLS"};
      ShowSignalOptions(kHeadline, kLabels, kSignals);
      break;
    }
    // Nothing has been drawn or changed when control gets here.
    default:
      break;
  }
}

}  // namespace inland
