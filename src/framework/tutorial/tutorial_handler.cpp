/*
 * Gives a screen's step hooks to the tutorial manager while the component is enabled and takes the
 * same entries back when it is disabled. The manager then raises a hook's events for the step
 * whose id matches.
 */
#include "framework/tutorial/tutorial_handler.h"

#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"

namespace orvix {

void TutorialStepHandler::Reflect(engine::TypeInfo<TutorialStepHandler>& type) {
  type.Field("tutorialStep", &TutorialStepHandler::tutorialStep)
      .Field("onEnter", &TutorialStepHandler::onEnter)
      .Field("onExit", &TutorialStepHandler::onExit);
}

bool TutorialStepHandler::Matches(const TutorialStep& step) const { return tutorialStep.stepId == step.id; }

void TutorialHandler::Reflect(engine::TypeInfo<TutorialHandler>& type) {
  type.Base<engine::Component>().Field("stepHandlers", &TutorialHandler::stepHandlers);
}

// Lookup may create the manager, so hooks enabled before there is one still get registered.
void TutorialHandler::OnEnable() {
  if (TutorialManager* manager = TutorialManager::Lookup()) manager->RegisterHandlers(stepHandlers);
}

void TutorialHandler::OnDisable() {
  if (TutorialManager* manager = TutorialManager::Existing()) manager->UnregisterHandlers(stepHandlers);
}

}  // namespace orvix
