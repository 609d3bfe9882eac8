// What the records tests need to know of each program.
#pragma once

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace records_test {

struct Program {
  std::string name;          // as in the results history
  std::string path;          // the executable
  std::string dataSet;       // the folder of data/ its working directory gets
  bool russian;              // the language it starts in
  std::string missingFiles;  // its missing-files message, UTF-8 (the "а" of "аnswers" Cyrillic)
};

inline std::vector<Program> Programs() {
  return {
      {"inland_exam", exam_test::InlandExamPath(), "inland", true,
       "Нет файла \u0430nswers или VVP-? !!!"},
      {"colreg_test", exam_test::ColregTestPath(), "colreg", false,
       "NO FILES  \u0430nswers1.pas OR mppss-?.pas !!!"},
      {"colreg_test", exam_test::ColregTestRuPath(), "colreg", true,
       "Нет файла \u0430nswers1.pas или mppss-?.pas !!!"},
  };
}

}  // namespace records_test
