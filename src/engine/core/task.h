#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/scheduler.h"

namespace engine {

// The error of a task whose every TaskSource went away without an answer (its service was shut down, say). It
// lets the waiters finish; nobody is told of it when nobody awaited the task.
class TaskAbandoned : public std::runtime_error {
 public:
  TaskAbandoned() : std::runtime_error("the task was abandoned before it finished") {}
};

void ReportUnobservedTaskError(const std::exception_ptr& error);

namespace detail {

template <typename T>
struct TaskResult {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
};

// What a task has produced so far; shared by the coroutine, its awaiters and every copy of the Task.
template <typename T>
struct TaskState {
  using Stored = typename TaskResult<T>::Stored;

  ~TaskState() {
    if (error && !observed) ReportUnobservedTaskError(error);
  }

  void Complete() {
    done = true;
    std::vector<std::coroutine_handle<>> waiting;
    waiting.swap(continuations);
    for (auto handle : waiting) handle.resume();
  }

  bool done = false;
  bool observed = false;
  std::optional<Stored> value;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> continuations;
};

// Seconds, frames and conditions inside a task: a one-shot scheduler entry resumes it.
struct TaskWaitAwaiter {
  Wait wait;
  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    auto entry = std::make_shared<ScheduledEntry>();
    entry->handle = handle;
    scheduler::SetWait(*entry, std::move(wait));
    scheduler::Add(std::move(entry));
  }
  void await_resume() {}
};

}  // namespace detail

// An asynchronous result. A task coroutine starts at once and runs up to its first real wait; awaiting a finished
// task does not yield; a task nobody awaits lives on until it ends, and an error nobody observed is logged.
// Tasks resume on the main thread.
template <typename T = void>
class Task {
 public:
  using State = detail::TaskState<T>;
  struct promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->done; }
  bool Failed() const { return IsDone() && state_->error; }

  // Rethrows the task's error; only for a finished task.
  decltype(auto) GetResult() const {
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return T(*state_->value);
    } else {
      return T(std::move(*state_->value));
    }
  }

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<State> state;
      bool await_ready() const { return state->done; }
      void await_suspend(std::coroutine_handle<> handle) { state->continuations.push_back(handle); }
      decltype(auto) await_resume() const { return Task(state).GetResult(); }
    };
    return Awaiter{state_};
  }

  // A task already finished with this value (or with none, for Task<void>).
  template <typename... Args>
  static Task FromResult(Args&&... args) {
    auto state = std::make_shared<State>();
    state->value.emplace(std::forward<Args>(args)...);
    state->done = true;
    return Task(std::move(state));
  }
  static Task FromError(std::exception_ptr error) {
    auto state = std::make_shared<State>();
    state->error = std::move(error);
    state->done = true;
    return Task(std::move(state));
  }

  struct PromiseBase {
    std::shared_ptr<State> state = std::make_shared<State>();
    bool reachedEnd = false;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    // A frame destroyed while suspended (its wait was cleared away) fails its task, so its awaiters go on.
    ~PromiseBase() {
      if (reachedEnd || state->done) return;
      std::shared_ptr<State> keep = state;
      keep->error = std::make_exception_ptr(TaskAbandoned());
      keep->Complete();
    }

    Task get_return_object() { return Task(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      template <typename Promise>
      void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        std::shared_ptr<State> keep = handle.promise().state;
        handle.promise().reachedEnd = true;
        handle.destroy();
        keep->Complete();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    detail::TaskWaitAwaiter await_transform(NextFrame wait) { return {wait.wait}; }
    detail::TaskWaitAwaiter await_transform(Seconds wait) { return {wait.wait}; }
    detail::TaskWaitAwaiter await_transform(RealSeconds wait) { return {wait.wait}; }
    detail::TaskWaitAwaiter await_transform(Until wait) { return {std::move(wait.wait)}; }
    template <typename Awaitable>
    Awaitable&& await_transform(Awaitable&& awaitable) {
      return std::forward<Awaitable>(awaitable);
    }
  };

 private:
  std::shared_ptr<State> state_;
};

template <typename T>
struct Task<T>::promise_type : Task<T>::PromiseBase {
  template <typename U>
  void return_value(U&& value) {
    this->state->value.emplace(std::forward<U>(value));
  }
};

template <>
struct Task<void>::promise_type : Task<void>::PromiseBase {
  void return_void() { this->state->value.emplace(); }
};

// Completes a task from outside a coroutine (a callback, a reply). Main thread only: work from other threads
// posts to the main thread first. Copies share one task; when the last copy goes away unanswered, the task fails
// with TaskAbandoned, so that no waiter stays suspended for ever.
template <typename T = void>
class TaskSource {
 public:
  TaskSource() : owner_(std::make_shared<Owner>()) {}

  Task<T> GetTask() const { return Task<T>(owner_->state); }
  bool IsDone() const { return owner_->state->done; }

  template <typename... Args>
  void SetResult(Args&&... args) {
    State& state = *owner_->state;
    if (state.done) return;
    state.value.emplace(std::forward<Args>(args)...);
    state.Complete();
  }
  void SetError(std::exception_ptr error) { owner_->Fail(std::move(error)); }

 private:
  using State = typename Task<T>::State;

  struct Owner {
    std::shared_ptr<State> state = std::make_shared<State>();

    void Fail(std::exception_ptr error) {
      if (state->done) return;
      state->error = std::move(error);
      state->Complete();
    }
    ~Owner() {
      if (state->done) return;
      // Keeps the state alive while its waiters finish.
      std::shared_ptr<State> keep = state;
      Fail(std::make_exception_ptr(TaskAbandoned()));
    }
  };

  std::shared_ptr<Owner> owner_;
};

}  // namespace engine
