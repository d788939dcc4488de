#include "framework/player/profile/profile_types.h"

#include "engine/core/reflection.h"
#include "framework/foundation/device/haptic_switch.h"
#include "framework/player/profile/attribute_data.h"
#include "framework/player/profile/feature.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void RegisterProfileTypes() {
  engine::types::Register<AttributeData>("AttributeData");
  engine::types::Register<Feature>("Feature");
  engine::types::Register<UserData>("UserData");
  // Haptic sources ask the player's own setting before every pulse.
  SetHapticSwitch([] { return UserData::HapticOn(); });
}

}  // namespace orvix
