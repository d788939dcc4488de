#include "engine/core/main_thread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

struct PostedWork {
  std::mutex mutex;
  std::deque<std::function<void()>> queue;
};

PostedWork& Posted() {
  static PostedWork posted;
  return posted;
}

}  // namespace

void PostToMainThread(std::function<void()> work) {
  std::lock_guard lock(Posted().mutex);
  Posted().queue.push_back(std::move(work));
}

void RunPostedWork() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(Posted().mutex);
    batch.swap(Posted().queue);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& error) {
      LogError("Posted work failed: {}", error.what());
    }
  }
}

}  // namespace engine
