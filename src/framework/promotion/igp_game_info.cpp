/*
 * Binds the members of the game service's types to the field names by which the reflection knows
 * them.
 */
#include "framework/promotion/igp_game_info.h"

namespace orvix {

// The strings are the names used in the data, so a member can be renamed freely as long as its
// string stays.
void IGPGameInfo::Reflect(engine::TypeInfo<IGPGameInfo>& type) {
  type.Field("Id", &IGPGameInfo::Id)
      .Field("Name", &IGPGameInfo::Name)
      .Field("Excludes", &IGPGameInfo::Excludes)
      .Field("Show", &IGPGameInfo::Show)
      .Field("Identifier", &IGPGameInfo::Identifier)
      .Field("IosAppId", &IGPGameInfo::IosAppId)
      .Field("IconUrl", &IGPGameInfo::IconUrl)
      .Field("ImageUrl", &IGPGameInfo::ImageUrl)
      .Field("IosRankPoint", &IGPGameInfo::IosRankPoint)
      .Field("AndroidRankPoint", &IGPGameInfo::AndroidRankPoint)
      .Field("PolicyLink", &IGPGameInfo::PolicyLink);
}

// Lower case here, unlike the fields of a game. IGP takes over data alone.
void IGPGameInfos::Reflect(engine::TypeInfo<IGPGameInfos>& type) {
  type.Field("result", &IGPGameInfos::result).Field("data", &IGPGameInfos::data);
}

void IGPGameSelection::Reflect(engine::TypeInfo<IGPGameSelection>& type) {
  type.Field("Game1", &IGPGameSelection::Game1).Field("Game2", &IGPGameSelection::Game2);
}

}  // namespace orvix
