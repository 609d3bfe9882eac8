// The concrete backends behind CurrentBackend(), and the few facts of the running program the
// backends need from the console layer.
#pragma once

#include <string_view>

#include "backend.h"

namespace platform {

// Each is created once and lives until the process ends.
Backend* MakeHeadlessBackend();
Backend* MakeWindowBackend();
// Headless with no keys at all and the default clock, whatever the environment says.
Backend* MakeOffscreenBackend();

// The name given to SetProgramName ("exam" until then).
std::string_view ProgramName();

// A program waits for a key that will never come (the key script or standard input has ended):
// the reason on standard error, and the program ends with exit code 3.
[[noreturn]] void EndOfKeys(const char* why);

// A malformed EXAM_DATE stops the program before it starts, with exit code 4.
void CheckDateSetting();

// The exit code when the person closes the window: 0, an orderly end, except while a file
// error is reported on the screen, which must end with that error's code however it is left.
int WindowCloseExitCode();
void SetWindowCloseExitCode(int code);

}  // namespace platform
