#include <cstring>

#include "colreg/questions/encounters.h"
#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"

namespace colreg {

void ResetQuestionState() {
  PanelX = SignalX = SignalY = 0;
  OptionCount = 0;
  std::memset(OptionX, 0, sizeof OptionX);
  std::memset(OptionY, 0, sizeof OptionY);
  AnimStep = DrawPage = ShowPage = 0;
  SceneX = SceneY = SceneHeading = SceneWake = 0;
  FrameShown = nullptr;
}

}  // namespace colreg
