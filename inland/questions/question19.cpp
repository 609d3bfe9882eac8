// Question 19: the character of the light of the buoy or shore sign shown.
#include <initializer_list>

#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/state/services.h"
#include "inland/state/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

namespace {

// The mark at the left without a frame, so that its cyan ground fills the whole picture, and
// the options in the answer box beside it.
void ShowLightCharacter(void (*drawer)(int), std::initializer_list<int> elements,
                        std::span<const TextLine> headline, std::span<const TextLine> options) {
  // The picture comes before the box because DrawAnswerBox moves the viewport to the box and
  // leaves it there. The picture must also leave the colour white, as the box is outlined in the
  // current one.
  BlankQuestionArea();
  SetPictureViewPort();
  // Every listed element is drawn. The list carries its own length, so no 0 ends it, unlike the
  // table rows that DrawElements reads. The drawer must be the one that belongs to the enumeration
  // of the elements, since both arrive as plain int and a mismatch would still compile.
  for (int element : elements) drawer(element);
  DrawAnswerBox(headline, options);
}

}  // namespace

// Each case passes a drawer, its elements and the texts to ShowLightCharacter, then sets
// AnswerSpan itself, because the helper does not count the options.
void ShowQuestion19(int variant) {
  // Every variant, even one that does not exist, answers in the boxes beside the picture.
  AnswerMode = AnswerLayout::kAnswerBoxSpaced;
  // The cases bring in their enumerations separately, since cardinal::Element and mark::Kind both
  // have a kBackground.
  switch (variant) {
    case 1: {
      using enum cardinal::Element;
      // The x is relative to the box, which starts at screen column 160, so this headline begins
      // at column 250.
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"СЕВЕРНЫЙ\"."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. ГРУППОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      // The same elements as panel 3 of question 18, variant 6, where this buoy has to be
      // recognised by name. A change to one list needs the same change in the other.
      ShowLightCharacter(
          DrawCardinalBuoyElement,
          {kBody, kMiddleLine, kLowerConeUp, kUpperConeUp, kYellowLowerHalf, kBackground},
          kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 2: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"ЮЖНЫЙ\"."_cp866},
      };
      // The line at row 135 continues option 2 and has no digit, so it fits between two rows that
      // are 30 apart without shifting the options after it.
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. ГРУППОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 135, "          (6 проблесков + 1 длинный проблеск)"_cp866},
          {1, 150, "       3. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. 3-х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 210, "       5. ПОСТОЯННЫЙ."_cp866},
      };
      ShowLightCharacter(
          DrawCardinalBuoyElement,
          {kBody, kMiddleLine, kLowerConeDown, kUpperConeDown, kYellowUpperHalf, kBackground},
          kHeadline, kOptions);
      // Five options give four steps of 30, from row 90 to row 210; the continuation line does not
      // count.
      AnswerSpan = 120;
      break;
    }
    case 3: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"ЗАПАДНЫЙ\"."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ГРУППОЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. 3-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      // The cones and the yellow parts are both the opposite of those in the next variant, so the
      // two buoys must not be mixed up when a list is edited.
      ShowLightCharacter(
          DrawCardinalBuoyElement,
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowEnds, kBackground}, kHeadline,
          kOptions);
      AnswerSpan = 90;
      break;
    }
    case 4: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"ВОСТОЧНЫЙ\"."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ПОСТОЯННЫЙ."_cp866},
          {1, 120, "       2. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. 3-Х ПРОБЛЕСКОВЫЙ."_cp866},
      };
      // Matches panel 2 of question 18, variant 8.
      ShowLightCharacter(
          DrawCardinalBuoyElement,
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kYellowBand, kBackground}, kHeadline,
          kOptions);
      AnswerSpan = 90;
      break;
    }
    case 5: {
      using enum cardinal::Element;
      // The headline starts at 30 instead of 90 because of its length. Its first line has 51
      // characters of 8 pixels, 408 in all: from 30 it ends at 438, but from 90 it would reach
      // 498, beyond the right edge of the box at 470. The second line, at row 65, still stays
      // clear of the first option at row 90.
      static constexpr TextLine kHeadline[] = {
          {30, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ ОГРАЖДАЮЩЕГО ОТДЕЛЬНУЮ"_cp866},
          {30, 65, "ОПАСНОСТЬ МАЛЫХ РАЗМЕРОВ (Кард.сист.)?"_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ПОСТОЯННЫЙ."_cp866},
          {1, 120, "       2. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
      };
      ShowLightCharacter(DrawCardinalBuoyElement,
                         {kBody, kTwoBandLines, kLowerBall, kUpperBall, kRedBand, kBackground},
                         kHeadline, kOptions);
      // The second line of the headline does not move the options, so the span is that of four
      // options as usual.
      AnswerSpan = 90;
      break;
    }
    case 6: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ ЗНАКА \"ОРИЕНТИР\"."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      // A mark needs just its kind and the background. The white frame that question 18 draws
      // around it is left out here.
      ShowLightCharacter(DrawNavigationMark, {kStripedSign, kBackground}, kHeadline, kOptions);
      AnswerSpan = 90;
      break;
    }
    case 7: {
      using enum mark::Kind;
      // With 52 characters, or 416 pixels, this line ends at 446 when it starts at 30; from 90 it
      // would run past the edge of the box.
      static constexpr TextLine kHeadline[] = {
          {30, 50, "19). ХАРАКТЕРИСТИКА ПРАВ.КРОМОЧНОГО ПОВОРОТНОГО БУЯ."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      // The headline asks for the right-hand buoy, a cylinder with a black band; question 18 has
      // the same kind in panel 1 of its variant 2.
      ShowLightCharacter(DrawNavigationMark, {kCylinderBlackBand, kBackground}, kHeadline,
                         kOptions);
      AnswerSpan = 90;
      break;
    }
    case 8: {
      using enum mark::Kind;
      // Its 49 characters take 392 pixels, so from 90 it would end at 482, outside the box.
      static constexpr TextLine kHeadline[] = {
          {30, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"ОСЕВОЙ-ПОВОРОТНЫЙ\"."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. ГРУППОЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      ShowLightCharacter(DrawNavigationMark, {kConeTwoBlackBands, kBackground}, kHeadline,
                         kOptions);
      AnswerSpan = 90;
      break;
    }
    case 9: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {90, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ CВАЛЬНОГО БУЯ ."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. ГРУППОЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. ПОСТОЯННЫЙ."_cp866},
      };
      // The same kind as panel 4 of question 18, variant 4.
      ShowLightCharacter(DrawNavigationMark, {kCylinderRedOverBlack, kBackground}, kHeadline,
                         kOptions);
      AnswerSpan = 90;
      break;
    }
    case 10: {
      using enum mark::Kind;
      // The system in brackets has a line of its own: joined to the first with a blank it would
      // make 58 characters, or 464 pixels, and end at 494.
      static constexpr TextLine kHeadline[] = {
          {30, 50, "19). ХАРАКТЕРИСТИКА ОГНЯ БУЯ \"ЗНАК ОПАСНОСТИ\""_cp866},
          {30, 65, "(дат.сист.)."_cp866},
      };
      static constexpr TextLine kOptions[] = {
          {1, 90, "       1. ЧАСТОПРОБЛЕСКОВЫЙ."_cp866},
          {1, 120, "       2. 4-Х ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 150, "       3. ПРОБЛЕСКОВЫЙ."_cp866},
          {1, 180, "       4. 2-Х ПРОБЛЕСКОВЫЙ."_cp866},
      };
      // The kind is the one in panel 2 of question 18, variant 3.
      ShowLightCharacter(DrawNavigationMark, {kCylinderRedCorners, kBackground}, kHeadline,
                         kOptions);
      AnswerSpan = 90;
      break;
    }
    // AnswerMode has already been changed at this point, but AnswerSpan keeps its earlier value
    // and nothing is drawn.
    default:
      break;
  }
}

}  // namespace inland
