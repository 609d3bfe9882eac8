#include "patterns.h"

#include <array>

namespace platform::raster {

namespace {

// Each pattern is defined by a rule on the pixel position within its 8 x 8 tile; the table is
// built from the rules so that the designs are readable rather than a wall of hex bytes.
constexpr bool PatternBit(int pattern, int x, int y) {
  const int slash = (x + y) & 7;      // 0 along "/" diagonals
  const int backslash = (x - y) & 7;  // 0 along "\" diagonals
  switch (pattern) {
    case 0:
      return false;  // empty
    case 2:
      return y < 2;  // horizontal lines
    case 3:
      return slash == 0;  // light "/"
    case 4:
      return slash < 3;  // heavy "/"
    case 5:
      return backslash < 3;  // heavy "\"
    case 6:
      return backslash == 0;  // light "\"
    case 7:
      return x == 0 || y == 0;  // square hatch
    case 8:
      return slash == 0 || backslash == 0;  // diagonal cross-hatch
    case 9:
      return ((x + y) & 1) == 0;  // interleave: checkerboard
    case 10:
      return (x == 0 && y == 0) || (x == 4 && y == 4);  // wide dots
    case 11:
      return (x & 1) == 0 && (y & 1) == 0;  // close dots
    default:
      return true;  // solid, and any pattern number we do not know
  }
}

constexpr int kPatternCount = 12;

constexpr std::array<std::array<uint8_t, 8>, kPatternCount> BuildPatterns() {
  std::array<std::array<uint8_t, 8>, kPatternCount> table{};
  for (int p = 0; p < kPatternCount; ++p)
    for (int y = 0; y < 8; ++y) {
      uint8_t row = 0;
      for (int x = 0; x < 8; ++x)
        if (PatternBit(p, x, y)) row = static_cast<uint8_t>(row | (0x80 >> x));
      table[p][y] = row;
    }
  return table;
}

constexpr auto kPatterns = BuildPatterns();

}  // namespace

uint8_t PatternRow(int pattern, int y) {
  if (pattern < 0 || pattern >= kPatternCount) return 0xFF;
  return kPatterns[pattern][y & 7];
}

}  // namespace platform::raster
