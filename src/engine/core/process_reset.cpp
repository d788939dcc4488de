#include "engine/core/process_reset.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Steps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void AddProcessResetStep(std::function<void()> step) { Steps().push_back(std::move(step)); }

void RunProcessResetSteps() {
  // By index: a step may make state that registers another step.
  for (std::size_t i = 0; i < Steps().size(); ++i) Steps()[i]();
}

}  // namespace engine
