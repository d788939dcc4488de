#pragma once

#include <functional>

namespace engine {

// Process-wide state above the engine (singletons, caches of upper layers) registers how to forget itself here;
// frame::ResetProcessState runs every step after the engine's own state is gone. Steps stay registered for the
// life of the process, so a step is added once, when its state is first made.
void AddProcessResetStep(std::function<void()> step);
void RunProcessResetSteps();

}  // namespace engine

namespace engine {

// A process-wide value that frame::ResetProcessState puts back to a default-made one. Meant as a function-local
// static: `static ProcessState<Cache> cache; cache.Get()...`.
template <typename T>
class ProcessState {
 public:
  T& Get() {
    if (!registered_) {
      registered_ = true;
      AddProcessResetStep([this] { value_ = T{}; });
    }
    return value_;
  }

 private:
  T value_{};
  bool registered_ = false;
};

}  // namespace engine
