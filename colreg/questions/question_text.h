// Question texts with answer markers ("@"), read from the open question files, and the two
// area-clearing operations of the question screen.
#pragma once

#include <cstdint>

namespace colreg {

// Where the answer options of the question on screen stand (1..OptionCount).
extern uint8_t OptionCount;
extern uint16_t OptionX[10];
extern uint16_t OptionY[10];

void ShowQuestionText(int variant);  // block CurrentQuestion of the variant's question file
void ClearQuestionArea();
void ClearPictureArea();

}  // namespace colreg
