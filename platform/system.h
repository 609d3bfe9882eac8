// Small facts of the operating system that the programs ask for in the same words everywhere.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of an environment variable as UTF-8 text (Windows keeps it in UTF-16, and the C
// library's view of it drops what the ANSI code page lacks, Cyrillic among it); nothing when
// the variable is not set.
std::optional<std::string> EnvironmentText(const char* name);

}  // namespace platform
