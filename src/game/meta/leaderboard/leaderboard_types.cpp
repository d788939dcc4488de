/*
 * Registers the leaderboard's data records, components and popup with the engine's type registry,
 * each under a string equal to its class name. It is one plain list with no conditions and keeps
 * no state of its own. A new type of this folder that is to be found by name needs a line here as
 * well as its include above.
 */
#include "game/meta/leaderboard/leaderboard_types.h"

#include "engine/core/reflection.h"
#include "game/meta/leaderboard/board_lists.h"
#include "game/meta/leaderboard/gems_collection_handler.h"
#include "game/meta/leaderboard/get_country_leaderboard_id.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/leaderboard/leaderboard_info_popup.h"
#include "game/meta/leaderboard/player_metadata.h"
#include "game/meta/leaderboard/ui_player_record.h"

namespace game {

void RegisterLeaderboardTypes() {
  // This one and Country are plain data, not scene components.
  engine::types::Register<PlayerMetadata>("PlayerMetadata");
  engine::types::Register<Country>("Country");
  engine::types::Register<LeaderboardHandler>("LeaderboardHandler");
  engine::types::Register<GetCountryLeaderboardId>("GetCountryLeaderboardId");
  engine::types::Register<GemsCollectionHandler>("GemsCollectionHandler");
  // The string follows the class name letter for letter; after a rename in code alone, the type
  // would still be registered under the old name.
  engine::types::Register<UIGemsCollecionElement>("UIGemsCollecionElement");
  engine::types::Register<CheckLeaderboardProgress>("CheckLeaderboardProgress");
  engine::types::Register<CheckLeaderboardTime>("CheckLeaderboardTime");
  engine::types::Register<CheckLeaderboard>("CheckLeaderboard");
  engine::types::Register<LeaderboardTabControl>("LeaderboardTabControl");
  engine::types::Register<LeaderboardPlayer>("LeaderboardPlayer");
  engine::types::Register<LeaderboardInfoPopup>("LeaderboardInfoPopup");
  engine::types::Register<UIPlayerRecord>("UIPlayerRecord");
  engine::types::Register<UICountryLeaderboardList>("UICountryLeaderboardList");
  engine::types::Register<UIMyCountryLeaderboardRecord>("UIMyCountryLeaderboardRecord");
  engine::types::Register<UILeaderboardLoading>("UILeaderboardLoading");
  engine::types::Register<UILeaderboardStatus>("UILeaderboardStatus");
}

}  // namespace game
