// What the text console (crt.cpp) keeps for the rest of the platform layer: the program's name
// for its messages and the window title, the exit code of a closed window, and the blank text
// screen that leaving graphics brings up.
#pragma once

#include <string_view>

namespace platform {

// The name given to SetProgramName ("exam" until then).
std::string_view ProgramName();

// The exit code when the person closes the window: 0, an orderly end, except while a file
// error is reported on the screen, which must end with that error's code however it is left.
int WindowCloseExitCode();
void SetWindowCloseExitCode(int code);

// The switch back to text mode: the text screen comes up blank with the cursor at the top left,
// as a mode switch leaves it (the text colour stays).
void ResetTextScreen();

}  // namespace platform
