/*
 * Hides its own object on creation and, once started, turns a click on the object's button into a
 * request to the tutorial manager to end the tutorial.
 */
#include "framework/tutorial/widgets/cheat_skip_button.h"

#include "engine/canvas/button.h"
#include "framework/tutorial/tutorial_manager.h"

namespace orvix {

void CheatSkipButton::Reflect(engine::TypeInfo<CheatSkipButton>& type) { type.Base<engine::Component>(); }

void CheatSkipButton::OnCreate() {
  button_ = GetComponent<engine::Button>();
  Owner().SetActive(false);
}

void CheatSkipButton::Start() {
  if (!button_) return;
  button_->onClick.Add(
      [] {
        // Looked up at click time, so a click with no manager does nothing.
        if (TutorialManager* manager = TutorialManager::Existing()) manager->EndTutorial(false);
      },
      this);
}

}  // namespace orvix
