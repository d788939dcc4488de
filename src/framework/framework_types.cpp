/*
 * Runs the type registration of the whole framework from one entry point, one call per module.
 * Each included header has its counterpart among the calls, though the includes follow the folder
 * paths and the calls an order of their own. Control passes straight down the list with no
 * condition, no result and no state kept here. A new module therefore needs both its include and
 * its call; with the include alone the code still compiles, but this function registers nothing
 * for it.
 */
#include "framework/framework_types.h"

#include "framework/ads/controllers/ads_controllers_types.h"
#include "framework/ads/facade/ads_facade_types.h"
#include "framework/ads/networks/ads_networks_types.h"
#include "framework/ads/networks/applovin/applovin_types.h"
#include "framework/ads/offers/offers_types.h"
#include "framework/ads/packages/packages_types.h"
#include "framework/ads/widgets/ads_widgets_types.h"
#include "framework/data/data_types.h"
#include "framework/data/save/save_types.h"
#include "framework/foundation/foundation_types.h"
#include "framework/leaderboard/leaderboard_types.h"
#include "framework/leaderboard/widgets/leaderboard_widgets_types.h"
#include "framework/online/auth/auth_types.h"
#include "framework/online/cloud/cloud_types.h"
#include "framework/online/cloud/user/cloud_user_types.h"
#include "framework/online/helpers/helpers_types.h"
#include "framework/online/timers/timers_types.h"
#include "framework/panels/collect/collect_types.h"
#include "framework/panels/gacha/gacha_panels_types.h"
#include "framework/panels/online_rewards/online_reward_panels_types.h"
#include "framework/panels/quests/quest_panels_types.h"
#include "framework/panels/rewards/reward_panels_types.h"
#include "framework/panels/season/season_panels_types.h"
#include "framework/panels/shop/shop_panels_types.h"
#include "framework/player/achievements/achievements_types.h"
#include "framework/player/arena/arena_types.h"
#include "framework/player/core/core_types.h"
#include "framework/player/currency/currency_types.h"
#include "framework/player/gatcha/gatcha_types.h"
#include "framework/player/inventory/inventory_types.h"
#include "framework/player/navigation/player_navigation_types.h"
#include "framework/player/online_rewards/online_rewards_types.h"
#include "framework/player/profile/profile_types.h"
#include "framework/player/progress/progress_types.h"
#include "framework/player/quests/quests_types.h"
#include "framework/player/shops/shops_types.h"
#include "framework/player/social/social_types.h"
#include "framework/player/store/store_types.h"
#include "framework/player/tutorial/tutorial_types.h"
#include "framework/promotion/promotion_types.h"
#include "framework/startup/startup_types.h"
#include "framework/tracking/tracking_types.h"
#include "framework/tutorial/instruction/instruction_types.h"
#include "framework/tutorial/tutorial_types.h"
#include "framework/ui/badges/badges_types.h"
#include "framework/ui/cheats/cheats_types.h"
#include "framework/ui/controls/controls_types.h"
#include "framework/ui/countdown/countdown_types.h"
#include "framework/ui/features/features_types.h"
#include "framework/ui/language/language_types.h"
#include "framework/ui/links/links_types.h"
#include "framework/ui/popups/popups_types.h"
#include "framework/ui/prices/ui_prices_types.h"
#include "framework/ui/progress/progress_types.h"
#include "framework/ui/quests/ui_quests_types.h"
#include "framework/ui/rewards/ui_rewards_types.h"
#include "framework/ui/season/season_types.h"
#include "framework/ui/spline/spline_types.h"
#include "framework/ui/surfaces/surfaces_types.h"
#include "framework/ui/widgets/widgets_types.h"
#include "services/services_types.h"

namespace orvix {

// Whatever a call registers is in place when the calls below it run, so check what a module relies
// on before moving its line. Nothing guards against a second run, which would repeat each call,
// and an exception from one call would leave the rest undone.
void RegisterFrameworkTypes() {
  // Data and save types go first, ahead of the modules for player, panels and interface.
  RegisterDataTypes();
  RegisterSaveTypes();
  RegisterFoundationTypes();
  RegisterStartupTypes();
  RegisterCloudTypes();
  RegisterCloudUserTypes();
  RegisterTimersTypes();
  RegisterOnlineHelpersTypes();
  RegisterProfileTypes();
  RegisterCurrencyTypes();
  RegisterInventoryTypes();
  RegisterGatchaTypes();
  // Several modules share a subject, and the prefix tells them apart: progress, quests and
  // tutorial each have a Player function here and another one further down.
  RegisterPlayerProgressTypes();
  RegisterPlayerQuestTypes();
  RegisterAchievementsTypes();
  RegisterCoreTypes();
  RegisterShopsTypes();
  RegisterStoreTypes();
  RegisterOnlineRewardsTypes();
  RegisterArenaTypes();
  RegisterPlayerNavigationTypes();
  RegisterPlayerSocialTypes();
  RegisterPlayerTutorialTypes();
  RegisterCollectTypes();
  RegisterRewardPanelsTypes();
  RegisterOnlineRewardPanelsTypes();
  RegisterShopPanelsTypes();
  RegisterQuestPanelsTypes();
  RegisterGachaPanelsTypes();
  RegisterOffersTypes();
  // The next five functions live in the nested ads namespace and need the qualifier, while the
  // offers and packages functions around them belong to orvix itself.
  ads::RegisterAdsNetworksTypes();
  ads::RegisterAppLovinTypes();
  ads::RegisterAdsControllersTypes();
  ads::RegisterAdsFacadeTypes();
  ads::RegisterAdsWidgetsTypes();
  RegisterAdsPackagesTypes();
  RegisterPopupsTypes();
  RegisterAuthTypes();
  RegisterSurfacesTypes();
  RegisterUIQuestsTypes();
  RegisterUIFeaturesTypes();
  RegisterUIBadgesTypes();
  RegisterUICheatsTypes();
  // Not the player's tutorial types, which were registered above; the instruction types of the
  // same tutorial folder follow two calls later.
  RegisterTutorialTypes();
  RegisterControlsTypes();
  RegisterInstructionTypes();
  RegisterUIPricesTypes();
  RegisterUIRewardsTypes();
  RegisterUISeasonTypes();
  RegisterSeasonPanelsTypes();
  RegisterCountdownTypes();
  RegisterUIProgressTypes();
  RegisterLanguageTypes();
  RegisterUIWidgetsTypes();
  RegisterSplineTypes();
  RegisterLinksTypes();
  RegisterLeaderboardTypes();
  RegisterPromotionTypes();
  RegisterLeaderboardWidgetsTypes();
  // Tracking and services close the list, each from its own namespace, after all the modules above
  // have registered.
  tracking::RegisterTrackingTypes();
  services::RegisterServicesTypes();
}

}  // namespace orvix
