#include "framework/foundation/scene/executer.h"

#include "engine/core/reflection.h"
#include "engine/core/wait.h"

namespace orvix {
namespace {

// The routines are hosted by their first argument, so they end with its object.
engine::Routine Delayed([[maybe_unused]] engine::Component& host, double seconds,
                        std::vector<Executer::Action> lambdas) {
  co_await engine::Seconds(seconds);
  for (const Executer::Action& lambda : lambdas) lambda();
}

engine::Routine Delayed([[maybe_unused]] engine::Component& host, double seconds, Executer::ParameterAction lambda,
                        std::vector<std::any> parameters) {
  co_await engine::Seconds(seconds);
  lambda(std::move(parameters));
}

engine::Routine DelayedUnscale([[maybe_unused]] engine::Component& host, double seconds,
                               std::vector<Executer::Action> lambdas) {
  co_await engine::RealSeconds(seconds);
  for (const Executer::Action& lambda : lambdas) lambda();
}

engine::Routine DelayedByFrame([[maybe_unused]] engine::Component& host, int frame, Executer::Action lambda) {
  co_await engine::NextFrame();
  // Counted down to 1, not past 0, so that no count can overflow.
  for (; frame > 1; --frame) co_await engine::NextFrame();
  lambda();
}

engine::Routine WhenTrue([[maybe_unused]] engine::Component& host, Executer::Condition condition,
                         Executer::ParameterAction lambda, std::vector<std::any> parameters) {
  // A missing condition fails at its first test, as a broken one would.
  co_await engine::Until([condition] { return condition(); });
  lambda(std::move(parameters));
}

engine::Routine CallExecutable([[maybe_unused]] engine::Component& host, std::vector<Executable> executables) {
  for (const Executable& step : executables) {
    co_await engine::Seconds(step.delay);
    step.action();
  }
}

}  // namespace

Executer::Executer(engine::Object* obj) : object_(obj), host_(dynamic_cast<engine::Component*>(obj)) {}

void Executer::BoundMethod::Call(const std::vector<std::any>& arguments) const {
  invoke(fromObject(&*target), arguments);
}

std::optional<Executer::BoundMethod> Executer::FindMethod(const std::string& methodName) const {
  engine::Object* target = object_.Get();
  const engine::TypeDesc* type = target ? engine::types::OfObject(*target) : nullptr;
  const engine::MethodDesc* method = type ? type->FindMethod(methodName) : nullptr;
  if (!method) return std::nullopt;
  return BoundMethod{object_, type->fromObject, method->invoke};
}

engine::Component& Executer::RequireHost() const { return *host_; }

Executer::Id Executer::DelayExecute(float seconds, std::vector<Action> lambdas) {
  return std::make_shared<InvokeId>(Delayed(RequireHost(), seconds, std::move(lambdas)));
}

Executer::Id Executer::DelayExecute(float seconds, ParameterAction lambda, std::vector<std::any> parameters) {
  return std::make_shared<InvokeId>(Delayed(RequireHost(), seconds, std::move(lambda), std::move(parameters)));
}

Executer::Id Executer::DelayExecute(float seconds, const std::string& methodName) {
  return DelayExecute(seconds, methodName, {});
}

Executer::Id Executer::DelayExecute(float seconds, const std::string& methodName, std::vector<std::any> parameters) {
  std::optional<BoundMethod> method = FindMethod(methodName);
  if (!method) return nullptr;
  auto call = [method = *method](std::vector<std::any> arguments) { method.Call(arguments); };
  return DelayExecute(seconds, call, std::move(parameters));
}

Executer::Id Executer::DelayExecuteUnscale(float seconds, std::vector<Action> lambdas) {
  return std::make_shared<InvokeId>(DelayedUnscale(RequireHost(), seconds, std::move(lambdas)));
}

Executer::Id Executer::DelayExecuteByFrame(int frame, Action lambda) {
  return std::make_shared<InvokeId>(DelayedByFrame(RequireHost(), frame, std::move(lambda)));
}

Executer::Id Executer::ConditionExecute(Condition condition, const std::string& methodName,
                                        std::vector<std::any> parameters) {
  std::optional<BoundMethod> method = FindMethod(methodName);
  if (!method) return nullptr;
  auto call = [method = *method](std::vector<std::any> arguments) { method.Call(arguments); };
  return ConditionExecute(std::move(condition), call, std::move(parameters));
}

Executer::Id Executer::ConditionExecute(Condition condition, ParameterAction lambda, std::vector<std::any> parameters) {
  return std::make_shared<InvokeId>(
      WhenTrue(RequireHost(), std::move(condition), std::move(lambda), std::move(parameters)));
}

Executer::Id Executer::ExecuteSequences(std::vector<Executable> executables) {
  return std::make_shared<InvokeId>(CallExecutable(RequireHost(), std::move(executables)));
}

void Executer::StopExecute(const Id& id) {
  if (id) id->routine.Stop();
}

void Executer::StopAllExecute() { RequireHost().StopAllRoutines(); }

}  // namespace orvix
