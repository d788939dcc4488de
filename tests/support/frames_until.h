#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Runs frames until done holds, real time passing between them, since a server answers on threads of its own;
// fails the test after ten seconds.
inline void FramesUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "still waiting after ten seconds";
      return;
    }
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace testing_support
