// Key scripts that bring colreg_test from its title screen to the settings a scenario needs.
#pragma once

#include <string>

namespace colreg_scripts {

inline std::string Repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key + " ";
  return s;
}

// How many steps bring a value from `from` to `to` when after `highest` comes 1.
inline int Steps(int from, int to, int highest) { return (to - from + highest) % highest; }

// From the menu: VARIANTS, the language key, then the settings. Fixed tickets (variant >= 1)
// or random ones (variant 0); the range is stepped from its start values 1 and 14.
inline std::string Settings(const std::string& languageKey, int minutes, int variant, int first = 1,
                            int last = 14) {
  std::string s = "Right Right Enter " + languageKey + " ";
  s += Repeat("Space", Steps(30, minutes, 30)) + "Enter ";
  if (variant == 0) return s + "Space Enter ";
  s += "Enter ";
  s += Repeat("Space", Steps(1, variant, 10)) + "Enter ";
  s += Repeat("Space", Steps(1, first, 14)) + "Enter ";
  s += Repeat("Space", Steps(14, last, 14)) + "Enter ";
  return s;
}

}  // namespace colreg_scripts
