/*
 * Registers the player-state enum and types with the engine under fixed string names, in one call
 * that has to run before anything looks them up by name.
 */
#include "game/state/state_types.h"

#include "engine/core/reflection.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/play_mode.h"
#include "game/state/purchase_handler.h"
#include "game/state/remote_config_manager.h"
#include "game/state/set_health_protect.h"
#include "game/state/user_save_data.h"
#include "game/state/user_tracking_controller.h"
#include "game/state/userdata_update_handler.h"

namespace game {

void RegisterStateTypes() {
  using engine::types::Register;
  // The enum is given as name and value pairs, so a new PlayMode value needs its own pair here to
  // be known by name.
  engine::RegisterEnum<PlayMode>({{"Normal", PlayMode::Normal}, {"DailyPuzzle", PlayMode::DailyPuzzle}});
  Register<UserSaveData>("UserSaveData");
  Register<UserdataUpdateHandler>("UserdataUpdateHandler");
  Register<SetHealthProtect>("SetHealthProtect");
  Register<PurchaseHandler>("PurchaseHandler");
  Register<RemoteConfigManager>("RemoteConfigManager");
  Register<MaskRaycastHandler>("MaskRaycastHandler");
  Register<UserTrackingController>("UserTrackingController");
}

}  // namespace game
