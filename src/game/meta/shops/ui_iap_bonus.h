#pragma once

#include <cstdint>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace game {

enum class BonusType : std::int32_t { Currency = 0, Stat = 1 };

// One bonus of a package on its card: the icon of a currency or a profile stat, and its name or amount.
class UIIAPBonus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIIAPBonus>& type);

  void OnEnable() override;

  BonusType bonusType = BonusType::Currency;
  orvix::CurrencyId currencyId{-1};
  orvix::UserStatId userStatId{-1};
  // 0 shows the tuning's usual bonus for ad-free packages.
  int amount = 0;
  std::string bonusName;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> bonusText;

 private:
  void ShowIcon();
};

}  // namespace game
