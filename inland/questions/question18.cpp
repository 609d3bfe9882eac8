// Question 18: which of four pictures shows the buoy or shore sign that the headline names.
#include "inland/questions/picture_panels.h"
#include "inland/questions/question_layouts.h"
#include "inland/questions/questions.h"
#include "inland/shell/shell.h"
#include "inland/shell/state.h"
#include "platform/cp866.h"
#include "platform/graph.h"

namespace inland {

using namespace platform;
using namespace inland::layouts;

namespace {

// The answer is a panel, chosen by the frames of the answer entry.
void StartPanels(std::span<const TextLine> headline) {
  AnswerMode = 2;
  BlankQuestionArea();
  WriteLines(headline);
}

// Buoys and shore signs of the river system, each in a white frame on cyan.
void ShowMarkPanels(std::span<const TextLine> headline, const int8_t (&kinds)[4]) {
  StartPanels(headline);
  for (int k = 1; k <= 4; ++k) {
    SetPanelViewPort(k);
    DrawPanelFrame();
    DrawNavigationMark(kinds[k - 1]);
    DrawNavigationMark(16);
  }
  AnswerSpan = 480;
}

// Cardinal buoys without a frame: their cyan background covers the whole panel.
void ShowCardinalBuoyPanels(std::span<const TextLine> headline, const int8_t (&buoys)[4][7]) {
  StartPanels(headline);
  for (int k = 1; k <= 4; ++k) {
    SetPanelViewPort(k);
    DrawElements(DrawCardinalBuoyElement, buoys[k - 1]);
  }
  AnswerSpan = 480;
}

}  // namespace

void ShowQuestion18(int variant) {
  switch (variant) {
    case 1: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "    18).     ЗНАК  \"ОРИЕНТИР\" ?"_cp866},
      };
      static constexpr int8_t kMarks[4] = {13, 11, 12, 10};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 2: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"КРОМОЧНЫЙ ПОВОРОТНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kMarks[4] = {1, 5, 9, 7};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 3: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЗНАК ОПАСНОСТИ\" ?"_cp866},
      };
      static constexpr int8_t kMarks[4] = {1, 2, 6, 9};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 4: {
      static constexpr TextLine kHeadline[] = {
          {5, 5, "18). БУЙ \"СВАЛЬНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kMarks[4] = {1, 2, 3, 4};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 5: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"РАЗДЕЛИТЕЛЬНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kMarks[4] = {10, 9, 6, 8};
      ShowMarkPanels(kHeadline, kMarks);
      break;
    }
    case 6: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"СЕВЕРНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kBuoys[4][7] = {
          {1, 3, 6, 7, 13, 16},
          {1, 3, 4, 5, 13, 16},
          {1, 3, 6, 7, 12, 16},
          {1, 3, 4, 5, 12, 16},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 7: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЮЖНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kBuoys[4][7] = {
          {1, 3, 6, 7, 12, 16},
          {1, 3, 4, 5, 13, 16},
          {1, 3, 6, 7, 13, 16},
          {1, 3, 4, 5, 12, 16},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 8: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ВОСТОЧНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kBuoys[4][7] = {
          {1, 2, 5, 6, 14, 16},
          {1, 2, 4, 7, 10, 16},
          {1, 2, 5, 6, 10, 16},
          {1, 2, 4, 7, 14, 16},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 9: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ, ОГРАЖДАЮЩИЙ ОТДЕЛЬНЫЕ ОПАСНОСТИ (кард.сист.) ?"_cp866},
      };
      static constexpr int8_t kBuoys[4][7] = {
          {1, 2, 5, 6, 14, 16},
          {1, 2, 8, 9, 11, 16},
          {1, 2, 8, 10, 16},
          {1, 2, 4, 7, 15, 16},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    case 10: {
      static constexpr TextLine kHeadline[] = {
          {1, 20, "      18).   БУЙ \"ЗАПАДНЫЙ\" ?"_cp866},
      };
      static constexpr int8_t kBuoys[4][7] = {
          {1, 2, 5, 6, 14, 16},
          {1, 2, 4, 7, 10, 16},
          {1, 2, 5, 6, 10, 16},
          {1, 2, 4, 7, 14, 16},
      };
      ShowCardinalBuoyPanels(kHeadline, kBuoys);
      break;
    }
    default:
      break;
  }
}

}  // namespace inland
