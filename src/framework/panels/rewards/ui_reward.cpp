/*
 * Shows one reward in a cell, given as a general reward object or as a bare currency or item. The
 * general SetData prefers a copy of the reward's own widget to its icon, then applies the name,
 * amount and info button rules; the bare overloads write the icon and texts directly. All three
 * store the reward in reward_, which OnInfoClick hands to the tooltip.
 */
#include "framework/panels/rewards/ui_reward.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/panels/rewards/widget_instance.h"
#include "framework/player/navigation/tooltip.h"

namespace orvix {

void UIReward::Reflect(engine::TypeInfo<UIReward>& type) {
  type.Base<engine::Component>()
      .Field("icon", &UIReward::icon)
      .Field("instanceContainer", &UIReward::instanceContainer)
      .Field("nameText", &UIReward::nameText)
      .Field("amountText", &UIReward::amountText)
      .Field("infoButton", &UIReward::infoButton)
      .Field("prefixX", &UIReward::prefixX)
      .Field("nameTextForStatOnly", &UIReward::nameTextForStatOnly)
      .Method("OnInfoClick", &UIReward::OnInfoClick);
}

void UIReward::OnCreate() {
  if (infoButton) infoButton->onClick.Add([this] { OnInfoClick(); }, this);
}

void UIReward::SetData(RewardObject reward) {
  reward_ = std::move(reward);
  // The parameter has been moved from, so the rest reads the stored reward.
  const RewardObject& shown = *reward_;
  engine::SceneObject* templateObject = shown.Template();
  // A template without a container to hold it falls back to the icon.
  if (instanceContainer && templateObject) {
    ShowInstance(*templateObject);
  } else if (icon && !shown.Icon().name.empty()) {
    if (instanceContainer) instanceContainer->SetActive(false);
    ShowIcon(shown.Icon());
  }
  ShowName(shown);
  if (amountText) amountText->SetText(Amount(shown.AmountString()));
  UpdateInfoButton(shown.type);
}

void UIReward::SetData(std::shared_ptr<CurrencyReward> reward) {
  // A null reward leaves both the cell and the stored reward as they were.
  if (!reward) return;
  reward_ = RewardObject(reward);
  if (icon) icon->SetSprite(reward->Icon().name);
  if (nameText) nameText->SetText(reward->DisplayName());
  if (amountText) amountText->SetText(reward->AmountString());
}

void UIReward::SetData(std::shared_ptr<ItemReward> reward) {
  if (!reward) return;
  reward_ = RewardObject(reward);
  if (icon) icon->SetSprite(reward->Icon().name);
  if (nameText) nameText->SetText(StringExt::ToLocalized(reward->DisplayName(), false));
  if (!amountText) return;
  std::string amount = Amount(reward->AmountString());
  // The range goes before an amount that may already carry its prefix: an amount of 5 with
  // probability 0.3 reads "0 ~ 5", or "x0 ~ x5" with prefixX.
  if (reward->probability < 1) amount = (prefixX ? "x0 ~ " : "0 ~ ") + amount;
  amountText->SetText(amount);
}

void UIReward::OnInfoClick() {
  // The tooltip gets the info button's object, or the cell's own when there is no button. Before
  // the first SetData a click does nothing.
  if (reward_) Tooltip::ShowReward(*reward_, infoButton ? &infoButton->Owner() : &Owner());
}

void UIReward::ShowInstance(engine::SceneObject& templateObject) {
  if (icon) icon->Owner().SetActive(false);
  // The earlier copy is hidden before the handle moves on to the new one, since afterwards the
  // cell has no handle to it. The container is switched on because the icon path of SetData
  // switches it off.
  if (uiInstance) uiInstance->SetActive(false);
  instanceContainer->SetActive(true);
  uiInstance = &InstantiateWidget(templateObject, *instanceContainer);
}

void UIReward::ShowIcon(const engine::SpriteName& sprite) {
  // A reused cell may have had its icon hidden by ShowInstance.
  icon->Owner().SetActive(true);
  icon->SetSprite(sprite.name);
}

void UIReward::ShowName(const RewardObject& reward) {
  if (!nameText) return;
  if (nameTextForStatOnly && reward.type != RewardType::Stat) {
    nameText->Owner().SetActive(false);
    return;
  }
  // Switched on again, since an earlier reward that was not a stat may have hidden the name in
  // this cell.
  nameText->Owner().SetActive(true);
  nameText->SetText(StringExt::ToLocalized(reward.DisplayName(), false));
}

void UIReward::UpdateInfoButton(RewardType type) {
  if (!infoButton) return;
  // The button can be pressed only when a tooltip request is set for the reward's kind; either of
  // two will do for an item. None leaves the button as it was.
  switch (type) {
    case RewardType::Currency: infoButton->interactable = static_cast<bool>(Tooltip::requestCurrencyTooltip()); break;
    case RewardType::Item:
      infoButton->interactable =
          static_cast<bool>(Tooltip::requestItemTooltip()) || static_cast<bool>(Tooltip::requestRandomItemTooltip());
      break;
    case RewardType::Chest: infoButton->interactable = static_cast<bool>(Tooltip::requestChestTooltip()); break;
    case RewardType::Stat: infoButton->interactable = static_cast<bool>(Tooltip::requestStatTooltip()); break;
    case RewardType::None: break;
  }
}

std::string UIReward::Amount(const std::string& amount) const { return prefixX ? "x" + amount : amount; }

}  // namespace orvix
