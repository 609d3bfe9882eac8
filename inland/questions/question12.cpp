// Question 12: the meaning of a sound signal heard, most of them in fog. The signal is shown
// as a row of blast symbols under the headline; no sound is played.
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

namespace {

// The signal in white outline and magenta fill from (80, 50), then the four options.
void ShowHeardSignal(std::string_view blasts, std::span<const TextLine> options) {
  // DrawSignal receives only the blast string. The start point reaches it through the shared
  // SignalX and SignalY, and the colour and fill style through the graphics state, so all of these
  // must be set before the call.
  SetColor(kWhite);
  SetFillStyle(kSolidFill, kMagenta);
  SignalX = 80;
  SignalY = 50;
  DrawSignal(blasts);
  // White is set a second time so that the options do not depend on the drawing colour DrawSignal
  // ends with.
  SetColor(kWhite);
  WriteLines(options);
  // The distance from the first option row to the last: 180 - 90 = 90. The second line of a long
  // option, at 165 or 195, does not count. One value therefore fits all ten variants as long as
  // their options start at 90, 120, 150 and 180.
  AnswerSpan = 90;
}

}  // namespace

// Each case holds its own option table and passes it with the signal string to ShowHeardSignal,
// which draws both and sets AnswerSpan. For a number outside 1 to 10 the call ends after the
// headline, and AnswerSpan keeps the value it had before.
void ShowQuestion12(int variant) {
  // The headline comes first and is written even for a variant that does not exist.
  const bool anywhere = variant == 1 || variant == 8 || variant == 9;
  // Variants 1, 8 and 9 do not place the signal in fog, so they take the shorter wording. A new
  // case gets the fog wording unless its number is added to the test above.
  if (anywhere)
    OutTextXY(1, 20, "  12).  ЧТО ОЗНАЧАЕТ УСЛЫШАННЫЙ СИГНАЛ "_cp866);
  else
    OutTextXY(1, 20, " 12). ЧТО ОЗНАЧАЕТ УСЛЫШАННЫЙ В ТУМАНЕ СИГНАЛ"_cp866);
  switch (variant) {
    case 1: {
      // The option numbers are part of the texts, so moving an option to another row means
      // renumbering it by hand.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. \"Я вас понял\"."_cp866},
          {1, 120, "       2. Тревога \"Человек за бортом\"."_cp866},
          {1, 150, "       3. Подает обгоняемое судно, при невозможности обгона."_cp866},
          {1, 180, "       4. Подает судно, намеревающееся сделать оборот."_cp866},
      };
      ShowHeardSignal("SSSSS", kOptions);
      break;
    }
    case 2: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Судно не имеет хода относительно воды."_cp866},
          {1, 120, "       2. Судно изменяет свой курс вправо."_cp866},
          {1, 150, "       3. Судно на якоре, подает для предупреждения проходящим судам."_cp866},
          {1, 180, "       4. Одиночное судно с механическим двигателем на ходу."_cp866},
      };
      ShowHeardSignal("L", kOptions);
      break;
    }
    // Variants 3, 5, 6 and 7 show the same signal and differ only in their options. The tow at
    // anchor, for example, is option 4 here and in variant 6 but option 3 in variants 5 and 7, so
    // an option number is valid for one variant only.
    case 3: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Парусное судно на ходу."_cp866},
          {1, 120, "       2. Сигнал \"ПРОШУ УМЕНЬШИТЬ ХОД\"."_cp866},
          {1, 150, "       3. Сигнал \"ПРОШУ ВЫЙТИ НА РАДИОСВЯЗЬ\"."_cp866},
          {1, 180,
           "       4. Буксирный состав на якоре, подает для предупреждения проходящих"_cp866},
          {1, 195, "          судов."_cp866},
      };
      ShowHeardSignal("LSS", kOptions);
      break;
    }
    case 4: {
      // The trailing blanks bring all four texts to the same width, that of option 3.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Судно не имеет движения.       "_cp866},
          {1, 120, "       2. Судно на ходу.                 "_cp866},
          {1, 150, "       3. Судно изменяет свой курс влево."_cp866},
          {1, 180, "       4. Сигнал \"Прошу уменьшить ход\".  "_cp866},
      };
      ShowHeardSignal("LL", kOptions);
      break;
    }
    case 5: {
      // Option 3 continues at 150 + 15 = 165, halfway to option 4 at 180. Ten leading blanks put
      // the second line under the words that follow "3. ".
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Сигнал \"Я вас понял\"."_cp866},
          {1, 120, "       2. Подает буксировщик или толкач на ходу."_cp866},
          {1, 150,
           "       3. Буксирный состав на якоре, подает для предупреждения проходящих"_cp866},
          {1, 165, "          судов."_cp866},
          {1, 180, "       4. Сигнал \"Прошу уменьшить ход\"."_cp866},
      };
      ShowHeardSignal("LSS", kOptions);
      break;
    }
    case 6: {
      // Here the last option is the one with two lines, so the text reaches down to 195, while the
      // option rows still end at 180.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Сигнал \"Я вас понял\"."_cp866},
          {1, 120, "       2. Сигнал \"Прошу уменьшить ход\"."_cp866},
          {1, 150,
           "       3. Сигнал подает судно \"Лишенное возможности управляться\" на ходу."_cp866},
          {1, 180, "       4. Сигнал подает буксирный состав на якоре, для предупреждения"_cp866},
          {1, 195, "          проходящих судов."_cp866},
      };
      ShowHeardSignal("LSS", kOptions);
      break;
    }
    case 7: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Сигнал \"Я вас понял\"."_cp866},
          {1, 120, "       2. Сигнал \"Прошу уменьшить ход\"."_cp866},
          {1, 150,
           "       3. Подает буксирный состав на якоре, для предупреждения проходящих"_cp866},
          {1, 165, "          судов."_cp866},
          {1, 180, "       4. Подает судно \"Занятое ловом рыбы\" на ходу."_cp866},
      };
      ShowHeardSignal("LSS", kOptions);
      break;
    }
    case 8: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Тревога \"Человек за бортом\"."_cp866},
          {1, 120, "       2. Подает судно намеревающееся сделать оборот и остановиться."_cp866},
          {1, 150, "       3. Подает пассажирское судно при отходе в рейс."_cp866},
          {1, 180, "       4. Сигнал \"Мои машины работают на задний ход\"."_cp866},
      };
      ShowHeardSignal("SSS", kOptions);
      break;
    }
    case 9: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. \"Мои машины работают на задний ход\"."_cp866},
          {1, 120, "       2. Подает судно в тумане не имеющее хода."_cp866},
          {1, 150, "       3. Тревога \"Человек за бортом\"."_cp866},
          {1, 180, "       4. Подает судно движущееся по непросматриваемому участку."_cp866},
      };
      ShowHeardSignal("LLL", kOptions);
      break;
    }
    case 10: {
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. \"Прошу выйти на радио связь\"."_cp866},
          {1, 120,
           "       2. Подает судно, состав на якоре, для предупреждения проходящих судов."_cp866},
          {1, 150, "       3. Подает буксировщик, толкач на ходу."_cp866},
          {1, 180, "       4. \"Прошу увеличить ход\"."_cp866},
      };
      ShowHeardSignal("SLS", kOptions);
      break;
    }
    default:
      break;
  }
}

}  // namespace inland
