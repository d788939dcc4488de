/*
 * Picks the day's shop by name from the game configuration and stores it in the save record, where
 * ShopInWeekHandler finds it to fill its cards. The weekday is taken in UTC, so the choice does
 * not depend on the device's time zone.
 */
#include "game/meta/shops/set_weekly_shop.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/user_save_data.h"

namespace game {

void SetWeeklyShop::Reflect(engine::TypeInfo<SetWeeklyShop>& type) {
  type.Base<engine::Component>().Method("SetTodayGroup", &SetWeeklyShop::SetTodayGroup);
}

void SetWeeklyShop::Start() { SetTodayGroup(); }

const char* SetWeeklyShop::DayShopName(int dayOfWeekFromSunday) {
  static constexpr std::array<const char*, 7> kNames = {
      WeekShopDefine::kSunday,   WeekShopDefine::kMonday, WeekShopDefine::kTuesday, WeekShopDefine::kWednesday,
      WeekShopDefine::kThursday, WeekShopDefine::kFriday, WeekShopDefine::kSaturday};
  // Day 3 gives Wednesday's name. For 7 or more at() throws std::out_of_range, and so it does for
  // a negative day, which the cast turns into a huge index.
  return kNames.at(static_cast<std::size_t>(dayOfWeekFromSunday));
}

std::shared_ptr<ShopConfig> SetWeeklyShop::GetShop(const std::string& shopName) {
  GameConfig* config = GameConfig::Ins();
  if (!config) return nullptr;
  for (const std::shared_ptr<ShopConfig>& shop : config->shopConfigs) {
    if (shop && shop->name == shopName) return shop;
  }
  return nullptr;
}

void SetWeeklyShop::SetTodayGroup() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  const bool showAll = orvix::RemoteConfig::GetBool(RemoteDefine::kShowAllIAP, false);
  const std::string name = showAll ? WeekShopDefine::kShowAllIAP : DayShopName(engine::time::UtcNow().DayOfWeek());
  // A name with no matching set stores null over the earlier choice, and ShopInWeekHandler then
  // shows no cards. The stored pointer shares the configuration's own object; it is not a copy.
  record->todayShop = GetShop(name);
  record->Save();
  if (record->todayShop) engine::LogInfo("Today Shop Name: {}", record->todayShop->name);
}

}  // namespace game
