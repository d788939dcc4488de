/*
 * Extends the base class's reaction to the VIP state: the container is sized first, then gray is
 * made active exactly when the player is not VIP.
 */
#include "game/ads/change_main_view_for_vip.h"

#include "engine/scene/scene_object.h"
#include "game/ads/vip_state.h"

namespace game {

void ChangeMainViewForVip::Reflect(engine::TypeInfo<ChangeMainViewForVip>& type) {
  type.Base<ChangeSizeForVip>().Field("gray", &ChangeMainViewForVip::gray);
}

void ChangeMainViewForVip::CheckVip(orvix::BaseUserData& data) {
  ChangeSizeForVip::CheckVip(data);
  if (gray) gray->SetActive(!vip::IsVip());
}

}  // namespace game
