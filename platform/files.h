// The programs' data files: old DOS-style relative names ("VP\\answers") found on this file system,
// and the report of a file error after start-up.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// "VP\\VVP-1" -> "VP/VVP-1" (Windows: "VP\\VVP-1") relative to the working directory; where no
// file of exactly that name exists, a name that differs only in letter case (each path
// component) is taken.
std::string ResolveDataPath(std::string_view dosPath);

// Passes what has been written to `file` (already flushed from the C library's buffer) on to the
// disk. True when it is there, or when the file is not a disk file (a pipe, a device); false
// with errno set when the disk failed.
bool SyncToDisk(std::FILE* file);

// A file that was there at start-up can no longer be read or written: reports which file and
// what failed on standard error and on the screen, and ends the program with a non-zero code.
[[noreturn]] void InputOutputError(std::string_view fileName, std::string_view what);

}  // namespace platform
