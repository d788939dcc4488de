#include "framework/tutorial/instruction/tutorial_instruction.h"

namespace orvix {

void TutorialInstruction::Reflect(engine::TypeInfo<TutorialInstruction>& type) {
  type.Base<UITutorialInstruction>().Method("OnInstructionClicked", &TutorialInstruction::OnInstructionClicked);
}

engine::Button* TutorialInstruction::Button() { return GetComponent<engine::Button>(); }

void TutorialInstruction::OnInstructionClicked() {
  if (Writing()) {
    DisplayImmediately();
    return;
  }
  OnClicked.Raise();
}

}  // namespace orvix
