#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace orvix {

// One step of the boot. The loader hands it its turn through StepIn; the step does its work in OnStep and ends it,
// now or later, with exactly one Complete. A step that needs the network proves it by a ping first, and is handed
// back to the loader unrun when the ping fails.
class BootStep : public engine::Component {
 public:
  using StatusUpdate = std::function<void(const std::string&)>;
  using ProgressUpdate = std::function<void(float, const std::string&)>;

  static void Reflect(engine::TypeInfo<BootStep>& type);

  // The step's display name in the step log.
  virtual std::string ToString() const { return "Boot Step"; }

  bool CalledOnlyOnce() const { return calledOnce; }
  void SetCalledOnlyOnce(bool once) { calledOnce = once; }
  // The status line: a "TXT_" term localised, any other text as written.
  std::string Status() const;
  int StepOrder() const { return stepOrder_; }
  void SetStepOrder(int order) { stepOrder_ = order; }

  void StepIn(std::function<void()> onCompleted, std::function<void()> onCancel);
  void UpdateOnStep();
  void Complete();
  void Cancel();

  std::string status;
  bool checkInternet = false;
  bool calledOnce = false;
  engine::WiredEvent<> onStepEvent;
  engine::WiredEvent<> onStepCompleted;
  // Set by the loader while the step is current; the step may call it to change its status line as it works.
  StatusUpdate onStatusUpdate = [](const std::string&) {};
  ProgressUpdate onProgressUpdate = [](float, const std::string&) {};

 protected:
  virtual void OnStep() = 0;
  // Completes the step once the work has finished. Work that fails is logged and leaves the step waiting: the boot
  // goes on only after a step's success.
  static engine::Task<void> CompleteAfter(engine::Handle<BootStep> step, engine::Task<void> work);

 private:
  static engine::Task<void> StepInWhenOnline(engine::Handle<BootStep> step);

  std::function<void()> onCompleted_ = [] {};
  std::function<void()> onCancel_ = [] {};
  int stepOrder_ = 0;
};

}  // namespace orvix
