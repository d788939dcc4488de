/*
 * Announces a UI element to the tutorial manager while it is enabled and withdraws it when
 * disabled. Its button is found on creation if none was set, and destruction raises OnDestroyed
 * with the component itself.
 */
#include "framework/tutorial/widgets/ui_tutorial_step_focus.h"

#include "engine/canvas/button.h"
#include "framework/tutorial/tutorial_manager.h"

namespace orvix {

void UITutorialStepFocus::Reflect(engine::TypeInfo<UITutorialStepFocus>& type) {
  type.Base<engine::Component>()
      .Field("button", &UITutorialStepFocus::button)
      .Field("size", &UITutorialStepFocus::size)
      .Field("tutorialStepIds", &UITutorialStepFocus::tutorialStepIds);
}

const std::vector<int>& UITutorialStepFocus::StepIds() {
  // The optional tells a list not yet read from an empty one. Changes to tutorialStepIds after the
  // first call are not seen.
  if (!stepIds_) {
    stepIds_.emplace();
    for (const TutorialStepId& id : tutorialStepIds) stepIds_->push_back(id.stepId);
  }
  return *stepIds_;
}

void UITutorialStepFocus::OnCreate() {
  if (!button) button = Owner().GetComponentInChildren<engine::Button>(true);
}

void UITutorialStepFocus::OnEnable() {
  if (TutorialManager* manager = TutorialManager::Lookup()) manager->RegisterStepFocus(*this);
}

void UITutorialStepFocus::OnDisable() {
  if (TutorialManager* manager = TutorialManager::Existing()) manager->UnregisterStepFocus(*this);
}

void UITutorialStepFocus::OnDestroy() { OnDestroyed.Raise(this); }

}  // namespace orvix
