#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class ShopConfig;

// Chooses the day's weekly shop when the game starts: the set of the UTC weekday, or the set of every package
// while the remote switch asks for it, kept in the save record until the next start.
class SetWeeklyShop : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<SetWeeklyShop>& type);

  static void SetTodayGroup();
  // The first set of that name in the game's configuration; null when there is none.
  static std::shared_ptr<ShopConfig> GetShop(const std::string& shopName);
  // "sunday" for 0 ... "saturday" for 6, Thursday's set being "thurday".
  static const char* DayShopName(int dayOfWeekFromSunday);

  void Start() override;
};

}  // namespace game
