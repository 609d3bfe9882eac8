// Question 10: navigation in restricted visibility: which vessels may move, who keeps the
// watch, what governs it.
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

// The text layout on the grey panel; the answer entry keeps the layout the shell chose.
void ShowQuestion10(int variant) {
  // Every variant follows one pattern: two local tables, one call that writes them, then
  // AnswerSpan set to match the option rows. AnswerMode is not touched here, so the layout has to
  // be right before the call.
  switch (variant) {
    case 1: {
      // The braces around each case give it its own scope, which lets all variants reuse the names
      // kHeadline and kOptions. The tables are static constexpr, so they are built at compile time
      // and not filled again on each call.
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 10).  ДОПУСКАЮТ-ЛИ ПРАВИЛА ДВИЖЕНИЕ ПРИ ВИДИМОСТИ МЕНЕЕ 1 км ТАНКЕРАМ С"_cp866},
          {1, 30,
           "       НЕФТЕГРУЗОМ, С ТЕМПЕРАТУРОЙ ВСПЫШКИ НИЖЕ 60 ГРАДУСОВ, ОБОРУДОВАННЫМ"_cp866},
          {1, 40, "       ИСПРАВНЫМИ РЛС, КОМПАСОМ И УКВ РАДИОСТАНЦИЕЙ ?"_cp866},
      };
      // The answer number is part of the text and is not derived from the position in the table.
      // Whoever reorders the rows must renumber the strings as well, and keep y rising in the same
      // order.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Допускают."_cp866},
          {1, 120, "       2. Не допускают."_cp866},
          {1, 150, "       3. Допускают, дойти до порта или рейда."_cp866},
          {1, 180, "       4. Допускают, при наличии 2-х исправных РЛС."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // The span runs from the first option row to the last, 180 - 90 = 90, or three steps of 30
      // pixels between four answers.
      AnswerSpan = 90;
      break;
    }
    case 2: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 10).  ДОПУСКАЮТ-ЛИ ПРАВИЛА ДВИЖЕНИЕ ПРИ ВИДИМОСТИ МЕНЕЕ 1 км СКОРОСТНЫМ"_cp866},
          {1, 30, "       СУДАМ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Допускают."_cp866},
          {1, 120, "       2. Не допускают."_cp866},
          {1, 150, "       3. Допускают, до безопасной стоянки, в водоизмещающем положении."_cp866},
          {1, 180, "       4. Допускают, до безопасной стоянки, как можно быстрее."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 3: {
      // The prefix " 10).  " is seven characters long, as is the indent of the second line, so
      // both lines of the question start in the same column.
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 10).  ДОПУСКАЮТ-ЛИ ПРАВИЛА ДВИЖЕНИЕ ПЛОТОВЫМ СОСТАВАМ ПРИ ВИДИМОСТИ"_cp866},
          {1, 30, "       МЕНЕЕ  1 км ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Не допускают."_cp866},
          {1, 120,
           "       2. Допускают, при наличии исправных РЛС, компаса и УКВ рад/станции."_cp866},
          {1, 150, "       3. Допускают, до ближайшего порта-убежища."_cp866},
          {1, 180, "       4. Допускают, только по озерам и водохранилищам."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 4: {
      // This headline sits 20 pixels lower than in the other variants, at y 40 and 50. The options
      // still begin at y 90, so the span is unaffected.
      static constexpr TextLine kHeadline[] = {
          {1, 40,
           " 10).  КАКИМ СУДАМ ЗАПРЕЩЕНО ДВИЖЕНИЕ ПРИ ВИДИМОСТИ МЕНЕЕ 1 км  ПРИ ЛЮБЫХ"_cp866},
          {1, 50, "       ОБСТОЯТЕЛЬСТВАХ И БЕЗ КАКИХ ЛИБО ОГОВОРОК ?"_cp866},
      };
      // The last three strings end in padding spaces. These are part of the text that is written,
      // but they move neither the start of a row nor its y, so the span is worked out as usual.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Танкерам с нефтегрузом, с температурой ниже 60 градусов."_cp866},
          {1, 120,
           "       2. Скоростным судам.                                              "_cp866},
          {1, 150,
           "       3. Плотоводам.                                                    "_cp866},
          {1, 180,
           "       4. Буксировщикам с плавдоками на буксире.                         "_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 5: {
      // The word at the end of the first line is hyphenated by hand and goes on in the next entry,
      // so the two strings have to be edited together.
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 10).  ДОПУСКАЮТ-ЛИ ПРАВИЛА ДВИЖЕНИЕ СУДНА С НЕРАБОТАЮЩЕЙ УКВ РАДИОСТАН-"_cp866},
          {1, 30, "       ЦИЕЙ, ПРИ ВИДИМОСТИ МЕНЕЕ 1 км ?"_cp866},
      };
      // With a fifth answer the rows run from y 90 to 210, still 30 apart.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Допускают, только на водохранилищах."_cp866},
          {1, 120, "       2. Допускают, при ширине судового хода более 200 м."_cp866},
          {1, 150, "       3. Допускают на участках с кардинальной системой обстановки."_cp866},
          {1, 180, "       4. Допускают при любых условиях."_cp866},
          {1, 210, "       5. Не допускают."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // Four steps of 30 pixels separate five answers, hence 120 where the four-answer variants
      // have 90. A smaller value would no longer match the row at y 210.
      AnswerSpan = 120;
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 10).  КТО ИЗ СУДОВОДИТЕЛЕЙ И КАКИМ ОБРАЗОМ МОЖЕТ ПРОДОЛЖИТЬ СУДОВОЖДЕНИЕ"_cp866},
          {1, 30, "       ПРИ ВИДИМОСТИ МЕНЕЕ 1 км ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Один капитан."_cp866},
          {1, 120, "       2. Любой судоводитель, кроме 3 штурмана."_cp866},
          {1, 150, "       3. Не менее двух судоводителей штурманов."_cp866},
          {1, 180, "       4. Капитан и любой штурман."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 7: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 10).  КАКОЙ ДОКУМЕНТ РЕГЛАМЕНТИРУЕТ УЧАСТКИ ЗАПРЕЩЕННЫЕ ДЛЯ СУДОВОЖДЕНИЯ"_cp866},
          {1, 30, "       В ОГРАНИЧЕННУЮ ВИДИМОСТЬ ?"_cp866},
      };
      // Again five answers, so this variant and variant 5 are the two here that need the longer
      // span.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Местные Правила плавания (бассейнов)."_cp866},
          {1, 120, "       2. Атласы ЕГС."_cp866},
          {1, 150, "       3. Циркуляр Директора Департамента РТ."_cp866},
          {1, 180, "       4. Правила Плавания по ВВП."_cp866},
          {1, 210, "       5. Информационный бюллетень."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 120;
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, " 10).  КАКИМ СУДАМ РАЗРЕШЕНО ДВИЖЕНИЕ ПРИ ВИДИМОСТИ МЕНЕЕ  1 км,  ПРИ"_cp866},
          {1, 30, "       ШИРИНЕ СУДОВОГО ХОДА  от 100  до 200 м.  ?"_cp866},
      };
      // The answers differ in both the kind of vessel and the direction, so each string has to be
      // read as a whole when one is changed.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Одиночным судам - вниз"_cp866},
          {1, 120, "       2. Одиночным судам - вниз/вверх, толкачам - вверх."_cp866},
          {1, 150, "       3. Судам и составам - вниз/вверх. Плотовым составам - вверх."_cp866},
          {1, 180, "       4. Всем - вниз/вверх."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 9: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 10).  ПРИ КАКИХ УСЛОВИЯХ ВИДИМОСТИ ПРАВИЛА ДОПУСКАЮТ ДВУХСТОРОННЕЕ ДВИЖЕ-"_cp866},
          {1, 30, "       НИЕ НА КАНАЛЕ ?"_cp866},
      };
      // Five entries but four answers: the line at y 195 continues answer 4, 15 pixels below its
      // first line, and carries no number.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. При видимости не менее 1 км."_cp866},
          {1, 120, "       2. При видимости не менее 2 км."_cp866},
          {1, 150, "       3. При видимости берегов."_cp866},
          {1, 180,
           "       4. При видимости берегов и не менее 2-х длин судна, состава по носу"_cp866},
          {1, 195, "          ( по курсу )."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // The span counts to the first line of the last answer, 180 - 90 = 90; measuring to the
      // continuation at y 195 would give 105 and break the step of 30.
      AnswerSpan = 90;
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           " 10).  КАКИМ СУДАМ РАЗРЕШЕНО ДВИЖЕНИЕ ПРИ ВИДИМОСТИ МЕНЕЕ 1 км, ПРИ ШИРИНЕ"_cp866},
          {1, 30, "       СУДОВОГО ХОДА МЕНЕЕ  100 м  ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. Одиночным судам, только вверх."_cp866},
          {1, 120, "       2. Одиночным судам, только вниз."_cp866},
          {1, 150, "       3. Одиночным судам, в обоих направлениях."_cp866},
          {1, 180, "       4. Толкаемым составам, только вверх."_cp866},
      };
      // AnswerSpan is a shared value that outlives the call, so each variant sets it, even where
      // it equals the one before. Otherwise a span of 120 left by a five-answer question would
      // carry over.
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    default:
      break;  // no such variant: nothing to show
  }
}

}  // namespace inland
