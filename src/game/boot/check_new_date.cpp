#include "game/boot/check_new_date.h"

#include "engine/core/time.h"
#include "game/level/config/game_config.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr int kSunday = 7;

}  // namespace

void CheckNewDate::Reflect(engine::TypeInfo<CheckNewDate>& type) { type.Base<engine::Component>(); }

int CheckNewDate::WeekdayNumber(int dayOfWeekFromSunday) {
  return dayOfWeekFromSunday == 0 ? kSunday : dayOfWeekFromSunday;
}

void CheckNewDate::OnCreate() {
  UserSaveData* record = UserSaveData::Ins();
  const GameConfig* config = GameConfig::Ins();
  if (!record || !config) return;
  int days = record->CheckFirstLoginInDay();
  int weekday = WeekdayNumber(engine::time::Now().DayOfWeek());
  // As many days as this week has had mean the last login was before this week's Monday.
  if (days >= weekday && UserProperty::Level().AsInt() > config->levelReset) {
    UserProperty::SetLevel(orvix::StatValue(config->levelReset));
  }
}

}  // namespace game
