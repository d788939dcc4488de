#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace orvix {

// One step of a timed sequence: its action runs delay seconds of game time after the step before it.
struct Executable {
  Executable(float delay, std::function<void()> action) : delay(delay), action(std::move(action)) {}

  float delay;
  std::function<void()> action;
};

// The handle of one scheduled run; compared by identity only.
struct InvokeId {
  explicit InvokeId(engine::Routine routine) : routine(routine) {}

  engine::Routine routine;
};

// Runs actions later for one target: after game or real seconds, after frames, once a condition holds, or as a
// timed sequence; it can also call one of the target's registered methods by name. Each run is a routine of the
// target seen as a component, so it ends with that component's object and keeps no list here. No action ever runs
// inside the call that schedules it.
class Executer {
 public:
  using Action = std::function<void()>;
  using ParameterAction = std::function<void(std::vector<std::any>)>;
  using Condition = std::function<bool()>;
  using Id = std::shared_ptr<InvokeId>;

  // A target that is no component has no host: scheduling through it then throws engine::DeadHandleError.
  explicit Executer(engine::Object* obj);

  engine::Component* Host() const { return host_.Get(); }

  Id DelayExecute(float seconds, std::vector<Action> lambdas);
  Id DelayExecute(float seconds, ParameterAction lambda, std::vector<std::any> parameters);
  // By name: null, and nothing scheduled, when the target's class has no method of that name.
  Id DelayExecute(float seconds, const std::string& methodName);
  Id DelayExecute(float seconds, const std::string& methodName, std::vector<std::any> parameters);
  Id DelayExecuteUnscale(float seconds, std::vector<Action> lambdas);
  // A count below 1 counts as 1: the action runs in the frame after this one.
  Id DelayExecuteByFrame(int frame, Action lambda);
  // The condition is tested once a frame from the next frame on; the call is made in the first frame it holds.
  Id ConditionExecute(Condition condition, const std::string& methodName, std::vector<std::any> parameters);
  Id ConditionExecute(Condition condition, ParameterAction lambda, std::vector<std::any> parameters);
  Id ExecuteSequences(std::vector<Executable> executables);

  // A null id, or one whose run has ended, changes nothing.
  void StopExecute(const Id& id);
  // Every routine of the host, also those it or other runners started.
  void StopAllExecute();

 private:
  // A method of the target found at scheduling time, called by name later.
  struct BoundMethod {
    engine::Handle<engine::Object> target;
    void* (*fromObject)(engine::Object*);
    std::function<std::any(void*, std::span<const std::any>)> invoke;

    void Call(const std::vector<std::any>& arguments) const;
  };

  std::optional<BoundMethod> FindMethod(const std::string& methodName) const;
  engine::Component& RequireHost() const;

  engine::Handle<engine::Object> object_;
  engine::Handle<engine::Component> host_;
};

}  // namespace orvix
