// The few shell procedures that the question procedures may call. Everything else of the shell
// is out of their reach: the questions only read the state and draw.
#pragma once

namespace inland {

// The question area black, for a picture that is drawn on black instead of the grey panel;
// leaves the viewport (0, 0)-(639, 280), drawing colour white and solid fill black.
void BlankQuestionArea();

}  // namespace inland
