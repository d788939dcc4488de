#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/core/wait.h"

namespace services {

// A stand-in never answers inside the call: its answer comes two frames later, on the main thread, as a
// remote service's would.
template <typename T>
engine::Task<T> AnswerLater(std::function<T()> answer) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  co_return answer();
}

inline engine::Task<> AnswerLater(std::function<void()> answer) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  answer();
}

}  // namespace services
