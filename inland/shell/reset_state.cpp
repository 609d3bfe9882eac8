#include "inland/questions/questions.h"
#include "inland/shell/shell.h"
#include "inland/state/state.h"

namespace inland {

void ResetState() {
  ResetSharedState();
  ResetQuestionState();
}

}  // namespace inland
