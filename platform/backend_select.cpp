#include <cstdlib>
#include <cstring>

#include "backends.h"

namespace platform {

Backend& CurrentBackend() {
  // Chosen once: a program never switches between a window and the headless harness.
  static Backend* const backend = [] {
    const char* video = std::getenv("EXAM_VIDEO");
    if (video != nullptr && std::strcmp(video, "headless") == 0) return MakeHeadlessBackend();
    return MakeWindowBackend();
  }();
  return *backend;
}

}  // namespace platform
