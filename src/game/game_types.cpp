/*
 * Calls the registration function of one feature group after another, so that a single call makes
 * the game's classes and enums known to reflection. The order carries meaning: groups that supply
 * base classes run before the groups whose classes derive from them. A new group needs its header
 * included above and its call placed after the groups it builds on.
 */
#include "game/game_types.h"

#include "game/ads/ads_types.h"
#include "game/boot/boot_types.h"
#include "game/level/audio/audio_types.h"
#include "game/level/cheats/cheats_types.h"
#include "game/level/collect/collect_types.h"
#include "game/level/config/config_types.h"
#include "game/level/effects/effects_types.h"
#include "game/level/hud/hud_types.h"
#include "game/level/play/play_types.h"
#include "game/level/tutorial/tutorial_types.h"
#include "game/meta/daily/daily_types.h"
#include "game/meta/fortune/fortune_types.h"
#include "game/meta/leaderboard/leaderboard_types.h"
#include "game/meta/login/login_types.h"
#include "game/meta/lucky/lucky_types.h"
#include "game/meta/profile/profile_types.h"
#include "game/meta/race/race_types.h"
#include "game/meta/settings/settings_types.h"
#include "game/meta/shops/shops_types.h"
#include "game/meta/tiles/tiles_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/screens/home/home_types.h"
#include "game/screens/popups/popups_types.h"
#include "game/screens/results/results_types.h"
#include "game/screens/views/views_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"
#include "game/ui/widgets/widgets_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterAdsTypes();
  RegisterBootTypes();
  RegisterAudioTypes();
  // Besides its components this group registers ChestRewardType, an enum declared with the results
  // screens, so that enum is known well before RegisterResultsTypes runs.
  RegisterCheatsTypes();
  RegisterCollectTypes();
  RegisterConfigTypes();
  RegisterEffectsTypes();
  RegisterHudTypes();
  RegisterPlayTypes();
  RegisterTutorialTypes();
  RegisterAdaptTypes();
  RegisterHomeTypes();
  // Has to stay ahead of the results and meta groups, as does RegisterWidgetsTypes; the calls may
  // not simply be sorted by name.
  RegisterPopupsTypes();
  RegisterViewsTypes();
  RegisterStateTypes();
  RegisterHelpersTypes();
  RegisterWidgetsTypes();
  // The screens' and meta features' classes derive from the popup and widget bases above.
  RegisterResultsTypes();
  RegisterChestBarTypes();
  RegisterFortuneTypes();
  RegisterDailyTypes();
  RegisterLoginTypes();
  RegisterLeaderboardTypes();
  RegisterLuckyTypes();
  RegisterProfileTypes();
  RegisterRaceTypes();
  RegisterSettingsTypes();
  RegisterShopsTypes();
  RegisterTilesTypes();
}

}  // namespace game
