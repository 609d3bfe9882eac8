// Question 17: when the navigation lights burn and what sectors and ranges they have, and
// which vessel hoists the day signals or the flag shown.
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/services.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;
using enum day_signal::Element;

namespace {

// Two flags, one above the other: the second 60 pixels lower than the first.
void DrawTwoFlags() {
  // DrawSwallowtailFlag takes no position, so the viewport is moved instead of the flag. Both
  // viewports are as large as the one SetPictureViewPort sets, but start at rows 0 and 60 instead
  // of 40. The pair therefore lies around the place of the single flag in variant 4: one flag 40
  // pixels higher, the other 20 lower.
  SetViewPort(0, 0, 150, 200, true);
  DrawSwallowtailFlag();
  // Rows 60 to 200 belong to both viewports, so the second flag is drawn over part of the first
  // one's area.
  SetViewPort(0, 60, 150, 260, true);
  DrawSwallowtailFlag();
}

}  // namespace

// Odd variants ask in text on the grey panel; even ones show a picture beside the answer box.
void ShowQuestion17(int variant) {
  // A picture variant has to keep its order: blank the area, draw the picture, then draw the box.
  // DrawAnswerBox leaves the viewport on the box, so a picture drawn after it would land among the
  // options. In the variants below, AnswerSpan is the distance in pixels from the row of the first
  // option's digit to that of the last.
  switch (variant) {
    case 1: {
      // The arrays are static because the layout functions receive only spans over them, and
      // constexpr has the code page conversion done at compile time.
      static constexpr TextLine kHeadline[] = {
          {1, 50, " 17).  КОГДА ВКЛЮЧАЮТСЯ НАВИГАЦИОННЫЕ ОГНИ НА СУДНЕ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ОТ ЗАХОДА СОЛНЦА ДО 08.00."_cp866},
          {1, 120, "       2. С ЗАХОДА ДО ВОСХОДА СОЛНЦА."_cp866},
          {1, 150, "       3. С 24.00 ДО 08.00."_cp866},
          {1, 180, "       4. ОТ ЗАХОДА ДО ВОСХОДА СОЛНЦА "_cp866},
          {1, 195, "          И В ОГРАНИЧЕННУЮ ВИДИМОСТЬ."_cp866},
      };
      // WriteTextLayout sets no colour for the headline, only white for the options, so magenta
      // has to be chosen before the call. Afterwards the colour stays white.
      SetColor(kMagenta);
      WriteTextLayout(kHeadline, kOptions);
      // There are five lines but four options, as row 195 continues option 4. The span runs from
      // digit to digit: 180 - 90 = 90.
      AnswerSpan = 90;
      break;
    }
    case 2: {
      static constexpr TextLine kHeadline[] = {
          {90, 50, "17). КАКОЕ СУДНО ПОДНИМАЕТ ЗНАКИ."_cp866},
      };
      // Six options fit only at 15 pixels a row. At 30 the last would start at 90 + 5 * 30 = 240,
      // below the lower edge of the box at 239.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. СУДНО НА ЯКОРЕ."_cp866},
          {1, 105, "       2. БУКСИРОВЩИК."_cp866},
          {1, 120, "       3. СУДНО ЛИШ. ВОЗМ. УПРАВЛЯТЬСЯ."_cp866},
          {1, 135, "       4. СУДНО ЗАНЯТОЕ ПОДВОДНЫМИ РАБОТАМИ."_cp866},
          {1, 150, "       5. СУДНО НА МЕЛИ."_cp866},
          {1, 165, "       6. СУДНО ЗАНЯТОЕ ВОДОЛАЗНЫМИ РАБОТАМИ."_cp866},
      };
      BlankQuestionArea();
      // The dense mode goes with rows 15 pixels apart and the spaced one with rows 30 apart, so
      // the mode and the y values of the options must change together.
      AnswerMode = AnswerLayout::kAnswerBoxDense;
      SetPictureViewPort();
      // The elements are drawn in the order listed, and the background closes each such list.
      for (int element : {kMastAndStay, kUpperBall, kMiddleBall, kLowerBall, kBackground})
        DrawDaySignalElement(element);
      // The box is outlined in whatever colour is current, so the picture drawn before it must
      // leave that colour white.
      DrawAnswerBox(kHeadline, kOptions);
      // Five steps of 15 pixels, from row 90 to row 165.
      AnswerSpan = 75;
      break;
    }
    case 3: {
      static constexpr TextLine kHeadline[] = {
          {1, 50, " 17). ДАЙТЕ ПРАВИЛЬНУЮ ХАРАКТЕРИСТИКУ \"ТОПОВОГО ОГНЯ\" ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. СЕКТОР 225 ГРАДУСОВ, ДАЛЬНОСТЬ 8 КМ."_cp866},
          {1, 120, "       2. СЕКТОР 205 ГРАДУСОВ, ДАЛЬНОСТЬ 8 КМ.."_cp866},
          {1, 150, "       3. СЕКТОР 245 ГРАДУСОВ, ДАЛЬНОСТЬ 7 КМ.."_cp866},
          {1, 180, "       4. СЕКТОР 225 ГРАДУСОВ, ДАЛЬНОСТЬ 6 КМ.."_cp866},
      };
      SetColor(kMagenta);
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 4: {
      static constexpr TextLine kHeadline[] = {
          {90, 50, "17). КАКОЕ СУДНО ПОДНИМАЕТ ФЛАГ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. НЕФТЕСТАНЦИЯ."_cp866},
          {1, 120, "       2. CУДНО,ЗАНЯТОЕ ПОДВОДНЫМИ РАБОТАМИ."_cp866},
          {1, 150, "       3. СУДНО,ЗАНЯТОЕ ВОДОЛАЗНЫМИ РАБОТАМИ."_cp866},
          {1, 180, "       4. РЫБОЛОВНОЕ СУДНО С ТРАЛОМ."_cp866},
      };
      BlankQuestionArea();
      AnswerMode = AnswerLayout::kAnswerBoxSpaced;
      // Sets the origin for the flag, which is drawn relative to the viewport.
      SetPictureViewPort();
      DrawSwallowtailFlag();
      DrawAnswerBox(kHeadline, kOptions);
      // Three steps of 30 pixels between the four options.
      AnswerSpan = 90;
      break;
    }
    case 5: {
      static constexpr TextLine kHeadline[] = {
          {1, 50, " 17).  ДАЙТЕ ПРАВИЛЬНУЮ ХАРАКТЕРИСТИКУ БОРТОВОГО ОГНЯ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. СЕКТОР 90 ГРАДУСОВ, ДАЛЬНОСТЬ 4 КМ.."_cp866},
          {1, 120, "       2. СЕКТОР 102,5 ГРАДУСОВ, ДАЛЬНОСТЬ 3,7 КМ.."_cp866},
          {1, 150, "       3. СЕКТОР 112,5 ГРАДУСОВ, ДАЛЬНОСТЬ 3,7 КМ.."_cp866},
          {1, 180, "       4. СЕКТОР 122,5 ГРАДУСОВ, ДАЛЬНОСТЬ 4 КМ.."_cp866},
      };
      // The text variants do not touch AnswerMode, so the value it has on entry stays in force.
      SetColor(kMagenta);
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {90, 50, "17). КАКОЕ СУДНО ПОДНИМАЕТ ЗНАК."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.  БУКСИРОВЩИК."_cp866},
          {1, 105, "       2.  РЫБОЛОВНОЕ СУДНО С ТРАЛОМ."_cp866},
          {1, 120, "       3.  РЫБОЛОВНОЕ СУДНО С НЕТРАЛОВЫМИ СНАСТЯМИ."_cp866},
          {1, 135, "       4.  ПАРУСНОЕ СУДНО С МОТОРОМ НА ХОДУ."_cp866},
      };
      BlankQuestionArea();
      AnswerMode = AnswerLayout::kAnswerBoxDense;
      SetPictureViewPort();
      for (int element : {kMastAndStay, kConeDown, kBackground}) DrawDaySignalElement(element);
      DrawAnswerBox(kHeadline, kOptions);
      // Four options in dense rows give three steps of 15, half the span of four spaced ones.
      AnswerSpan = 45;
      break;
    }
    case 7: {
      static constexpr TextLine kHeadline[] = {
          {1, 50, " 17).  ДАЙТЕ ПРАВИЛЬНУЮ ХАРАКТЕРИСТИКУ \"КОРМОВОГО ОГНЯ\" ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. СЕКТОР 112,5 ГРАДУСОВ, ДАЛЬНОСТЬ 4 КМ.."_cp866},
          {1, 120, "       2. СЕКТОР 135 ГРАДУСОВ, ДАЛЬНОСТЬ 3,7 КМ.."_cp866},
          {1, 150, "       3. СЕКТОР 180 ГРАДУСОВ, ДАЛЬНОСТЬ 3,7 КМ.."_cp866},
          {1, 180, "       4. СЕКТОР 360 ГРАДУСОВ, ДАЛЬНОСТЬ 4,7 КМ.."_cp866},
      };
      SetColor(kMagenta);
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {90, 50, "17). КАКОЕ СУДНО ПОДНИМАЕТ ЗНАКИ."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.  СУДНО ЗАНЯТОЕ ВОДОЛАЗН. РАБОТАМИ НА ЯКОРЕ."_cp866},
          {1, 105, "       2.  СУДНО ЗАНЯТОЕ ПОДВОДН. РАБОТАМИ НА ЯКОРЕ."_cp866},
          {1, 120, "       3.  СУДНО ЛИШЕННОЕ ВОЗМ. УПРАВЛЯТЬСЯ."_cp866},
          {1, 135, "       4.  ЗЕМСНАРЯД РАБОТАЮЩИЙ НА ФАРВАТЕРЕ."_cp866},
      };
      BlankQuestionArea();
      AnswerMode = AnswerLayout::kAnswerBoxDense;
      SetPictureViewPort();
      // The same stack as in variant 2 but without the lower ball, so the two pictures differ in
      // that element alone.
      for (int element : {kMastAndStay, kUpperBall, kMiddleBall, kBackground})
        DrawDaySignalElement(element);
      DrawAnswerBox(kHeadline, kOptions);
      AnswerSpan = 45;
      break;
    }
    case 9: {
      static constexpr TextLine kHeadline[] = {
          {1, 50, " 17).  ДАЙТЕ ПРАВИЛЬНУЮ ХАРАКТЕРИСТИКУ \"БУКСИРОВОЧНОГО ОГНЯ\" ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. БЕЛЫЙ, 135 ГРАДУСОВ ДАЛЬНОСТЬ 3,7 КМ."_cp866},
          {1, 120, "       2. ЖЕЛТЫЙ, 135 ГРАДУСОВ ДАЛЬНОСТЬ 3,7 КМ."_cp866},
          {1, 150, "       3. ЖЕЛТЫЙ, 180 ГРАДУСОВ ДАЛЬНОСТЬ 4,0 КМ."_cp866},
          {1, 180, "       4. ЖЕЛТЫЙ, 360 ГРАДУСОВ ДАЛЬНОСТЬ 4,0 КМ."_cp866},
      };
      SetColor(kMagenta);
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {90, 50, "17). КАКОЕ СУДНО ПОДНИМАЕТ ФЛАГ ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. СУДНО,ЗАНЯТОЕ ВОДОЛАЗНЫМИ РАБОТАМИ."_cp866},
          {1, 120, "       2. CУДНО,ЗАНЯТОЕ ПОДВОДНЫМИ РАБОТАМИ."_cp866},
          {1, 150, "       3. БУНКЕРОВЩИК."_cp866},
          {1, 180, "       4. ЗЕМСНАРЯД."_cp866},
      };
      BlankQuestionArea();
      AnswerMode = AnswerLayout::kAnswerBoxSpaced;
      // SetPictureViewPort is not called here because DrawTwoFlags sets its own viewports.
      DrawTwoFlags();
      DrawAnswerBox(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    // An unknown variant draws nothing and leaves AnswerMode and AnswerSpan as they were.
    default:
      break;
  }
}

}  // namespace inland
