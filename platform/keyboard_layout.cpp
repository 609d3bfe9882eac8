#include "keyboard_layout.h"

#include <string_view>

#include "cp866.h"

namespace platform {

namespace {

// The Russian letter on the key of each Latin letter "a" to "z".
constexpr std::string_view kLowerOnLatinKeys = "фисвуапршолдьтщзйкыегмцчня"_cp866;
constexpr std::string_view kUpperOnLatinKeys = "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"_cp866;
static_assert(kLowerOnLatinKeys.size() == 26 && kUpperOnLatinKeys.size() == 26);

}  // namespace

uint8_t LatinLetterOnKey(uint8_t code) {
  if (code < 0x80) return code;
  for (int i = 0; i < 26; ++i) {
    if (static_cast<uint8_t>(kLowerOnLatinKeys[i]) == code) return static_cast<uint8_t>('a' + i);
    if (static_cast<uint8_t>(kUpperOnLatinKeys[i]) == code) return static_cast<uint8_t>('A' + i);
  }
  return code;
}

}  // namespace platform
