#pragma once

#include <string>

#include "game/screens/results/ui_chest_button.h"

namespace game {

// The level chest: opens every few completed levels.
class UILevelChest : public UIChestButton {
 public:
  static void Reflect(engine::TypeInfo<UILevelChest>& type);

 protected:
  std::string ProgressText() const override;
  float Fraction() const override;
  bool Ready() const override;
  ChestRewardType Kind() const override { return ChestRewardType::LEVEL; }
  void BookOpening() override;
};

// The star chest: opens at the star threshold and empties the stars.
class UIStarChest : public UIChestButton {
 public:
  static void Reflect(engine::TypeInfo<UIStarChest>& type);

 protected:
  std::string ProgressText() const override;
  float Fraction() const override;
  bool Ready() const override;
  ChestRewardType Kind() const override { return ChestRewardType::STAR; }
  void BookOpening() override;
};

// The star chest as the invite screen shows it.
class InviteChest : public UIStarChest {
 public:
  static void Reflect(engine::TypeInfo<InviteChest>& type);
};

}  // namespace game
