#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/core/scheduler.h"

namespace engine {

// Something a routine can wait on by polling once a frame, such as a Task.
template <typename T>
concept Pollable = requires(T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
  t.GetResult();
};

// A frame-stepped coroutine. It runs inside the call that starts it up to its first wait, then resumes on the main
// thread once its wait is over. A member routine of an Object (a component) belongs to that object: it ends when
// the object is destroyed or deactivated. The returned value can stop it; dropping it changes nothing.
class Routine {
 public:
  struct promise_type;

  Routine() = default;

  bool IsRunning() const {
    auto entry = entry_.lock();
    return entry && !entry->finished;
  }
  void Stop() {
    if (auto entry = entry_.lock()) scheduler::Stop(*entry);
  }
  bool IsDone() const { return !IsRunning(); }
  void GetResult() const {}

  struct promise_type {
    promise_type() = default;
    // A member coroutine's object (or a free coroutine's first argument) that is an Object hosts it.
    template <typename Host, typename... Args>
      requires std::is_base_of_v<Object, std::remove_cvref_t<Host>>
    explicit promise_type(Host& host, Args&...) {
      hostId = host.Id();
    }

    Routine get_return_object() {
      entry = std::make_shared<ScheduledEntry>();
      entry->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      entry->host = hostId;
      entry->ownsFrame = true;
      entry->running = true;
      scheduler::Add(entry);
      return Routine(entry);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> handle) noexcept {
        std::shared_ptr<ScheduledEntry> keep = handle.promise().entry;
        keep->finished = true;
        keep->handle = nullptr;
        handle.destroy();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      ScheduledEntry& entry;
      Wait wait;
      bool await_ready() { return false; }
      void await_suspend(std::coroutine_handle<>) {
        entry.running = false;
        scheduler::SetWait(entry, std::move(wait));
      }
      void await_resume() {}
    };
    WaitAwaiter await_transform(NextFrame wait) { return {*entry, wait.wait}; }
    WaitAwaiter await_transform(Seconds wait) { return {*entry, wait.wait}; }
    WaitAwaiter await_transform(RealSeconds wait) { return {*entry, wait.wait}; }
    WaitAwaiter await_transform(Until wait) { return {*entry, std::move(wait.wait)}; }

    // Another routine or a task: polled once a frame, so that stopping this routine never leaves a dangling
    // continuation behind.
    template <Pollable Awaited>
    auto await_transform(Awaited awaited) {
      struct PollAwaiter {
        ScheduledEntry& entry;
        Awaited awaited;
        bool await_ready() { return awaited.IsDone(); }
        void await_suspend(std::coroutine_handle<>) {
          entry.running = false;
          scheduler::SetWait(entry, Wait::For([done = awaited] { return done.IsDone(); }));
        }
        decltype(auto) await_resume() { return awaited.GetResult(); }
      };
      return PollAwaiter{*entry, std::move(awaited)};
    }

    ObjectId hostId;
    std::shared_ptr<ScheduledEntry> entry;
  };

 private:
  explicit Routine(std::weak_ptr<ScheduledEntry> entry) : entry_(std::move(entry)) {}

  std::weak_ptr<ScheduledEntry> entry_;
};

}  // namespace engine
