// Text put into the HTML pages the examiner writes (`preview`'s index, `report`'s page).
#pragma once

#include <string>
#include <string_view>

namespace examiner {

// The text with the characters HTML gives a meaning (& < > ") written as entities.
inline std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace examiner
