#include "tests/support/working_folder.h"

#include <unistd.h>

namespace exam_test {

namespace fs = std::filesystem;

WorkingFolder::WorkingFolder(const std::string& name)
    : previous_(fs::current_path()),
      folder_(fs::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::current_path(folder_);
}

WorkingFolder::~WorkingFolder() {
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace exam_test
