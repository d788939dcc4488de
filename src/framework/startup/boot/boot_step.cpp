/*
 * Runs one boot step from its turn to its end. StepIn stores the two callbacks, then starts the
 * work at once or first awaits a ping; a good ping queues the start on the dispatcher, a failed
 * one calls the cancel callback. UpdateOnStep raises the step's event and runs OnStep, and
 * Complete hands control back through the stored callback.
 */
#include "framework/startup/boot/boot_step.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/dispatch/main_thread_dispatcher.h"

namespace orvix {

void BootStep::Reflect(engine::TypeInfo<BootStep>& type) {
  type.Field("status", &BootStep::status)
      .Field("checkInternet", &BootStep::checkInternet)
      .Field("calledOnce", &BootStep::calledOnce)
      .Field("onStepEvent", &BootStep::onStepEvent)
      .Field("onStepCompleted", &BootStep::onStepCompleted)
      .Method("Complete", &BootStep::Complete);
}

std::string BootStep::Status() const {
  if (status.empty()) return {};
  return StringExt::ToLocalized(status, false);
}

void BootStep::StepIn(std::function<void()> onCompleted, std::function<void()> onCancel) {
  onCompleted_ = std::move(onCompleted);
  onCancel_ = std::move(onCancel);
  if (!checkInternet) {
    UpdateOnStep();
    return;
  }
  StepInWhenOnline(engine::Handle<BootStep>(this));
}

engine::Task<void> BootStep::StepInWhenOnline(engine::Handle<BootStep> step) {
  bool online = co_await InternetConnectionWatcher::CheckInternet();
  // The ping can outlast the step, so the handle is tested after the wait and again in the queued
  // lambda, which runs later still.
  if (!step) co_return;
  if (!online) {
    step->onCancel_();
    co_return;
  }
  // The work starts in the dispatcher's drain, never inside the ping's answer.
  MainThreadDispatcher::Enqueue([step] {
    if (step) step->UpdateOnStep();
  });
}

void BootStep::UpdateOnStep() {
  onStepEvent.Raise();
  OnStep();
}

void BootStep::Complete() {
  // The stored callback runs before the event, so listeners of onStepCompleted hear of it after
  // whatever the callback did.
  onCompleted_();
  onStepCompleted.Raise();
}

void BootStep::Cancel() { onCancel_(); }

engine::Task<void> BootStep::CompleteAfter(engine::Handle<BootStep> step, engine::Task<void> work) {
  // The name is taken before the wait, since the step may be gone when a failure is logged.
  std::string name = step ? step->ToString() : "Boot Step";
  try {
    co_await work;
  } catch (const std::exception& error) {
    engine::LogError("{} failed: {}", name, error.what());
    co_return;
  }
  if (step) step->Complete();
}

}  // namespace orvix
