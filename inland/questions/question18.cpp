// Question 18: which of four pictures shows the buoy or shore sign that the headline names.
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

namespace {

// The answer is a panel, chosen by the frames of the answer entry.
void StartPanels(std::span<const TextLine> headline) {
  // The headline has to follow the blanking, which would otherwise wipe it, and to precede the
  // panels, because each of them moves the viewport that the text is placed by. No colour is set
  // here, so the headline takes the one that the blanking leaves.
  AnswerMode = AnswerLayout::kPicturePanels;
  BlankQuestionArea();
  WriteLines(headline);
}

// Buoys and shore signs of the river system, each in a white frame on cyan.
void ShowMarkPanels(std::span<const TextLine> headline, const int8_t (&kinds)[4]) {
  // Exactly four kinds are needed. The parameter type rejects an array of another length, but a
  // shorter initialiser would be filled up with 0, and this loop passes a 0 on to the drawer,
  // unlike DrawElements, which stops there.
  StartPanels(headline);
  for (int k = 1; k <= 4; ++k) {
    // Panels count from 1 and the array from 0, so panel 3 shows kinds[2].
    SetPanelViewPort(k);
    DrawPanelFrame();
    DrawNavigationMark(kinds[k - 1]);
    // The background is qualified because the cardinal elements have a kBackground too. For the
    // same reason each case below brings in only the enumeration it uses.
    DrawNavigationMark(mark::kBackground);
  }
  AnswerSpan = 480;
}

// Cardinal buoys without a frame: their cyan background covers the whole panel.
void ShowCardinalBuoyPanels(std::span<const TextLine> headline, const int8_t (&buoys)[4][7]) {
  // Each row has seven places and is filled up with 0 after its last element. DrawElements stops
  // at the first 0, so a listed element must never have that value, while a row with all seven
  // places used would need no 0.
  StartPanels(headline);
  for (int k = 1; k <= 4; ++k) {
    SetPanelViewPort(k);
    DrawElements(DrawCardinalBuoyElement, buoys[k - 1]);
  }
  // Both panel helpers show four panels and set the same span, so the two values belong together.
  AnswerSpan = 480;
}

}  // namespace

// Each case only picks a headline and four pictures; the helpers set the mode and the span. The
// order of a table is the order of the panels, so moving an entry changes which panel holds the
// right answer.
void ShowQuestion18(int variant) {
  switch (variant) {
    case 1: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "    18).     ЗНАК  \"ОРИЕНТИР\" ?"_cp866},
      };
      // Panel 1 has the sign that question 19 draws under the same name in its variant 6, so the
      // two tables should agree.
      static constexpr int8_t kMarks[4] = {kStripedSign, kDiamondSign, kChevronSign,
                                           kConeWhiteCross};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 2: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"КРОМОЧНЫЙ ПОВОРОТНЫЙ\" ?"_cp866},
      };
      // Panel 1 is the mark that question 19 shows as the right-hand buoy of this kind.
      static constexpr int8_t kMarks[4] = {kCylinderBlackBand, kCylinderBlackStripe,
                                           kConeTwoBlackBands, kConeRedOverBlack};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 3: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЗНАК ОПАСНОСТИ\" ?"_cp866},
      };
      // The match with question 19, variant 10, is panel 2.
      static constexpr int8_t kMarks[4] = {kCylinderBlackBand, kCylinderRedCorners,
                                           kConeBlackStripe, kConeTwoBlackBands};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 4: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {5, 5, "18). БУЙ \"СВАЛЬНЫЙ\" ?"_cp866},
      };
      // Question 19 draws the buoy of this name as kCylinderRedOverBlack, here panel 4.
      static constexpr int8_t kMarks[4] = {kCylinderBlackBand, kCylinderRedCorners, kCylinderRed,
                                           kCylinderRedOverBlack};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 5: {
      using enum mark::Kind;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"РАЗДЕЛИТЕЛЬНЫЙ\" ?"_cp866},
      };
      // Panel 2 is a different buoy, the one that question 19 calls "ОСЕВОЙ-ПОВОРОТНЫЙ".
      static constexpr int8_t kMarks[4] = {kConeWhiteCross, kConeTwoBlackBands, kConeBlackStripe,
                                           kConeBlackBand};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 6: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"СЕВЕРНЫЙ\" ?"_cp866},
      };
      // The rows combine both cones up or down with the upper or lower half yellow. Row 3 equals
      // the north buoy of question 19.
      static constexpr int8_t kBuoys[4][7] = {
          {kBody, kMiddleLine, kLowerConeUp, kUpperConeUp, kYellowUpperHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeDown, kUpperConeDown, kYellowUpperHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeUp, kUpperConeUp, kYellowLowerHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeDown, kUpperConeDown, kYellowLowerHalf, kBackground},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 7: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЮЖНЫЙ\" ?"_cp866},
      };
      // The same four pictures as for the north buoy with rows 1 and 3 exchanged. Row 2 equals the
      // south buoy of question 19.
      static constexpr int8_t kBuoys[4][7] = {
          {kBody, kMiddleLine, kLowerConeUp, kUpperConeUp, kYellowLowerHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeDown, kUpperConeDown, kYellowUpperHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeUp, kUpperConeUp, kYellowUpperHalf, kBackground},
          {kBody, kMiddleLine, kLowerConeDown, kUpperConeDown, kYellowLowerHalf, kBackground},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 8: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ВОСТОЧНЫЙ\" ?"_cp866},
      };
      // Row 2 equals the east buoy of question 19, and row 1 its west buoy.
      static constexpr int8_t kBuoys[4][7] = {
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowEnds, kBackground},
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kYellowBand, kBackground},
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowBand, kBackground},
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kYellowEnds, kBackground},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 9: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ, ОГРАЖДАЮЩИЙ ОТДЕЛЬНЫЕ ОПАСНОСТИ (кард.сист.) ?"_cp866},
      };
      // Row 3 has a single ball and so only five elements, which leaves two zeros at its end. Row
      // 2, with two balls and the red band, is what question 19 draws for this danger.
      static constexpr int8_t kBuoys[4][7] = {
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowEnds, kBackground},
          {kBody, kTwoBandLines, kLowerBall, kUpperBall, kRedBand, kBackground},
          {kBody, kTwoBandLines, kLowerBall, kYellowBand, kBackground},
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kRedEnds, kBackground},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 10: {
      using enum cardinal::Element;
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЗАПАДНЫЙ\" ?"_cp866},
      };
      // The same table as for the east buoy, in the same order; only the headline differs, and
      // with it the matching row, here row 1.
      static constexpr int8_t kBuoys[4][7] = {
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowEnds, kBackground},
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kYellowBand, kBackground},
          {kBody, kTwoBandLines, kUpperConeDown, kLowerConeUp, kYellowBand, kBackground},
          {kBody, kTwoBandLines, kLowerConeDown, kUpperConeUp, kYellowEnds, kBackground},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    // An unknown variant leaves the screen, the mode and the span untouched.
    default:
      break;
  }
}

}  // namespace inland
