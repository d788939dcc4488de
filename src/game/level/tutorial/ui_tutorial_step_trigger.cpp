/*
 * Switches an object on or off as the tutorial controller's event tells. The object is hidden at
 * creation, and the component listens only from being enabled to being disabled.
 */
#include "game/level/tutorial/ui_tutorial_step_trigger.h"

#include "engine/scene/scene_object.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace game {

void UITutorialStepTrigger::Reflect(engine::TypeInfo<UITutorialStepTrigger>& type) {
  type.Base<engine::Component>()
      .Field("activeNode", &UITutorialStepTrigger::activeNode)
      .Method("OnActiveTutorialTrigger", &UITutorialStepTrigger::OnActiveTutorialTrigger);
}

void UITutorialStepTrigger::OnCreate() { OnActiveTutorialTrigger(false); }

void UITutorialStepTrigger::OnEnable() {
  // With no controller yet, nothing is subscribed, and the next enabling tries again.
  if (TutorialController* controller = TutorialController::Existing()) {
    // Removed before it is added, so enabling twice still leaves one subscription.
    controller->OnActiveTutorialTrigger.RemoveOwner(this);
    controller->OnActiveTutorialTrigger.Add([this](bool active) { OnActiveTutorialTrigger(active); }, this);
  }
}

void UITutorialStepTrigger::OnDisable() {
  if (TutorialController* controller = TutorialController::Existing()) {
    controller->OnActiveTutorialTrigger.RemoveOwner(this);
  }
}

void UITutorialStepTrigger::OnActiveTutorialTrigger(bool active) {
  if (activeNode) activeNode->SetActive(active);
}

}  // namespace game
