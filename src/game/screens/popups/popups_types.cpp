/*
 * Registers the popup base, the four level popups and the press relay with the engine's type
 * registry, each under its class name. A class is registered only by its own call in
 * RegisterPopupsTypes; including its header does not do it.
 */
#include "game/screens/popups/popups_types.h"

#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"
#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_failed_popup.h"
#include "game/screens/popups/level_particle_popup.h"
#include "game/screens/popups/pause_popup.h"
#include "game/screens/popups/ui_press_relay.h"

namespace game {

void RegisterPopupsTypes() {
  engine::types::Register<BasePopupExt>("BasePopupExt");
  engine::types::Register<LevelFailedPopup>("LevelFailedPopup");
  engine::types::Register<LevelEndPopup>("LevelEndPopup");
  engine::types::Register<PausePopup>("PausePopup");
  engine::types::Register<LevelParticlePopup>("LevelParticlePopup");
  engine::types::Register<UIPressRelay>("UIPressRelay");
}

}  // namespace game
