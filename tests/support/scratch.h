// Scratch folders of the tests: one fresh folder per call, removed when the test that made it
// has passed, kept (and named in the output) when it failed.
#pragma once

#include <filesystem>

namespace exam_test {

// A new empty folder below the process's scratch root, named after the running test.
std::filesystem::path MakeScratchDir();

}  // namespace exam_test
