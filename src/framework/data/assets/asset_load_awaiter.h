#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/task.h"

namespace orvix {

// Waits on a pending load: a continuation handed to it runs when the load ends. Also awaitable with co_await.
template <typename T>
class AssetLoadAwaiter {
 public:
  explicit AssetLoadAwaiter(engine::Task<T> handle) : shared_(std::make_shared<Shared>(std::move(handle))) {
    WatchCompletion(shared_);
  }

  bool IsCompleted() const { return shared_->handle.IsDone(); }
  // Rethrows the load's error; only for a finished load.
  decltype(auto) GetResult() const { return shared_->handle.GetResult(); }
  // Replaces a continuation stored earlier. One given after the load has ended runs at once, so that nobody
  // waits for a completion that has already happened.
  void OnCompleted(std::function<void()> continuation) {
    if (IsCompleted()) {
      continuation();
      return;
    }
    shared_->continuation = std::move(continuation);
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> waiting) {
    OnCompleted([waiting] { waiting.resume(); });
  }
  decltype(auto) await_resume() const { return GetResult(); }

 private:
  struct Shared {
    explicit Shared(engine::Task<T> task) : handle(std::move(task)) {}
    engine::Task<T> handle;
    std::function<void()> continuation;
  };

  // The load's own error is for GetResult to give; the watch only learns that it ended.
  static engine::Task<void> WatchCompletion(std::shared_ptr<Shared> shared) {
    try {
      co_await shared->handle;
    } catch (...) {
    }
    if (auto continuation = std::exchange(shared->continuation, nullptr)) continuation();
  }

  std::shared_ptr<Shared> shared_;
};

namespace AssetLoadExtension {

// Makes a pending load directly awaitable.
template <typename T>
AssetLoadAwaiter<T> GetAwaiter(engine::Task<T> handle) {
  return AssetLoadAwaiter<T>(std::move(handle));
}

}  // namespace AssetLoadExtension

}  // namespace orvix
