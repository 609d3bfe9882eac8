#include "cp866.h"

namespace platform {

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char ch : cp866) {
    char32_t c = Cp866ToUnicode(static_cast<uint8_t>(ch));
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
  return out;
}

std::string Utf8ToCp866(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto c = static_cast<unsigned char>(utf8[i]);
    char32_t code = c;
    std::size_t len = 1;
    if (c >= 0xF0) {
      code = c & 0x07, len = 4;
    } else if (c >= 0xE0) {
      code = c & 0x0F, len = 3;
    } else if (c >= 0xC0) {
      code = c & 0x1F, len = 2;
    }
    for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
      code = (code << 6) | (utf8[i + k] & 0x3F);
    i += len;
    uint8_t b = UnicodeToCp866(code);
    out += static_cast<char>(b == 0 && code != 0 ? '?' : b);
  }
  return out;
}

}  // namespace platform
