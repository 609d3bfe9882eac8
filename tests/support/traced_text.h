// The texts a traced run drew: the trace's "text P X Y F C T" lines taken apart, and where each
// one ends on the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/graph.h"

namespace exam_test {

struct TracedText {
  int page = 0, x = 0, y = 0, font = 0, color = 0;
  std::string text;  // UTF-8, as the trace has it
};

inline std::optional<TracedText> ParseTracedText(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  TracedText t;
  if (!(in >> word >> t.page >> t.x >> t.y >> t.font >> t.color) || word != "text")
    return std::nullopt;
  const auto start = static_cast<size_t>(in.tellg()) + 1;
  t.text = start < line.size() ? line.substr(start) : std::string();
  return t;
}

// One past the last column of the text's last visible character, absolute: trailing blanks
// draw nothing, so they do not count.
inline int TextEndX(const TracedText& t) {
  const std::string text = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
  platform::SetTextStyle(t.font, platform::kHorizDir, 0);
  return t.x + platform::TextWidth(platform::Utf8ToCp866(text));
}

// The trace lines of texts, from line `from` on, that end right of `rightEdge`; `checked`
// counts the texts looked at.
struct TextFit {
  int checked = 0;
  std::vector<std::string> outside;
};

inline TextFit TextsEndingPast(const std::vector<std::string>& trace, size_t from, int rightEdge) {
  TextFit fit;
  for (size_t i = from; i < trace.size(); ++i) {
    const auto text = ParseTracedText(trace[i]);
    if (!text) continue;
    ++fit.checked;
    if (TextEndX(*text) > rightEdge) fit.outside.push_back(trace[i]);
  }
  return fit;
}

}  // namespace exam_test
