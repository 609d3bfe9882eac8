#include "colreg/questions/questions.h"
#include "colreg/shell/shell.h"
#include "colreg/state/state.h"

namespace colreg {

void ResetState() {
  ResetSharedState();
  ResetQuestionState();
}

}  // namespace colreg
