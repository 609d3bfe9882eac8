// Question 9: under-keel clearance, the fairway of reservoirs, and the signs and lights by
// which a bridge marks its spans for the vessels passing under it.
#include "inland/questions/picture_panels.h"
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/services.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;
using enum pier::Element;

namespace {

using SignPanel = void (*)();

// Four bridge signs side by side on black, each numbered in its top-left corner; the answer
// is the panel, chosen by the frames of the answer entry.
void ShowSignPanels(std::span<const TextLine> headline, const SignPanel (&panels)[4]) {
  static constexpr std::string_view kNumbers[4] = {"1."_cp866, "2."_cp866, "3."_cp866, "4."_cp866};
  // The answer layout is switched here because these variants are answered by picking a panel and
  // not a text row.
  AnswerMode = AnswerLayout::kPicturePanels;
  BlankQuestionArea();
  // SignalX and SignalY carry the panel's corner to the drawers, which take no arguments. The
  // value 40 is the same top edge that SetPanelViewPort uses.
  SignalY = 40;
  for (int k = 1; k <= 4; ++k) {
    // The corners come out at x 0, 160, 320 and 480, in step with the answer frames.
    SignalX = static_cast<int16_t>(PanelX(k));
    panels[k - 1]();
    // The number is written after its panel so that it lies on top. The loop sets no viewport
    // itself, so (9, 9) counts from the one in force after the panel call.
    OutTextXY(9, 9, kNumbers[k - 1]);
  }
  // The headline needs the full width with its origin at the screen corner, so the viewport is set
  // again once the panels are done.
  SetViewPort(0, 0, 639, 240, true);
  WriteLines(headline);
  // The span is the distance from the first choice to the last: three steps of 160 pixels between
  // four panels.
  AnswerSpan = 480;
}

// The pier with its green lights at the left, the options in the grey box beside it. The box
// is flooded from just inside its corner; (seedX, seedY) is that seed.
template <std::size_t N>
void ShowBridgePier(std::span<const TextLine> headline, const int8_t (&pier)[N], int seedX,
                    int seedY, std::span<const TextLine> options) {
  // The area is cleared before anything is drawn, and the picture comes before the box. N is
  // deduced from the list, so the variants can pass piers with different numbers of lights.
  BlankQuestionArea();
  AnswerMode = AnswerLayout::kAnswerBoxSpaced;
  WriteLines(headline);
  SetPictureViewPort();
  DrawElements(DrawBridgePierElement, pier);
  // Moving the origin to x 160 puts the box to the right of the picture and lets the options keep
  // the x of 1 that the plain text variants use.
  SetViewPort(160, 0, 639, 240, true);
  SetFillStyle(kSolidFill, kLightGray);
  // The frame is drawn in the current pen, which has to be white here, because the flood on the
  // next line stops at white.
  Rectangle(0, 40, 470, 239);
  // The flood comes before the options, as white letters already in the box would block it and
  // keep the grey out of their closed loops.
  FloodFill(seedX, seedY, kWhite);
  SetColor(kWhite);
  WriteLines(options);
  SetViewPort(160, 0, 639, 240, true);
  // The four options stand at y 90, 120, 150 and 180, so the first and last are 90 apart.
  AnswerSpan = 90;
}

}  // namespace

