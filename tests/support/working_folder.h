// A fresh, empty scratch folder as the working directory while the object lives, for tests of
// code that works with names relative to it; the previous working directory comes back after.
#pragma once

#include <filesystem>

namespace exam_test {

class WorkingFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path previous_, folder_;
};

}  // namespace exam_test
