// The question procedures: each draws one question of the given variant (1..10) into the
// question panel and leaves AnswerSpan (and where needed AnswerMode) for the answer entry.
#pragma once

namespace inland {

void ShowQuestionText(int variant);  // questions 1..8, from the variant files

void ShowQuestion9(int variant);
void ShowQuestion10(int variant);
void ShowQuestion11(int variant);
void ShowQuestion12(int variant);
void ShowQuestion13(int variant);
void ShowQuestion14(int variant);
void ShowQuestion15(int variant);
void ShowQuestion16(int variant);
void ShowQuestion17(int variant);
void ShowQuestion18(int variant);
void ShowQuestion19(int variant);

// Question 14's legend of the two light symbols in the help bar; a run leaves it there for the
// questions after 14.
void LightLegend();

// The question side's own variables (the pen of the sound signals and sign panels) back to zero,
// as at program start.
void ResetQuestionState();

}  // namespace inland
