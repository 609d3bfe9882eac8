#include "tests/support/working_folder.h"

#include "tests/support/scratch.h"

namespace exam_test {

namespace fs = std::filesystem;

WorkingFolder::WorkingFolder() : previous_(fs::current_path()), folder_(MakeScratchDir()) {
  fs::current_path(folder_);
}

WorkingFolder::~WorkingFolder() { fs::current_path(previous_); }

}  // namespace exam_test
