#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/foundation/scene/executer.h"
#include "framework/startup/boot/boot_step.h"

namespace orvix {

// Runs the boot steps found on its object and below it, one after another: each shows its status and its progress
// (step n of N), runs, and completes; the next starts one frame later. There is no time-out: the boot goes on only
// when the current step has completed. After the last step the first boot loads the scene that follows the boot
// scene, and once that has loaded it announces the end of the boot ("GoToMain"). A later boot (the loader enabled
// again, or StartBoot) runs the steps that are not for the first boot only, and announces its end at once.
//
// The engine has no scene-loader component: `sceneLoader` names the scene to load. The loader's root object is kept
// across that load, so that it hears the load finish and can boot again later; the boot screen's widgets belong
// under another root.
class BootLoader : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BootLoader>& type);

  static BootLoader* Ins();

  void StartBoot();
  BootStep* ForceNextStep() const { return forceNextStep_.Get(); }
  void SetForceNextStep(BootStep* step) { forceNextStep_ = step; }

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool bootOnStart = false;
  float bootDelay = 0.5f;
  std::string bootStatusEvent = "bootStatus";
  std::string progressEvent = "progressUpdate";
  std::string bootCompletedEvent = "GoToMain";
  bool logStep = false;
  std::string sceneLoader;
  engine::WiredEvent<> startBootEvent;
  engine::WiredEvent<> endBootEvent;

  std::vector<engine::Handle<BootStep>> bootSteps;
  engine::Handle<BootStep> currentBootStep;
  std::unique_ptr<Executer> executer;
  bool stepCancel = false;
  bool initialized = false;
  bool firstBoot = true;
  int maxStep = 0;
  int stepCount = 0;

 private:
  void ScaleResolution();
  engine::Routine LogResolutionNextFrame();
  void ShowFrameRate();
  void ApplyAppSettings();
  void CollectSteps();

  void Advance();
  void Perform();
  void CompleteCurrentStep();
  void FinishBoot();
  void OnSceneLoaded();
  void OnBootCompleted();
  void OnHaveConnection();
  void SendStatus(const std::string& text) const;

  engine::Handle<BootStep> forceNextStep_;
};

}  // namespace orvix
