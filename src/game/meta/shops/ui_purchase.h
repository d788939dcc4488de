#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class GameManager;

// What the game does once a package has been granted: books a special offer of the day's shop, adds the no-ads
// bonus bundle and thanks the player.
class UIPurchase : public engine::Component {
 public:
  static constexpr const char* kVipBonus = "vip";

  static void Reflect(engine::TypeInfo<UIPurchase>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnPurchaseCompleted(GameManager& gameManager);

 private:
  static void CheckSpecialOffer();
  static void CheckNoAdsBonus();
  static void ShowThankYou();
};

}  // namespace game
