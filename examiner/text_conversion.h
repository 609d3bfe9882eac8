// The two directions of `export` and `import`: a data file (code page 866 or UTF-8, CR LF) as
// UTF-8 text with LF line ends for any editor, and such a text back as code page 866 with
// CR LF. A code page 866 file with CR LF line ends comes back byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace examiner {

// Line number (from 1) of the byte at `offset`; CR LF, LF and CR each end a line.
int LineOfOffset(std::string_view text, std::size_t offset);

struct ExportedText {
  std::string utf8;
  // Lines of the data file that end in a bare LF: import gives them CR LF.
  std::vector<int> bareLineFeedLines;
};

ExportedText ExportText(std::string_view dataFile);

struct ImportProblem {
  int line;
  std::string what;  // in the user's language
};

// False with the problems (characters code page 866 lacks, bytes that are not UTF-8) when the
// text cannot be turned into a data file. A byte-order mark is dropped; LF becomes CR LF, and
// CR LF stays as it is.
bool ImportText(std::string_view utf8, std::string& dataFile, std::vector<ImportProblem>& problems);

}  // namespace examiner
