#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

class TutorialStep;

// What a screen does when a tutorial enters or leaves one step: calls wired in the scene, each given the step.
struct TutorialStepHandler {
  static void Reflect(engine::TypeInfo<TutorialStepHandler>& type);

  // Only the step id is compared.
  bool Matches(const TutorialStep& step) const;

  TutorialStepId tutorialStep;
  engine::WiredEvent<std::shared_ptr<TutorialStep>> onEnter;
  engine::WiredEvent<std::shared_ptr<TutorialStep>> onExit;
};

// Lends its step hooks to the tutorial while it is enabled.
class TutorialHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<TutorialHandler>& type);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<std::shared_ptr<TutorialStepHandler>> stepHandlers;
};

}  // namespace orvix
