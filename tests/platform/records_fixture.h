// What the tests of the record files share: a fresh folder as working directory, and whole
// files read and written in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/working_folder.h"

namespace platform {

inline std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class RecordsTest : public ::testing::Test {
 protected:
  exam_test::WorkingFolder folder_;
};

}  // namespace platform
