// The review bands of both programs write a caption followed by one answer character ("ВАШ
// ОТВЕТ - 2") as one text, so that it is drawn and traced as one string.
#pragma once

#include <string_view>

namespace common {

// Captions longer than 31 characters are cut.
void OutCaptionAndAnswer(int x, int y, std::string_view caption, char answer);

}  // namespace common
