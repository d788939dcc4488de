/*
 * Drives the boot as a loop of callbacks. Start collects the steps; StartBoot waits for the delay,
 * then Advance picks a step and Perform runs it. The step's completion callback advances again and
 * performs the next one a frame later, until no step is left and Perform finishes the boot. A step
 * that cancels stays current and is performed again when the connection returns. The current step,
 * the step list and the two counters are shared by this whole loop.
 */
#include "framework/startup/boot/boot_loader.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "framework/foundation/components/fps_display.h"
#include "framework/foundation/platform/app_display.h"
#include "framework/player/core/core_handler.h"
#include "framework/startup/boot/boot_messages.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/global_config.h"
#include "framework/tracking/tracking_manager.h"
#include "framework/ui/quests/quest_progress_drawer.h"

namespace orvix {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr const char* kFrameRateObject = "FPS Display";

engine::Handle<BootLoader>& Instance() {
  static engine::ProcessState<engine::Handle<BootLoader>> instance;
  return instance.Get();
}

bool Verbose() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->VerboseLog();
}

bool Debug() {
  const GlobalConfig* config = GlobalConfig::Ins();
  return config && config->DebugLog();
}

engine::SceneObject& RootOf(engine::SceneObject& object) {
  engine::SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  return *root;
}

void LogResolution() {
  // The desktop's display is the window: its size stands for both the screen and the display resolution.
  const glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
  engine::LogInfo("{} - {} - {} - {}", static_cast<int>(screen.x), static_cast<int>(screen.y),
                  static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace

void BootLoader::Reflect(engine::TypeInfo<BootLoader>& type) {
  type.Field("bootOnStart", &BootLoader::bootOnStart)
      .Field("bootDelay", &BootLoader::bootDelay)
      .Field("bootStatusEvent", &BootLoader::bootStatusEvent)
      .Field("progressEvent", &BootLoader::progressEvent)
      .Field("bootCompletedEvent", &BootLoader::bootCompletedEvent)
      .Field("logStep", &BootLoader::logStep)
      .Field("sceneLoader", &BootLoader::sceneLoader)
      .Field("startBootEvent", &BootLoader::startBootEvent)
      .Field("endBootEvent", &BootLoader::endBootEvent)
      .Method("StartBoot", &BootLoader::StartBoot);
}

// Null until a loader's Start has run, and again once that loader is destroyed.
BootLoader* BootLoader::Ins() { return Instance().Get(); }

void BootLoader::OnCreate() {
  // Made here, ahead of Start, because StartBoot and the later steps of the boot use it without a
  // null check.
  executer = std::make_unique<Executer>(this);
  const GlobalConfig* config = GlobalConfig::Ins();
  if (config && config->resolutionScaling) ScaleResolution();
}

// The window's size belongs to the desktop; what scaling gives is the factor the native widgets read.
void BootLoader::ScaleResolution() {
  LogResolution();
  const float dpi = app_display::ScreenDpi();
  // Only ever scales down: a target of 240 on a 480 dpi screen gives 0.5, while on a 120 dpi
  // screen it gives 2, which is capped at 1. An unknown dpi (0 or less) also gives 1.
  const float ratio = dpi > 0 ? static_cast<float>(GlobalConfig::Ins()->targetDPI) / dpi : 1.f;
  CoreHandler::SetScaleFactor(ratio < 1 ? ratio : 1.f);
  LogResolutionNextFrame();
}

engine::Routine BootLoader::LogResolutionNextFrame() {
  co_await engine::NextFrame();
  LogResolution();
}

void BootLoader::Start() {
  Instance() = engine::Handle<BootLoader>(this);
  if (GlobalConfig* config = GlobalConfig::Ins()) config->SelectProfile();
  if (Debug()) ShowFrameRate();
  engine::World::Get().onSceneLoaded.Add([this](const std::string&) { OnSceneLoaded(); }, this);
  ApplyAppSettings();
  // From here on OnEnable may start a boot. An enabling before Start must not, since the steps are
  // not collected yet.
  initialized = true;
  CollectSteps();
  if (bootOnStart) StartBoot();
}

void BootLoader::ShowFrameRate() {
  engine::World& world = engine::World::Get();
  // The display is kept across scene loads, so one made earlier may still be there.
  if (world.FindObject(kFrameRateObject)) return;
  engine::SceneObject& display = world.CreateObject(kFrameRateObject);
  display.AddComponent<FPSDisplay>();
  world.KeepAcrossLoads(display);
}

// The screen's sleep belongs to the desktop, which has no setting for it.
void BootLoader::ApplyAppSettings() {
  app_display::SetTargetFrameRate(kTargetFrameRate);
  // Off keeps warnings and errors: the frame loop reports what it catches whatever the build.
  engine::SetMinimumLogLevel(Verbose() || Debug() ? engine::LogLevel::Info : engine::LogLevel::Warning);
}

void BootLoader::CollectSteps() {
  bootSteps.clear();
  int order = 0;
  for (BootStep* step : Owner().GetComponentsInChildren<BootStep>()) {
    // Orders count from 1 and stay with the steps: when the second of three is later dropped, the
    // third still reports 3 to the tracking.
    step->SetStepOrder(++order);
    bootSteps.emplace_back(step);
  }
}

void BootLoader::OnEnable() {
  InternetConnectionWatcher::OnNoConnection().Add([] { engine::LogInfo("BootLoader - OnNoConnection"); }, this);
  InternetConnectionWatcher::OnHaveConnection().Add([this] { OnHaveConnection(); }, this);
  if (bootOnStart && initialized) StartBoot();
}

void BootLoader::OnDisable() {
  InternetConnectionWatcher::OnNoConnection().RemoveOwner(this);
  InternetConnectionWatcher::OnHaveConnection().RemoveOwner(this);
}

void BootLoader::OnDestroy() {
  // A newer loader may have taken the place since; destroying this one must not clear it.
  if (Instance().Get() == this) Instance() = nullptr;
}

void BootLoader::StartBoot() {
  // Counted anew for each boot, since steps that run only once leave the list after their first
  // run.
  maxStep = static_cast<int>(bootSteps.size());
  stepCount = 0;
  startBootEvent.Raise();
  executer->DelayExecute(bootDelay, {[this] {
                           Advance();
                           Perform();
                         }});
}

void BootLoader::Advance() {
  ++stepCount;
  engine::Handle<BootStep> finished = currentBootStep;
  // No current step means that a boot is beginning: a finished boot leaves it null, so the next
  // one starts from the front.
  if (!finished) {
    currentBootStep = bootSteps.empty() ? engine::Handle<BootStep>() : bootSteps.front();
  } else if (forceNextStep_) {
    // A forced step serves for one advance; after it the order goes on from that step's own place
    // in the list.
    currentBootStep = forceNextStep_;
    forceNextStep_ = nullptr;
  } else {
    auto at = std::find(bootSteps.begin(), bootSteps.end(), finished);
    if (at == bootSteps.end()) {
      currentBootStep = bootSteps.empty() ? engine::Handle<BootStep>() : bootSteps.front();
    } else {
      ++at;
      currentBootStep = at == bootSteps.end() ? engine::Handle<BootStep>() : *at;
    }
  }
  // Dropped only after its successor has been found. With A, B, C and B run only once, finishing B
  // picks C and leaves A, C; dropping B first would make the search fail and start again at A.
  if (finished && finished->CalledOnlyOnce()) std::erase(bootSteps, finished);
  if (BootStep* step = currentBootStep.Get()) {
    // The step keeps this callback, so it holds a handle that can be tested instead of a bare
    // `this`.
    engine::Handle<BootLoader> self(this);
    step->onStatusUpdate = [self](const std::string& text) {
      if (self) self->SendStatus(text);
    };
  }
}

void BootLoader::Perform() {
  BootStep* step = currentBootStep.Get();
  // With no steps at all the boot ends here, before the division by maxStep, which is then 0.
  if (!step) {
    FinishBoot();
    return;
  }
  if (Verbose() && logStep) engine::LogInfo("Boot - Step [{}]", step->ToString());
  std::string status = step->Status();
  if (!status.empty()) SendStatus(status);
  // The count includes the step about to run: three steps report 1/3, 2/3 and 3/3, the last as the
  // third step begins, not when it is done.
  ProgressMessage::SendEvent(progressEvent, static_cast<float>(stepCount) / static_cast<float>(maxStep), "");
  tracking::TrackingManager::OnBootStep(step->StepOrder());
  engine::Handle<BootLoader> self(this);
  step->StepIn(
      [self] {
        if (self) self->CompleteCurrentStep();
      },
      [self] {
        if (self) self->stepCancel = true;
      });
}

void BootLoader::CompleteCurrentStep() {
  Advance();
  // The frame's delay lets a step that completes inside its own StepIn return before the next one
  // starts, so quick steps do not nest.
  executer->DelayExecuteByFrame(1, [this] { Perform(); });
}

void BootLoader::FinishBoot() {
  if (sceneLoader.empty()) {
    engine::LogError("Missing SceneLoader in BootLoader!!");
    return;
  }
  if (Verbose() && logStep) engine::LogInfo("Boot - Completed");
  // A later boot loads no scene, so nothing would call OnSceneLoaded; it has to complete here.
  if (!firstBoot) {
    OnBootCompleted();
    return;
  }
  engine::World::Get().KeepAcrossLoads(RootOf(Owner()));
  engine::scene::LoadScene(sceneLoader);
}

void BootLoader::OnSceneLoaded() {
  // Heard once only: scenes loaded later must not announce the end of the boot again.
  engine::World::Get().onSceneLoaded.RemoveOwner(this);
  OnBootCompleted();
}

void BootLoader::OnBootCompleted() {
  firstBoot = false;
  endBootEvent.Raise();
  tracking::TrackingManager::OnBootCompleted();
  QuestProgressDrawer::Open();
  engine::UIEvents::Send(bootCompletedEvent);
}

void BootLoader::OnHaveConnection() {
  if (!stepCancel) return;
  // Performs the cancelled step again without advancing, so its number and progress stay the same.
  // When no step was cancelled, a returning connection changes nothing.
  executer->DelayExecuteByFrame(1, [this] { Perform(); });
  stepCancel = false;
}

void BootLoader::SendStatus(const std::string& text) const { EventMessage::SendEvent(bootStatusEvent, text); }

}  // namespace orvix
