// Question 11: navigation in fog: bridges, overtaking, passing, distances, radar encounters.
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

// The text layout on the grey panel; the answer entry keeps the layout the shell chose.
void ShowQuestion11(int variant) {
  // The tables and the span next to them must agree: four answers go with 90 and five with 120.
  // The compiler does not check this, so a change to a table means checking the assignment below
  // it.
  switch (variant) {
    case 1: {
      // The prefix here is eight characters, one more than in the later variants, and the second
      // line is indented by eight to match.
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  11).  ПРИ КАКИХ УСЛОВИЯХ ПРАВИЛА ДОПУСКАЮТ ДВИЖЕНИЕ ОДИНОЧНОМУ СУДНУ ПОД"_cp866},
          {1, 30, "        МОСТ, В ТУМАНЕ ?"_cp866},
      };
      // Six entries make four answers. The lines at y 105 and 135 continue answers 1 and 2,
      // halfway to the next numbered row, so the answers themselves keep their step of 30.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. При видимости 0,5 км,"_cp866},
          {1, 105, "          при ширине пролета равному 5-ти кратной ширине судна."_cp866},
          {1, 120, "       2. При видимости 1 км,"_cp866},
          {1, 135, "          при ширине пролета равному 5-ти кратной ширине судна."_cp866},
          {1, 150, "       3. При видимости не менее 1 км, в любой пролет."_cp866},
          {1, 180, "       4. При видимости не менее 2 км."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // Counted over the numbered rows at y 90, 120, 150 and 180, the span is 90; the two
      // continuation lines do not add to it.
      AnswerSpan = 90;
      break;
    }
    case 2: {
      // The question fits on one line, so the table has a single entry; the layout call takes
      // tables of differing length.
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11). ПРИ КАКИХ УСЛОВИЯХ ПРАВИЛА ДОПУСКАЮТ ОБГОН ОДИНОЧНЫМ СУДАМ, В ТУМАНЕ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. При ширине судового хода менее 100 м."_cp866},
          {1, 120, "       2. При ширине судового хода более 100 м."_cp866},
          {1, 150, "       3. При ширине судового хода от 150 до 200 м."_cp866},
          {1, 180, "       4. При ширине судового хода более 200 м."_cp866},
          {1, 210, "       5. При ширине судового хода 300 м и более."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // Five answers from y 90 to 210 give 210 - 90 = 120.
      AnswerSpan = 120;
      break;
    }
    case 3: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 11).  ПРИ КАКИХ УСЛОВИЯХ ПРАВИЛА ДОПУСКАЮТ ОБГОН СОСТАВАМ В ТУМАНЕ ?"_cp866},
      };
      // The widths alternate between "more than" and "less than", so the number and the wording of
      // a row belong together and should be moved as one.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. При ширине судового хода более 100 м."_cp866},
          {1, 120, "       2. При ширине судового хода менее 200 м."_cp866},
          {1, 150, "       3. При ширине судового хода более 200 м."_cp866},
          {1, 180, "       4. При ширине судового хода менее 300 м."_cp866},
          {1, 210, "       5. При ширине судового хода более 300 м."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 120;
      break;
    }
    case 4: {
      // A single line set at y 40 and not 20, closer to the options, which keep their usual rows.
      static constexpr TextLine kHeadline[] = {
          {1, 40, " 11).  КАКИМИ БОРТАМИ РАСХОДЯТСЯ СУДА В ТУМАНЕ ? "_cp866},
      };
      // The strings are padded with trailing spaces after the shorter answers. The padding is
      // written with the text and has no bearing on the rows or the span.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Пропуск, любыми бортами, исходя из условий плавания.      "_cp866},
          {1, 120, "       2. Любыми бортами, по договоренности по УКВ.                 "_cp866},
          {1, 150, "       3. Расхождение только левыми бортами, пропуск любыми бортами."_cp866},
          {1, 180, "       4. Только левыми бортами и только пропуск.                   "_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 5: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 11).  ПО КАКОМУ БОРТУ ДОПУСКАЕТСЯ ОБГОН СУДОВ В ТУМАНЕ ?"_cp866},
      };
      // Four answers on the usual rows, so the span below is 90, although the variants before and
      // after differ in headline height or number of answers.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. По любому борту, согласованному по УКВ."_cp866},
          {1, 120, "       2. По левому в речных условиях, по любому в водохранилищах."_cp866},
          {1, 150, "       3. Только по левому борту, обгоняемого судна."_cp866},
          {1, 180, "       4. Только по правому борту,обгоняемого судна."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11).  СЛЕДУЕТЕ В ТУМАНЕ, В ЛАДОЖСКОМ ОЗЕРЕ. НА ЭКРАНЕ РЛС ВСТРЕЧНОЕ СУДНО"_cp866},
          {1, 30, "       ВПЕРЕДИ ТРАВЕРЗА. КАКОГО ДЕЙСТВИЯ СЛЕДУЕТ ИЗБЕГАТЬ ?"_cp866},
      };
      // The first four answers are the same as in variant 7; the fifth, at y 210, exists in this
      // variant alone and is the reason for the larger span.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Отворот вправо."_cp866},
          {1, 120, "       2. Отворот влево."_cp866},
          {1, 150, "       3. Сбавление хода."_cp866},
          {1, 180, "       4. Остановка движения."_cp866},
          {1, 210, "       5. Уход на правую циркуляцию."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 120;
      break;
    }
    case 7: {
      // The escaped quotation marks in the second line each print as one character, so the
      // backslashes must not be counted when judging the line's width.
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11).  СЛЕДУЕТЕ В ТУМАНЕ, В ЛАДОЖСКОМ ОЗЕРЕ.  НА ЭКРАНЕ РЛС ОБНАРУЖИЛИ СУДНО"_cp866},
          {1, 30, "       СПРАВА, НА ТРАВЕРЗЕ.  КАКОГО ДЕЙСТВИЯ СЛЕДУЕТ  \"ИЗБЕГАТЬ\" ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Отворот вправо."_cp866},
          {1, 120, "       2. Отворот влево."_cp866},
          {1, 150, "       3. Сбавление хода."_cp866},
          {1, 180, "       4. Остановка движения."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // One answer fewer than in variant 6, so the last row is at y 180 and the span goes back to
      // 90.
      AnswerSpan = 90;
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11).  КАКУЮ ДИСТАНЦИЮ ДОПУСКАЮТ ПРАВИЛА МЕЖДУ СУДАМИ СЛЕДУЮЩИМИ В ТУМАНЕ,"_cp866},
          {1, 30, "       В КИЛЬВАТЕР ?"_cp866},
      };
      // The first two answers are fixed distances and the last two are multiples of the braking
      // distance; all four are plain text, and nothing here computes with the figures.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Не менее 300 м."_cp866},
          {1, 120, "       2. Не менее 500 м."_cp866},
          {1, 150, "       3. Не менее 3-х кратного тормозного пути."_cp866},
          {1, 180, "       4. Не менее 5-ти кратного тормозного пути."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 9: {
      // Three headline lines at y 20, 30 and 40 still leave 50 pixels before the first answer. The
      // first line breaks a word by hand, and the second entry completes it.
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11).  СЛЕДУЕТЕ В ТУМАНЕ В ОНЕЖСКОМ ОЗЕРЕ. УСЛЫШАЛИ ВПЕРЕДИ ОДИН ПРОДОЛЖИ-"_cp866},
          {1, 30, "       ТЕЛЬНЫЙ ГУДОК. НА ЭКРАНЕ РЛС НИКОГО НЕ НАБЛЮДАЕТЕ."_cp866},
          {1, 40, "       ВАШЕ ПЕРВОЕ ДЕЙСТВИЕ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Переключить РЛС на шкалы меньшего диаметра."_cp866},
          {1, 120, "       2. Остановить движение."_cp866},
          {1, 150, "       3. Отвернуть вправо, подав звуковой сигнал."_cp866},
          {1, 180, "       4. Отвернуть влево, подав звуковой сигнал."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 11).  ПРИ КАКОЙ ВИДИМОСТИ ДОПУСКАЮТ ПРАВИЛА ПОДХОД СУДНА К ПРИЧАЛУ, ШЛЮЗУ,"_cp866},
          {1, 30, "       ДРУГОМУ СУДНУ ..... В ТУМАНЕ ?"_cp866},
      };
      // The fifth row at y 210 makes this the fourth variant here with five answers, after 2, 3
      // and 6.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. При видимости берега по траверзу подхода."_cp866},
          {1, 120, "       2. Не менее 2-х длин судна."_cp866},
          {1, 150, "       3. Не менее 3-х длин судна."_cp866},
          {1, 180, "       4. Не менее 0,5 км."_cp866},
          {1, 210, "       5. Не менее 1,0 км."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // This is set after the layout call, as in the other variants, so the value in force on
      // return is the one that fits the rows just written, 210 - 90.
      AnswerSpan = 120;
      break;
    }
    default:
      break;  // no such variant: nothing to show
  }
}

}  // namespace inland
