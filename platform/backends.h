// The concrete backends behind CurrentBackend(), the check of the settings before a run starts
// and how a run that cannot go on ends.
#pragma once

#include "backend.h"

namespace platform {

// Each is created once and lives until the process ends.
Backend* MakeHeadlessBackend();
Backend* MakeWindowBackend();
// The terminal alone; the window backend falls back on it while it has no window.
Backend* MakeTerminalBackend();
// Headless with no keys at all and the default clock, whatever the environment says.
Backend* MakeOffscreenBackend();

// A program waits for a key that will never come (the key script or standard input has ended):
// the reason on standard error, and the program ends with exit code 3.
[[noreturn]] void EndOfKeys(const char* why);

// A malformed EXAM_DATE stops the program before it starts, with exit code 4.
void CheckDateSetting();

}  // namespace platform
