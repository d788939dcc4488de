/*
 * Registers thirteen tutorial types with the engine's type registry: the records, the asset, the
 * two handlers, the widgets and the manager. A single call does it all, with no condition and no
 * state of its own.
 */
#include "framework/tutorial/tutorial_types.h"

#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_handler.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"
#include "framework/tutorial/widgets/cheat_skip_button.h"
#include "framework/tutorial/widgets/ui_tutorial_dialog.h"
#include "framework/tutorial/widgets/ui_tutorial_focus.h"
#include "framework/tutorial/widgets/ui_tutorial_hand.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "framework/tutorial/widgets/ui_tutorial_step_focus.h"
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"

namespace orvix {

void RegisterTutorialTypes() {
  // The string is the name the type is registered under, and here it matches the C++ class name.
  // The two are not tied by the language: renaming a class leaves its registered name as it was
  // until the string is edited too.
  engine::types::Register<TutorialDetail>("TutorialDetail");
  engine::types::Register<TutorialStep>("TutorialStep");
  engine::types::Register<TutorialAsset>("TutorialAsset");
  engine::types::Register<TutorialStepHandler>("TutorialStepHandler");
  engine::types::Register<TutorialHandler>("TutorialHandler");
  engine::types::Register<UITutorialFocus>("UITutorialFocus");
  engine::types::Register<UITutorialHand>("UITutorialHand");
  engine::types::Register<UITutorialDialog>("UITutorialDialog");
  engine::types::Register<UITutorialInstruction>("UITutorialInstruction");
  engine::types::Register<UITutorialStepFocus>("UITutorialStepFocus");
  engine::types::Register<UITutorialTrigger>("UITutorialTrigger");
  engine::types::Register<CheatSkipButton>("CheatSkipButton");
  engine::types::Register<TutorialManager>("TutorialManager");
}

}  // namespace orvix
