#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/tutorial/widgets/ui_tutorial_step_focus.h"

namespace orvix {
class TutorialStep;
}

namespace game {

// A step-focus marker that also answers a call to focus the tutorial on its button again, for as long as the
// tutorial of its first step has not been played.
class UITutorialStepFocusExt : public orvix::UITutorialStepFocus {
 public:
  static void Reflect(engine::TypeInfo<UITutorialStepFocusExt>& type);
  static engine::Event<>& onUpdateHandPos();

  void Start() override;

 private:
  void UpdateHandPos();
  bool StepTutorialPlayed() const;

  std::shared_ptr<orvix::TutorialStep> step;
};

}  // namespace game
