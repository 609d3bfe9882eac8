#include "cp866.h"

namespace platform {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char ch : cp866) AppendUtf8(out, Cp866ToUnicode(static_cast<uint8_t>(ch)));
  return out;
}

std::string Utf8ToCp866(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size())
    out += static_cast<char>(UnicodeToCp866OrQuestionMark(DecodeUtf8(utf8.data(), utf8.size(), i)));
  return out;
}

}  // namespace platform
