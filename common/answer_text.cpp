#include "common/answer_text.h"

#include "platform/graph.h"

namespace common {

void OutCaptionAndAnswer(int x, int y, std::string_view caption, char answer) {
  char text[32];
  const std::size_t n = caption.size() < sizeof text - 1 ? caption.size() : sizeof text - 1;
  caption.copy(text, n);
  text[n] = answer;
  platform::OutTextXY(x, y, std::string_view(text, n + 1));
}

}  // namespace common
