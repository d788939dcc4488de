#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/rewards/reward_object.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One reward cell of every reward list: the reward's icon, or a copy of its own widget when it has one, its name,
// its amount and an info button that asks for the reward's tooltip. Cells of other screens derive from it.
class UIReward : public BaseUIData<RewardObject> {
 public:
  static void Reflect(engine::TypeInfo<UIReward>& type);

  void OnCreate() override;

  void SetData(RewardObject reward) override;
  // A bare currency reward: icon, plain name and amount, without the widget, name and info rules.
  virtual void SetData(std::shared_ptr<CurrencyReward> reward);
  // A bare item reward; an uncertain item shows its amount as a range from nothing.
  virtual void SetData(std::shared_ptr<ItemReward> reward);
  void OnInfoClick();

  // None before the first SetData.
  const std::optional<RewardObject>& Reward() const { return reward_; }

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::SceneObject> instanceContainer;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> amountText;
  engine::Handle<engine::Button> infoButton;
  bool prefixX = false;
  bool nameTextForStatOnly = false;
  // The widget copy the last SetData made; an earlier one is hidden, not destroyed.
  engine::Handle<engine::SceneObject> uiInstance;

 private:
  void ShowInstance(engine::SceneObject& templateObject);
  void ShowIcon(const engine::SpriteName& sprite);
  void ShowName(const RewardObject& reward);
  void UpdateInfoButton(RewardType type);
  std::string Amount(const std::string& amount) const;

  std::optional<RewardObject> reward_;
};

}  // namespace orvix
