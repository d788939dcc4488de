/*
 * Listens to the two events of the rating widget: opening the store shows the rating bonus in a
 * chest popup, and a rating of any value hides this popup.
 */
#include "game/meta/settings/rating_popup.h"

#include "game/screens/results/chest_popup.h"
#include "game/ui/widgets/ui_reward_bonus.h"

namespace game {

void RatingPopup::Reflect(engine::TypeInfo<RatingPopup>& type) {
  type.Base<BasePopupExt>().Field("UIRating", &RatingPopup::UIRating);
}

RatingPopup* RatingPopup::Show() {
  return orvix::BasePopup::Show<RatingPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void RatingPopup::Start() {
  BasePopupExt::Start();
  if (!UIRating) return;
  UIRating->onOpenStore.Add([this] { OnOpenStore(); }, this);
  UIRating->onRated.Add([this](int) { Hide(); }, this);
}

void RatingPopup::OnOpenStore() {
  // With no bundle under this name, no chest is shown.
  BonusConfig* bonus = UIRewardBonus::GetBonusConfig(kBonusName);
  if (bonus) ChestPopup::Show(ChestRewardType::BONUS, bonus->rewardDetail, engine::Sequence());
}

}  // namespace game
