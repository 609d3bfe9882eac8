// Waiting for what another process does: by the clock, not by a count of tries, so that a
// loaded machine, where each try takes longer, gets the same time as an idle one.
#pragma once

#include <chrono>
#include <thread>

namespace exam_test {

// Patience enough for a program on a loaded machine under the sanitizers.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

// Asks `done` every `pause` until it says true (true) or `limit` has passed (false).
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit = kPatience,
               std::chrono::milliseconds pause = std::chrono::milliseconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

}  // namespace exam_test
