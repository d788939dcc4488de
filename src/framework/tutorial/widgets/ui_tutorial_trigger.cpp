/*
 * Starts a tutorial when its conditions hold, on being enabled or on a call to TriggerUpdate. Both
 * lead to CheckNextFrame, which waits a frame, checks the tutorial it depends on, then checks that
 * this one has not been played.
 */
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"

#include "engine/core/wait.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_manager.h"

namespace orvix {

void UITutorialTrigger::Reflect(engine::TypeInfo<UITutorialTrigger>& type) {
  type.Base<engine::Component>()
      .Field("activeOnStart", &UITutorialTrigger::activeOnStart)
      .Field("tutorialId", &UITutorialTrigger::tutorialId)
      .Method("TriggerUpdate", &UITutorialTrigger::TriggerUpdate);
}

void UITutorialTrigger::OnEnable() {
  if (activeOnStart) CheckNextFrame();
}

void UITutorialTrigger::OnDisable() {}

void UITutorialTrigger::TriggerUpdate() { CheckNextFrame(); }

bool UITutorialTrigger::CheckCondition() {
  TutorialAsset* asset = TutorialAsset::Ins();
  std::shared_ptr<TutorialDetail> tutorial = asset ? asset->FindTutorial(tutorialId) : nullptr;
  // An unknown tutorial, or one with dependOnTutorial at -1, passes. With a value of 3, tutorial 3
  // must have been played, and missing progress counts as not played.
  if (!tutorial || tutorial->dependOnTutorial == -1) return true;
  std::shared_ptr<UserTutorial> progress = UserTutorial::Ins();
  return progress && progress->IsTutorialPlayed(tutorial->dependOnTutorial);
}

engine::Routine UITutorialTrigger::CheckNextFrame() {
  // The checks come after the wait, so they see progress as it stands then.
  co_await engine::NextFrame();
  if (!CheckCondition()) co_return;
  std::shared_ptr<UserTutorial> progress = UserTutorial::Ins();
  if (!progress || progress->IsTutorialPlayed(tutorialId)) co_return;
  if (TutorialManager* manager = TutorialManager::Lookup()) manager->StartTutorial(tutorialId);
}

}  // namespace orvix
