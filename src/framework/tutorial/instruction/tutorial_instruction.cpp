/*
 * Handles taps on a screen's own instruction box and the visibility of its continue line, on top
 * of the base box's typing.
 */
#include "framework/tutorial/instruction/tutorial_instruction.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void TutorialInstruction::Reflect(engine::TypeInfo<TutorialInstruction>& type) {
  type.Base<UITutorialInstruction>()
      .Method("OnInstructionClicked", &TutorialInstruction::OnInstructionClicked)
      .Method("ShowContinueText", &TutorialInstruction::ShowContinueText);
}

engine::Button* TutorialInstruction::Button() { return GetComponent<engine::Button>(); }

void TutorialInstruction::OnInstructionClicked() {
  // A tap during typing is used up here, so listeners of OnClicked hear only a later one.
  if (Writing()) {
    DisplayImmediately();
    return;
  }
  OnClicked.Raise();
}

// The base runs first, so the activation below has the last word.
void TutorialInstruction::ShowContinueText(bool show) {
  UITutorialInstruction::ShowContinueText(show);
  if (continueText) continueText->SetActive(true);
}

}  // namespace orvix
