#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "framework/data/singleton_component.h"

namespace orvix {

// Hands work to the main thread. Work queued from any thread runs in queue order in the dispatcher's next
// per-frame drain; work queued on the main thread during a drain runs in that same drain, after what was queued
// before it. Nothing runs while the dispatcher's object is inactive or the app is paused: the queue keeps it.
// The dispatcher is made on first use, which must come from the main thread; work queued from another thread
// before then asks the main thread to make it.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
 public:
  static void Reflect(engine::TypeInfo<MainThreadDispatcher>& type);

  static void Enqueue(std::function<void()> action);
  // Starts the routine that the function makes inside the drain; it goes on over later frames on its own host.
  template <typename MakeRoutine>
    requires std::same_as<std::invoke_result_t<MakeRoutine&>, engine::Routine>
  static void Enqueue(MakeRoutine makeRoutine) {
    EnqueueImpl([make = std::move(makeRoutine)](MainThreadDispatcher&) mutable { make(); });
  }
  // Finishes once the action has run, or fails with what it threw; await it on the main thread.
  static engine::Task<> EnqueueAsync(std::function<void()> action);

  void OnCreate() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

 private:
  using Entry = std::function<void(MainThreadDispatcher&)>;

  static void EnqueueImpl(Entry entry);
  // A plain action as a one-step routine: an action that throws is logged and the drain goes on.
  engine::Routine RunOnce(std::function<void()> action);

  bool paused_ = false;
};

}  // namespace orvix
