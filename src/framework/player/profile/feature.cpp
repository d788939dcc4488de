/*
 * Keeps the lock state of one feature and passes an unlock on to the player's profile.
 */
#include "framework/player/profile/feature.h"

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void Feature::Reflect(engine::TypeInfo<Feature>& type) {
  type.Field("id", &Feature::id).Field("locked", &Feature::locked);
}

std::shared_ptr<FeatureConfig> Feature::Config() {
  // Just a found definition is cached; a miss is tried again on the next call.
  if (!config_) {
    GameDefinitionAsset* definitions = GameDefinitionAsset::Ins();
    if (definitions) config_ = definitions->FindFeature(id);
  }
  return config_;
}

std::string Feature::ToString() {
  std::shared_ptr<FeatureConfig> config = Config();
  return config ? config->name : std::string();
}

// Without a profile the lock still opens, but nothing is marked for saving or announced.
void Feature::Unlock() {
  locked = false;
  std::shared_ptr<UserData> profile = UserData::Ins();
  if (!profile) return;
  profile->dirty = true;
  profile->Notify({ToString()});
}

}  // namespace orvix
