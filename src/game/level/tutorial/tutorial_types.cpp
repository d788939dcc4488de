/*
 * Registers the level tutorial's component classes with the engine's type registry, each under a
 * string equal to its class name.
 */
#include "game/level/tutorial/tutorial_types.h"

#include "engine/core/reflection.h"
#include "game/level/tutorial/create_focus_wave.h"
#include "game/level/tutorial/tutorial_booters_hand.h"
#include "game/level/tutorial/tutorial_button_hand.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/level/tutorial/tutorial_intruction_auto_hide.h"
#include "game/level/tutorial/tutorial_intruction_set_pos.h"
#include "game/level/tutorial/ui_tutorial_step_focus_ext.h"
#include "game/level/tutorial/ui_tutorial_step_trigger.h"

namespace game {

// Register takes the class as a template argument, so the header of each class is included above.
// The string is written out by hand: renaming a class leaves its registered name as it was until
// the string is changed too.
void RegisterTutorialTypes() {
  engine::types::Register<TutorialController>("TutorialController");
  engine::types::Register<TutorialBootersHand>("TutorialBootersHand");
  engine::types::Register<TutorialButtonHand>("TutorialButtonHand");
  engine::types::Register<CreateFocusWave>("CreateFocusWave");
  engine::types::Register<TutorialIntructionAutoHide>("TutorialIntructionAutoHide");
  engine::types::Register<TutorialIntructionSetPos>("TutorialIntructionSetPos");
  engine::types::Register<UITutorialStepFocusExt>("UITutorialStepFocusExt");
  engine::types::Register<UITutorialStepTrigger>("UITutorialStepTrigger");
}

}  // namespace game
