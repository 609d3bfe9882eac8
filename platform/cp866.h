// Code page 866 <-> Unicode, and the _cp866 literal that turns a UTF-8 text of the sources into
// the code page 866 bytes the screens and files use, at compile time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

namespace cp866_detail {
// Unicode of the bytes 0x80..0xFF.
inline constexpr char16_t kHighHalf[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
}  // namespace cp866_detail

// Bytes 24..27 are the arrow glyphs of the PC character set (up, down, right, left).
constexpr char32_t Cp866ToUnicode(uint8_t byte) {
  if (byte >= 0x80) return cp866_detail::kHighHalf[byte - 0x80];
  switch (byte) {
    case 24:
      return U'\u2191';
    case 25:
      return U'\u2193';
    case 26:
      return U'\u2192';
    case 27:
      return U'\u2190';
    default:
      return byte;
  }
}

// 0 when the character has no code page 866 byte (and for U+0000 itself).
constexpr uint8_t UnicodeToCp866(char32_t code) {
  if (code < 0x80) return static_cast<uint8_t>(code);
  for (int i = 0; i < 128; ++i)
    if (cp866_detail::kHighHalf[i] == code) return static_cast<uint8_t>(0x80 + i);
  switch (code) {
    case U'\u2191':
      return 24;
    case U'\u2193':
      return 25;
    case U'\u2192':
      return 26;
    case U'\u2190':
      return 27;
    default:
      return 0;
  }
}

// The character of the UTF-8 sequence that starts at text[i], moving i past it. A sequence cut
// short by the end of the text is decoded from the bytes there are.
constexpr char32_t DecodeUtf8(const char* text, std::size_t size, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  char32_t code = lead;
  std::size_t length = 1;
  if (lead >= 0xF0) {
    code = lead & 0x07, length = 4;
  } else if (lead >= 0xE0) {
    code = lead & 0x0F, length = 3;
  } else if (lead >= 0xC0) {
    code = lead & 0x1F, length = 2;
  }
  for (std::size_t k = 1; k < length && i + k < size; ++k)
    code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  i += length;
  return code;
}

// What the screens show for a character the code page lacks.
constexpr uint8_t UnicodeToCp866OrQuestionMark(char32_t code) {
  const uint8_t byte = UnicodeToCp866(code);
  return byte == 0 && code != 0 ? '?' : byte;
}

// The UTF-8 bytes of a character of the Basic Multilingual Plane (all that the code page holds).
void AppendUtf8(std::string& out, char32_t code);
std::string Cp866ToUtf8(std::string_view cp866);
// Characters outside the code page become '?'.
std::string Utf8ToCp866(std::string_view utf8);

namespace cp866_detail {
template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
struct Cp866Text {
  char bytes[N]{};
  std::size_t size = 0;
};

template <std::size_t N>
constexpr Cp866Text<N> Convert(const char (&utf8)[N]) {
  Cp866Text<N> out;
  std::size_t i = 0;
  while (i + 1 < N)  // the terminating zero is not part of the text
    out.bytes[out.size++] =
        static_cast<char>(UnicodeToCp866OrQuestionMark(DecodeUtf8(utf8, N - 1, i)));
  return out;
}

template <Utf8Literal S>
inline constexpr auto kStored = Convert(S.text);
}  // namespace cp866_detail

// "ЭКЗАМЕН СДАН !"_cp866 is the code page 866 form of the text, as a view of static storage.
template <cp866_detail::Utf8Literal S>
constexpr std::string_view operator""_cp866() {
  return {cp866_detail::kStored<S>.bytes, cp866_detail::kStored<S>.size};
}

}  // namespace platform
