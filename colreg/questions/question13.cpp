#include "colreg/questions/question_text.h"
#include "colreg/questions/questions.h"

namespace colreg {

void DrawQuestion13(int variant) { ShowQuestionText(variant); }

}  // namespace colreg
