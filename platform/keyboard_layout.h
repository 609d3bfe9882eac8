// The letter keys of a PC keyboard in the two layouts of a Russian training room: the Latin
// (QWERTY) letter and the Russian (ЙЦУКЕН) letter that one key types.
#pragma once

#include <cstdint>

namespace platform {

// The Latin letter on the key that typed this code: a Russian-layout letter (code page 866)
// becomes the Latin letter of its key in the same case ("к" gives "r", "К" gives "R"); every
// other code is returned unchanged. A prompt that is answered with a Latin letter compares
// LatinLetterOnKey(key), so that it works whichever layout is switched on.
uint8_t LatinLetterOnKey(uint8_t code);

}  // namespace platform
