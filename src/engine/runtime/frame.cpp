#include "engine/runtime/frame.h"

#include <memory>

#include "engine/core/main_thread.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::unique_ptr<HttpClient>& HttpSlot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

struct FixedClock {
  double accumulated = 0;
};

FixedClock& Fixed() {
  static FixedClock clock;
  return clock;
}

// Fixed steps follow scaled time, so a paused game stops its physics too; a long frame runs at most a few.
constexpr int kMaxFixedStepsPerFrame = 5;

void RunFixedSteps() {
  FixedClock& fixed = Fixed();
  fixed.accumulated += time::Delta();
  int steps = 0;
  while (fixed.accumulated >= time::kFixedDelta && steps < kMaxFixedStepsPerFrame) {
    fixed.accumulated -= time::kFixedDelta;
    ++steps;
    World::Get().RunFixedUpdates();
    PhysicsScene::Step();
  }
  if (steps == kMaxFixedStepsPerFrame) fixed.accumulated = 0;
}

}  // namespace

HttpClient& Http() {
  auto& client = HttpSlot();
  if (!client) client = std::make_unique<HttpClient>();
  return *client;
}

namespace frame {

void Run(double realSeconds) {
  time::Advance(realSeconds);
  RunPostedWork();
  if (HttpSlot()) HttpSlot()->Poll();
  World& world = World::Get();
  world.RunStarts();
  RunFixedSteps();
  world.RunUpdates();
  scheduler::ResumeDue();
  world.RunLateUpdates();
  world.FinishFrame();
}

void ResetProcessState() {
  World::Get().Reset();
  PhysicsScene::Reset();
  scheduler::Clear();
  HttpSlot().reset();
  time::Reset();
  Fixed() = {};
}

}  // namespace frame
}  // namespace engine
