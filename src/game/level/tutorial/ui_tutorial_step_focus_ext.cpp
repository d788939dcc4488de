/*
 * Keeps a step-focus marker subscribed to one shared event and, each time it is raised, puts the
 * tutorial focus on the marker's button. Start looks up the first step id and subscribes unless
 * that step's tutorial is already played; the callback asks again and then drops its own
 * subscription.
 */
#include "game/level/tutorial/ui_tutorial_step_focus_ext.h"

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/process_reset.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_records.h"
#include "game/level/tutorial/tutorial_focus.h"

namespace game {

void UITutorialStepFocusExt::Reflect(engine::TypeInfo<UITutorialStepFocusExt>& type) {
  type.Base<orvix::UITutorialStepFocus>();
}

engine::Event<>& UITutorialStepFocusExt::onUpdateHandPos() {
  // Created on first use and shared by all markers, so a raise reaches each one subscribed.
  static engine::ProcessState<std::shared_ptr<engine::Event<>>> event;
  if (!event.Get()) event.Get() = std::make_shared<engine::Event<>>();
  return *event.Get();
}

void UITutorialStepFocusExt::Start() {
  orvix::TutorialAsset* asset = orvix::TutorialAsset::Ins();
  const std::vector<int>& ids = StepIds();
  step = asset && !ids.empty() ? asset->FindStep(ids.front()) : nullptr;
  if (StepTutorialPlayed()) return;
  onUpdateHandPos().Add([this] { UpdateHandPos(); }, this);
}

void UITutorialStepFocusExt::UpdateHandPos() {
  if (StepTutorialPlayed()) {
    onUpdateHandPos().RemoveOwner(this);
    return;
  }
  if (button) FocusTutorialOn(engine::Handle<engine::RectTransform>(button->GetComponent<engine::RectTransform>()));
}

// False while the step or the player's progress is absent, so such a marker subscribes and goes on
// answering.
bool UITutorialStepFocusExt::StepTutorialPlayed() const {
  std::shared_ptr<orvix::UserTutorial> progress = orvix::UserTutorial::Ins();
  return step && progress && progress->IsTutorialPlayed(step->tutorialId);
}

}  // namespace game
