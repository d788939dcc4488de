/*
 * Enters two component types in the engine's type registry under bare class names, without the
 * namespace; renaming a class leaves its string unchanged.
 */
#include "framework/tutorial/instruction/instruction_types.h"

#include "engine/core/reflection.h"
#include "framework/tutorial/instruction/tutorial_instruction.h"
#include "framework/tutorial/instruction/ui_switch_color_text_target.h"

namespace orvix {

void RegisterInstructionTypes() {
  engine::types::Register<TutorialInstruction>("TutorialInstruction");
  engine::types::Register<UISwitchColorTextTarget>("UISwitchColorTextTarget");
}

}  // namespace orvix