// Variants 1, 2 and 7 are plain text, 3 to 6 show sign panels and 8 to 10 show the bridge pier.
// Any other number leaves the screen, AnswerMode and AnswerSpan as they were.
void ShowQuestion9(int variant) {
  switch (variant) {
    case 1: {
      // Each entry is x, y and text. The second line is indented by seven characters, the length
      // of the "  9).  " prefix, so that it continues under the first word.
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  9).  КАКОВ МИНИМАЛЬНО-ДОПУСТИМЫЙ ЗАПАС ВОДЫ ПОД ДНИЩЕМ САМОХОДНОГО СУДНА"_cp866},
          {1, 30, "       НА КАМЕНИСТОМ УЧАСТКЕ С ГЛУБИНАМИ СВЫШЕ - 300 см  ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.  - 15 см."_cp866},
          {1, 120, "       2.  - 20 см."_cp866},
          {1, 150, "       3.  - 25 см."_cp866},
          {1, 180, "       4.  - 30 см."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      // The value follows the option table, 180 - 90, and has to change with it if a row is added
      // or moved.
      AnswerSpan = 90;
      break;
    }
    case 2: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  9).  КАКОВ МИНИМАЛЬНЫЙ ЗАПАС ВОДЫ ПОД ДНИЩЕМ САМОХОДНОГО СУДНА НАД БЕТОН-"_cp866},
          {1, 30, "       НЫМ, ГЛУБИНОЙ СВЫШЕ 250 см, ПОРОГОМ ШЛЮЗА ?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.  - 15 см."_cp866},
          {1, 120, "       2.  - 25 см."_cp866},
          {1, 150, "       3.  - 30 см."_cp866},
          {1, 180, "       4.  - 40 см."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 3: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "  9).  КАКИМ ЗНАКОМ ОБОЗНАЧАЕТСЯ ОСЬ СУДОВОГО ХОДА НА МОСТУ ДЛЯ ПРОХОДА"_cp866},
          {1, 30, "       СУДОВ ИДУЩИХ СВЕРХУ ?"_cp866},
      };
      // The position in this array is the answer digit: 1 is the diamond, 2 the circle, 3 the
      // triangle and 4 the square. Swapping two entries changes which digit names which sign.
      static constexpr SignPanel kPanels[4] = {DrawDiamondSignPanel, DrawCircleSignPanel,
                                               DrawTriangleSignPanel, DrawSquareSignPanel};
      ShowSignPanels(kHeadline, kPanels);
      break;
    }
    case 4: {
      static constexpr TextLine kHeadline[] = {
          {5, 5, "9). КАКИМ ЗНАКОМ ОБОЗНАЧАЕТСЯ ОСЬ С.Х. НА МОСТУ"_cp866},
          {5, 16, "ДЛЯ ПРОХОДА СУДОВ, ИДУЩИХ ВВЕРХ ?"_cp866},
      };
      static constexpr SignPanel kPanels[4] = {DrawCircleSignPanel, DrawSquareSignPanel,
                                               DrawDiamondSignPanel, DrawTriangleSignPanel};
      ShowSignPanels(kHeadline, kPanels);
      break;
    }
    case 5: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "  9).  КАКИМ ЗНАКОМ ОБОЗНАЧАЕТСЯ ОСЬ СУДОВОГО ХОДА НА МОСТУ ДЛЯ ПРОХОДА"_cp866},
          {1, 30, "       ПЛОТОВЫМ СОСТАВАМ ?"_cp866},
      };
      // Variants 5 and 6 share this order of signs and differ in the headline alone.
      static constexpr SignPanel kPanels[4] = {DrawDiamondSignPanel, DrawSquareSignPanel,
                                               DrawCircleSignPanel, DrawTriangleSignPanel};
      ShowSignPanels(kHeadline, kPanels);
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "  9).  КАКИМ ЗНАКОМ ОБОЗНАЧАЕТСЯ ОСЬ СУДОВОГО ХОДА НА МОСТУ ДЛЯ ПРОХОДА"_cp866},
          {1, 30, "       МАЛОМЕРНЫХ СУДОВ ?"_cp866},
      };
      static constexpr SignPanel kPanels[4] = {DrawDiamondSignPanel, DrawSquareSignPanel,
                                               DrawCircleSignPanel, DrawTriangleSignPanel};
      ShowSignPanels(kHeadline, kPanels);
      break;
    }
    case 7: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "  9).  БЕРЕГ СЧИТАЕТСЯ ХОДОВЫМ В ВОДОХРАНИЛИЩЕ ПРИ ШИРИНЕ НЕСУДОХОДНОЙ"_cp866},
          {1, 30, "       ПОЛОСЫ  НЕ БОЛЕЕ :"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.  - 100 м."_cp866},
          {1, 120, "       2.  -  70 м."_cp866},
          {1, 150, "       3.  -  50 м."_cp866},
          {1, 180, "       4.  -  30 м."_cp866},
      };
      WriteTextLayout(kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "  9).  КАКУЮ ВЫСОТУ ПОДМОСТОВОГО ГАБАРИТА ОТ РСУ (Расчетный Судоходный"_cp866},
          {1, 30,
           "       Уровень) ОБОЗНАЧАЮТ  4 ЗЕЛЕНЫХ ВЕРТИКАЛЬНЫХ ОГНЯ НА УСТОЯХ МОСТА ?"_cp866},
      };
      // The number of lights in each column is what the headline asks about, here four. The list
      // opens with the structure and ends with the water.
      static constexpr int8_t kPier[] = {kSpanAndPier, kLeftLight1,  kLeftLight2,  kLeftLight3,
                                         kLeftLight4,  kRightLight1, kRightLight2, kRightLight3,
                                         kRightLight4, kWater};
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. От 10 м до 13 м."_cp866},
          {1, 120, "       2. От 13 м до 16 м."_cp866},
          {1, 150, "       3. Свыше 16 м."_cp866},
          {1, 180, "       4. Свыше 20 м."_cp866},
      };
      ShowBridgePier(kHeadline, kPier, 4, 44, kOptions);
      break;
    }
    case 9: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  9).  КАКУЮ ВЫСОТУ ПОДМОСТОВОГО ГАБАРИТА ОТ РСУ (расчетный судоходный уро-"_cp866},
          {1, 30, "       вень) ОБОЗНАЧАЮТ ТРИ ЗЕЛЕНЫХ ВЕРТИКАЛЬНЫХ ОГНЯ НА УСТОЯХ МОСТА ?"_cp866},
      };
      // Lights are counted from the top, so leaving out number 4 on both sides removes the lowest
      // pair.
      static constexpr int8_t kPier[] = {kSpanAndPier, kLeftLight1,  kLeftLight2,  kLeftLight3,
                                         kRightLight1, kRightLight2, kRightLight3, kWater};
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.   До 10 м."_cp866},
          {1, 120, "       2.   От 10 до 13 м."_cp866},
          {1, 150, "       3.   От 13 до 16 м."_cp866},
          {1, 180, "       4.   Свыше 16 м."_cp866},
      };
      ShowBridgePier(kHeadline, kPier, 4, 44, kOptions);
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {1, 20,
           "  9).  КАКУЮ ВЫСОТУ ПОДМОСТОВОГО ГАБАРИТА ОТ РСУ (расчетный судоходный уро-"_cp866},
          {1, 30, "       вень) ОБОЗНАЧАЮТ  2 ЗЕЛЕНЫХ, ВЕРТИКАЛЬНЫХ ОГНЯ НА УСТОЯХ МОСТА ?"_cp866},
      };
      static constexpr int8_t kPier[] = {kSpanAndPier, kLeftLight1,  kLeftLight2,
                                         kRightLight1, kRightLight2, kWater};
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1.   До 10 м."_cp866},
          {1, 120, "       2.   От 10 до 13 м."_cp866},
          {1, 150, "       3.   От 13 до 16 м."_cp866},
          {1, 180, "       4.   Свыше 16 м."_cp866},
      };
      // The seed is two pixels in from the box corner at (0, 40) and not four as in variants 8 and
      // 9; both points lie inside the frame and fill the same area.
      ShowBridgePier(kHeadline, kPier, 2, 42, kOptions);
      break;
    }
    default:
      break;
  }
}

}  // namespace inland
