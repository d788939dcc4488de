#include "framework/startup/dispatch/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/main_thread.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"

namespace orvix {
namespace {

// The one structure shared between threads. The lock is held for the whole drain and is re-entrant, so that
// work queued on the main thread during the drain joins it, while other threads wait for the next one.
struct DispatchQueue {
  std::recursive_mutex lock;
  std::deque<std::function<void(MainThreadDispatcher&)>> entries;
  std::atomic<bool> drainerExists = false;
};

DispatchQueue& Queue() {
  static DispatchQueue queue;
  static const bool resets = [] {
    engine::AddProcessResetStep([] {
      std::lock_guard lock(queue.lock);
      queue.entries.clear();
      queue.drainerExists = false;
    });
    return true;
  }();
  (void)resets;
  return queue;
}

}  // namespace

void MainThreadDispatcher::Reflect(engine::TypeInfo<MainThreadDispatcher>&) {}

void MainThreadDispatcher::EnqueueImpl(Entry entry) {
  DispatchQueue& queue = Queue();
  {
    std::lock_guard lock(queue.lock);
    queue.entries.push_back(std::move(entry));
  }
  if (engine::IsMainThread()) {
    Ins();
  } else if (!queue.drainerExists) {
    engine::PostToMainThread([] { Ins(); });
  }
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  EnqueueImpl([action = std::move(action)](MainThreadDispatcher& dispatcher) mutable {
    dispatcher.RunOnce(std::move(action));
  });
}

engine::Task<> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  engine::TaskSource<> done;
  Enqueue([done, action = std::move(action)]() mutable {
    try {
      action();
      done.SetResult();
    } catch (...) {
      done.SetError(std::current_exception());
    }
  });
  return done.GetTask();
}

engine::Routine MainThreadDispatcher::RunOnce(std::function<void()> action) {
  action();
  co_await engine::NextFrame();
}

void MainThreadDispatcher::OnCreate() { Queue().drainerExists = true; }

void MainThreadDispatcher::OnDestroy() {
  Queue().drainerExists = false;
  SingletonComponent::OnDestroy();
}

void MainThreadDispatcher::OnAppPause(bool paused) { paused_ = paused; }

void MainThreadDispatcher::Update() {
  // A second dispatcher placed in a scene stays idle.
  if (paused_ || Ins() != this) return;
  DispatchQueue& queue = Queue();
  std::lock_guard lock(queue.lock);
  // An entry may switch the dispatcher off; what is left waits for the next drain.
  while (!queue.entries.empty() && IsActiveAndEnabled()) {
    Entry entry = std::move(queue.entries.front());
    queue.entries.pop_front();
    entry(*this);
  }
}

}  // namespace orvix
