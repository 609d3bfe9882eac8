// The picture questions 3..14: each shows its text and then its picture for the variant.
#pragma once

#include <cstdint>

namespace colreg {

void DrawQuestion3(int variant);
void DrawQuestion4(int variant);
void DrawQuestion5(int variant);
void DrawQuestion6(int variant);
void DrawQuestion7(int variant);
void DrawQuestion8(int variant);
void DrawQuestion9(int variant);
void DrawQuestion10(int variant);
void DrawQuestion11(int variant);
void DrawQuestion12(int variant);
void DrawQuestion13(int variant);
void DrawQuestion14(int variant);

// State of the moving pictures, reset at the start of each animated variant.
extern int16_t AnimStep;
extern int16_t DrawPage;
extern int16_t ShowPage;
extern int16_t SceneX;
extern int16_t SceneY;
extern int16_t SceneHeading;
extern int16_t SceneWake;

// The question side's own variables (the pens, the option table of the question text, the moving
// pictures and their test hook) back to zero, as at program start.
void ResetQuestionState();

}  // namespace colreg
