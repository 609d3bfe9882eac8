// The checks of one line a program shows: cut, past the screen's edge, control characters.
#pragma once

#include <string>
#include <string_view>

#include "examiner/findings.h"

namespace examiner {

struct ShownLine {
  std::string_view file;
  int fileLine;
  int question;
  int lineInBlock;        // 1 for the block's first line, drawn indented
  std::string_view text;  // as read, before any cut
};

struct LineLimits {
  int kept;           // characters a program keeps of a line (100 in inland_exam, 99 in colreg)
  int fitIndented;    // characters that fit on the screen on the block's first line
  int fitOthers;      // and on the others
  bool markersBlank;  // "@" is drawn as a blank (colreg_test)
};

void CheckShownLine(const ShownLine& line, const LineLimits& limits, Finding concerns,
                    Findings& findings);

// "question 3: " in the user's language.
std::string QuestionPrefix(int question);

}  // namespace examiner
