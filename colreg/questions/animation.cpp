// The frame loop of the encounter pictures. Each frame is drawn on the hidden page and then
// shown, so the candidate never sees a half-drawn scene.
#include <utility>

#include "colreg/questions/encounters.h"
#include "colreg/questions/primitives.h"
#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"
#include "colreg/state/services.h"
#include "colreg/state/state.h"
#include "platform/crt.h"
#include "platform/graph.h"

namespace colreg {

using namespace platform;

int16_t AnimStep;
int16_t DrawPage;
int16_t ShowPage;
int16_t SceneX;
int16_t SceneY;
int16_t SceneHeading;
int16_t SceneWake;
FrameProc FrameShown = nullptr;

bool InReview() { return MenuChoice == '2'; }

namespace {

// The frames alternate between the pages, so the text and, in the review, the answer band must
// stand on both. Leaves page 1 active for the first frame.
void OpenAnimatedQuestion(int variant) {
  ShowQuestionText(variant);
  if (InReview()) {
    ShowAnswerPair();
    SetActivePage(1);
    ShowAnswerPair();
  } else {
    SetActivePage(1);
  }
}

void DrawBackground(int background) {
  SetColor(kDarkGray);
  if (background == kOpenSea) {
    SetFillStyle(kSolidFill, kCyan);
    FloodFill(1, 1, kWhite);
  } else {
    DrawFairway(background);
  }
}

// The steered vessel moves by the first phase that still applies at this step.
void FollowRule(const ScenePhase* phase) {
  while (AnimStep > phase->lastStep) ++phase;
  SceneX = static_cast<int16_t>(SceneX + phase->dx);
  SceneY = static_cast<int16_t>(SceneY + phase->dy);
  SceneHeading = phase->heading;
  SceneWake = phase->wake;
}

void DrawSceneFrame(const Scene& scene) {
  ClearViewPort();
  DrawBackground(scene.background);
  scene.drawFrame();
}

// What a frame is drawn from: the step and the steered vessel's state.
struct FrameState {
  int16_t step, x, y, heading, wake;
};

FrameState CurrentFrameState() { return {AnimStep, SceneX, SceneY, SceneHeading, SceneWake}; }

void SetFrameState(const FrameState& state) {
  AnimStep = state.step;
  SceneX = state.x;
  SceneY = state.y;
  SceneHeading = state.heading;
  SceneWake = state.wake;
}

void PlayScene(const Scene& scene) {
  SetViewPort(scene.area.x1, scene.area.y1, scene.area.x2, scene.area.y2, true);
  DiscardKeys();
  SetVisualPage(0);
  SetActivePage(1);
  DrawPage = 1;
  ShowPage = 0;
  AnimStep = 0;
  SceneX = scene.start.x;
  SceneY = scene.start.y;
  SceneHeading = scene.start.heading;
  SceneWake = scene.start.wake;
  FrameState shown = CurrentFrameState();
  // The test run shows the opening picture on each page; the review plays on.
  const int limit = InReview() ? scene.stepLimit : 2;
  while (AnimStep < limit && !KeyPressed()) {
    shown = CurrentFrameState();
    DrawSceneFrame(scene);
    std::swap(DrawPage, ShowPage);
    SetVisualPage(ShowPage);
    SetActivePage(DrawPage);
    if (FrameShown != nullptr) FrameShown();
    Delay(FrameDelay);
    ++AnimStep;
    FollowRule(scene.rule);
  }
  // The key that stopped the picture has done its job; the review waits for a fresh one.
  DiscardKeys();
  // The picture ends on page 0. Stopped with its last frame on page 1, page 0 still holds the
  // frame before, so the last one is drawn there too: the picture stays where it stopped.
  if (ShowPage == 1) {
    const FrameState next = CurrentFrameState();
    SetFrameState(shown);
    SetActivePage(0);
    DrawSceneFrame(scene);
    SetFrameState(next);
  }
  SetVisualPage(0);
  SetActivePage(0);
}

}  // namespace

void PlayAnimatedQuestion(int variant, const Scene& scene) {
  OpenAnimatedQuestion(variant);
  PlayScene(scene);
}

std::string_view InLanguage(std::string_view russian, std::string_view english) {
  return Language == 'R' ? russian : english;
}

void DrawCaption(int x, int y, std::string_view russian, std::string_view english) {
  SetColor(kWhite);
  OutTextXY(x, y, InLanguage(russian, english));
}

void DrawVessel(int fillColor, int heading, int x, int y, int wake) {
  SetFillStyle(kSolidFill, fillColor);
  DrawShipSymbol(heading, x, y, wake);
}

void DrawOwnVesselA() {
  DrawVessel(kOwnColor, SceneHeading, SceneX, SceneY, SceneWake);
  OutTextXY(SceneX, SceneY, "A");
}

void DrawOtherLabel(int x, int y, std::string_view label) {
  SetColor(kDarkGray);
  OutTextXY(x, y, label);
  SetColor(kWhite);
}

int Ramp(int step, int from, int to) {
  if (step <= from) return 0;
  return (step < to ? step : to) - from;
}

}  // namespace colreg
