/*
 * Sets both signal coordinates back to zero for a fresh start.
 */
#include "inland/questions/primitives.h"
#include "inland/questions/questions.h"

namespace inland {

void ResetQuestionState() { SignalX = SignalY = 0; }

}  // namespace inland
