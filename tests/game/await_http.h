#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/runtime/services.h"

namespace testing_support {

// Runs frames until the network thread has answered every request in flight, real time passing meanwhile: the
// game's board writes go out even where nothing listens, and must be answered before a test ends.
inline void AwaitHttp(const std::function<void()>& frame) {
  for (int i = 0; i < 400 && engine::Http().PendingCount() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    frame();
  }
  frame();
}

}  // namespace testing_support
