// The moving encounter pictures of questions 11 to 14: the two-page frame loop that plays a
// scene, its step rules, and the radar screen of question 14.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graph.h"

namespace colreg {

// One phase of the steered vessel's motion: it applies after every frame while AnimStep (already
// advanced) is at most lastStep; a rule is a short list of phases ending with kLastPhase.
struct ScenePhase {
  int16_t lastStep;
  int16_t dx, dy;   // added to SceneX, SceneY
  int16_t heading;  // SceneHeading from then on
  int16_t wake;     // SceneWake from then on
};
constexpr int16_t kLastPhase = INT16_MAX;

// Background of a scene: a Fairway for DrawFairway, or open sea (the whole scene cyan).
constexpr int16_t kOpenSea = -1;

using FrameProc = void (*)();

// The screen rectangle a scene plays in, absolute.
struct SceneArea {
  int16_t x1, y1, x2, y2;
};
// The two usual places: the channel area on the left of the question text, and a band across
// the whole screen below the first lines of the text.
constexpr SceneArea kLeftOfText = {.x1 = 0, .y1 = 60, .x2 = 300, .y2 = 260};
constexpr SceneArea kAcrossTheScreen = {.x1 = 0, .y1 = 60, .x2 = 639, .y2 = 160};

// Where the steered vessel stands at the first frame, as SceneX, SceneY, SceneHeading, SceneWake.
struct ScenePose {
  int16_t x, y, heading, wake;
};

// Everything one animated variant plays: where, how long in the review, on what, what each
// frame shows and how the steered vessel moves.
struct Scene {
  SceneArea area;
  int16_t stepLimit;   // frames in the review
  int16_t background;  // a Fairway or kOpenSea
  ScenePose start;
  FrameProc drawFrame;  // caption, vessels and marks over the background
  const ScenePhase* rule;
};

// When set, called after each frame of a scene has been shown, with the frame on the visible
// page: the tests follow the motions frame by frame through it. Unset in the programs.
extern FrameProc FrameShown;

// True while CONTROL shows the questions again (the pictures then play on).
bool InReview();
// An animated variant: the question text on both pages and, in the review, the answer band on
// both pages; then the scene, two opening frames in the test run, up to its step limit or a key
// in the review. Ends with page 0 active and shown.
void PlayAnimatedQuestion(int variant, const Scene& scene);

// Captions and labels follow the interface language; DrawCaption writes them in white.
std::string_view InLanguage(std::string_view russian, std::string_view english);
void DrawCaption(int x, int y, std::string_view russian, std::string_view english);
// A vessel symbol filled in the given colour (own vessel green 2, others yellow 14).
void DrawVessel(int fillColor, int heading, int x, int y, int wake);
// The steered own vessel at (SceneX, SceneY) with SceneHeading and SceneWake, labelled "A" in
// the white that the symbol leaves.
void DrawOwnVesselA();
// A letter at another vessel, in dark grey: white would vanish on the yellow hull.
void DrawOtherLabel(int x, int y, std::string_view label);
// 0 until step `from`, then one more each step up to `to`: a vessel's offset while it turns.
int Ramp(int step, int from, int to);

constexpr int kOwnColor = platform::kGreen;
constexpr int kOtherColor = platform::kYellow;

// The radar picture: the echo at (x, y) on bearing `bearing`, moving (dx, dy) a revolution.
void DrawRadarScreen(int bearing, int dx, int dy, int x, int y);

}  // namespace colreg
