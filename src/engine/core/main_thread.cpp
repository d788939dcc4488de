/*
 * Queues work from any thread under a mutex and runs it in batches on the thread that calls
 * RunPostedWork.
 */
#include "engine/core/main_thread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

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

// Set while the program starts, before main runs, so on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void PostToMainThread(std::function<void()> work) {
  std::lock_guard lock(Posted().mutex);
  Posted().queue.push_back(std::move(work));
}

void RunPostedWork() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(Posted().mutex);
    // Taking the whole queue lets work run without the lock, so it can post more. Such additions
    // wait for the next call, and work that reposts itself can't keep this loop going forever.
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

bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void DiscardPostedWork() {
  std::lock_guard lock(Posted().mutex);
  Posted().queue.clear();
}

}  // namespace engine
