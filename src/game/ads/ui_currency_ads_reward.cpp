/*
 * Pays a currency amount per claim and keeps the daily count and its widgets in step. Enabling
 * refills the count if its deadline has run out, then draws it; CollectReward takes one claim,
 * pays it and redraws. The count lives in UserProperty and the deadline in the save record, so
 * neither belongs to one instance.
 */
#include "game/ads/ui_currency_ads_reward.h"

#include "engine/scene/scene_object.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"
#include "game/level/config/game_defines.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

void SetAllowCollect(bool allow) {
  if (orvix::CollectingManager* registry = orvix::CollectingManager::Ins()) registry->SetAllowCollect(allow);
}

void Show(const engine::Handle<engine::SceneObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void UICurrencyAdsReward::Reflect(engine::TypeInfo<UICurrencyAdsReward>& type) {
  type.Base<engine::Component>()
      .Field("currencyId", &UICurrencyAdsReward::currencyId)
      .Field("value", &UICurrencyAdsReward::value)
      .Field("adsAmountText", &UICurrencyAdsReward::adsAmountText)
      .Field("uIRewardAdsButton", &UICurrencyAdsReward::uIRewardAdsButton)
      .Field("AdsNotReadyNode", &UICurrencyAdsReward::AdsNotReadyNode)
      .Field("AdsNotAmountNode", &UICurrencyAdsReward::AdsNotAmountNode)
      .Field("AdsNotReady", &UICurrencyAdsReward::AdsNotReady)
      .Field("adsButton", &UICurrencyAdsReward::adsButton)
      .Method("CheckAdsAmount", &UICurrencyAdsReward::CheckAdsAmount)
      .Method("ShowAdsAmountText", &UICurrencyAdsReward::ShowAdsAmountText)
      .Method("CollectReward", &UICurrencyAdsReward::CollectReward);
}

void UICurrencyAdsReward::OnCreate() { currency = orvix::UserCurrency::Get(currencyId.id); }

void UICurrencyAdsReward::OnEnable() {
  // The check comes before the text because it may refill the count that the text shows.
  CheckAdsAmount();
  ShowAdsAmountText();
  SetAllowCollect(false);
  // Balanced by the pop in OnDisable.
  orvix::CollectingManager::PushAllowPopup();
}

void UICurrencyAdsReward::OnDisable() {
  SetAllowCollect(true);
  orvix::CollectingManager::PopAllowPopup();
}

void UICurrencyAdsReward::CheckAdsAmount() {
  UserSaveData* record = UserSaveData::Ins();
  if (record && record->coinAdsRewardTime && record->coinAdsRewardTime->DiffSeconds() <= 0) {
    // The refill replaces the count instead of adding to it: 2 claims left become 3, not 5.
    UserProperty::SetCoinAdsReward(kDailyClaims);
    // Without moving the deadline on, the next check would find it run out again and refill once
    // more.
    GrowTimeHandler::UpdateTimeByDay(*record->coinAdsRewardTime, KeyTimeDefine::kCoinAdsReward, 1);
  }
  bool left = UserProperty::CoinAdsReward().AsInt() > 0;
  if (adsButton) adsButton->interactable = left;
  if (uIRewardAdsButton) uIRewardAdsButton->SetEnabled(left);
  Show(AdsNotAmountNode, left);
  Show(AdsNotReadyNode, !left);
  Show(AdsNotReady, !left);
}

void UICurrencyAdsReward::ShowAdsAmountText() {
  if (adsAmountText) adsAmountText->SetText(std::to_string(UserProperty::CoinAdsReward().AsInt()));
}

void UICurrencyAdsReward::CollectReward() {
  // Stands before the early return, so collecting is allowed again even when no claim is left.
  SetAllowCollect(true);
  if (UserProperty::CoinAdsReward().AsInt() <= 0) return;
  // The claim is taken before the payment. With 1 left, 0 is written here, and CheckAdsAmount
  // below then disables the button.
  UserProperty::SetCoinAdsReward(UserProperty::CoinAdsReward().AsInt() - 1);
  // The lookup in OnCreate may have found nothing, so it is tried again before paying.
  if (!currency) currency = orvix::UserCurrency::Get(currencyId.id);
  if (currency) currency->AddValue(value, true, orvix::UnitApplyType::Single);
  ShowAdsAmountText();
  CheckAdsAmount();
}

}  // namespace game
