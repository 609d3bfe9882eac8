// The Latin letter on the key a Russian-layout letter was typed with.
#include "platform/keyboard_layout.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/cp866.h"

namespace platform {
namespace {

// The three letter rows of the keyboard as printed on its keys.
TEST(KeyboardLayout, RussianLettersGiveTheLatinLetterOfTheirKey) {
  const struct {
    std::string_view latin;
    std::string_view russian;
  } rows[] = {
      {"qwertyuiop", "йцукенгшщз"_cp866}, {"asdfghjkl", "фывапролд"_cp866},
      {"zxcvbnm", "ячсмить"_cp866},       {"QWERTYUIOP", "ЙЦУКЕНГШЩЗ"_cp866},
      {"ASDFGHJKL", "ФЫВАПРОЛД"_cp866},   {"ZXCVBNM", "ЯЧСМИТЬ"_cp866},
  };
  for (const auto& row : rows)
    for (size_t i = 0; i < row.latin.size(); ++i)
      EXPECT_EQ(LatinLetterOnKey(static_cast<uint8_t>(row.russian[i])), row.latin[i]) << row.latin;
}

TEST(KeyboardLayout, EveryOtherCodeIsItself) {
  // Latin letters and digits, the Russian letters on the punctuation keys ("х", "ж", "б",
  // "ё"), and the box-drawing bytes.
  for (uint8_t code : {uint8_t{'r'}, uint8_t{'R'}, uint8_t{'7'}, uint8_t{0}, uint8_t{13},
                       uint8_t{0xF1}, uint8_t{0xB0}, uint8_t{0xDB}})
    EXPECT_EQ(LatinLetterOnKey(code), code) << int{code};
  for (char c : "хъжэбюХЪЖЭБЮёЁ"_cp866)
    EXPECT_EQ(LatinLetterOnKey(static_cast<uint8_t>(c)), static_cast<uint8_t>(c));
}

}  // namespace
}  // namespace platform
