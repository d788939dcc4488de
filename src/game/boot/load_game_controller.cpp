/*
 * Builds two scene objects within one boot step, hangs components on them and then reports the
 * step complete. OnStep runs the two builders one after the other, and neither reads anything the
 * other made. Both objects are kept across scene loads, so their components stay attached as the
 * game moves between scenes.
 */
#include "game/boot/load_game_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/ads/check_ads.h"
#include "game/ads/check_vip.h"
#include "game/boot/check_new_date.h"
#include "game/boot/check_rating.h"
#include "game/boot/check_user_data.h"
#include "game/level/audio/check_application.h"
#include "game/meta/leaderboard/get_country_leaderboard_id.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/lucky/check_lucky_box.h"
#include "game/meta/shops/check_offer.h"
#include "game/meta/shops/set_weekly_shop.h"
#include "game/state/set_health_protect.h"

namespace game {

void LoadGameController::Reflect(engine::TypeInfo<LoadGameController>& type) { type.Base<orvix::BootStep>(); }

void LoadGameController::OnStep() {
  CreateController();
  CreateChecking();
  // Called last, so both objects carry their full set of components before the step counts as
  // done.
  Complete();
}

void LoadGameController::CreateController() {
  engine::World& world = engine::World::Get();
  engine::SceneObject& controller = world.CreateObject(kControllerName);
  controller.AddComponent<GetCountryLeaderboardId>();
  controller.AddComponent<SetWeeklyShop>();
  controller.AddComponent<SetHealthProtect>();
  // Without this the object would belong to the scene it was made in, and its components would go
  // with that scene at the next load.
  world.KeepAcrossLoads(controller);
}

void LoadGameController::CreateChecking() {
  engine::World& world = engine::World::Get();
  engine::SceneObject& checking = world.CreateObject(kCheckingName);
  checking.AddComponent<CheckLuckyBox>();
  checking.AddComponent<CheckOffer>();
  checking.AddComponent<CheckRating>();
  checking.AddComponent<CheckNewDate>();
  checking.AddComponent<CheckVip>();
  checking.AddComponent<CheckAds>();
  checking.AddComponent<CheckUserData>();
  checking.AddComponent<CheckApplication>();
  checking.AddComponent<CheckLeaderboardTime>();
  world.KeepAcrossLoads(checking);
}

}  // namespace game
