/*
 * Runs a button that offers a rewarded ad. While enabled it listens both to the general ads scope
 * and to the rewarded format, and either one leads to UpdateAvailabilityAds. A tap hands the
 * action and the placement to ShowRewardAds, whose callback comes back through OnCompleted with
 * the result.
 */
#include "framework/ads/widgets/ui_reward_ads_button.h"

#include "framework/ads/facade/ads.h"
#include "framework/ads/widgets/placement_name_codec.h"

namespace orvix::ads {

void UIRewardAdsButton::Reflect(engine::TypeInfo<UIRewardAdsButton>& type) {
  type.Base<engine::Component>()
      .Field("adsPlacementName", &UIRewardAdsButton::adsPlacementName)
      .Field("button", &UIRewardAdsButton::button)
      .Field("readyNode", &UIRewardAdsButton::readyNode)
      .Field("notAvailableNode", &UIRewardAdsButton::notAvailableNode)
      .Field("showAdsCompleted", &UIRewardAdsButton::showAdsCompleted)
      .Field("onAdsRewarded", &UIRewardAdsButton::onAdsRewarded)
      .Field("onAdsCanceled", &UIRewardAdsButton::onAdsCanceled)
      .Field("action", &UIRewardAdsButton::action)
      .Method("UpdateAvailabilityAds", &UIRewardAdsButton::UpdateAvailabilityAds);
}

void UIRewardAdsButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
}

void UIRewardAdsButton::Start() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void UIRewardAdsButton::OnEnable() {
  Ads::Subscribe(Ads::Handler::Bind(*this, &UIRewardAdsButton::OnAdsChanged), false);
  Ads::Subscribe(AdsType::REWARDED, Ads::Handler::Bind(*this, &UIRewardAdsButton::OnAdsChanged), true);
}

void UIRewardAdsButton::OnDisable() {
  // OnEnable made two subscriptions with the same handler, and each has to be ended through its
  // own overload.
  Ads::Unsubscribe(Ads::Handler::Bind(*this, &UIRewardAdsButton::OnAdsChanged));
  Ads::Unsubscribe(AdsType::REWARDED, Ads::Handler::Bind(*this, &UIRewardAdsButton::OnAdsChanged));
}

void UIRewardAdsButton::OnAdsChanged(Ads&) { UpdateAvailabilityAds(); }

void UIRewardAdsButton::UpdateAvailabilityAds() {
  // Hiding itself also ends its listening; its owner shows it again.
  Owner().SetActive(Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED));
  // The nodes and the button are updated even when the object was just hidden.
  bool available = Ads::IsAvailable(AdsType::REWARDED);
  if (readyNode) readyNode->SetActive(available);
  if (notAvailableNode) notAvailableNode->SetActive(!available);
  // With an ad loaded and keptOff_ set, the button stays untappable although readyNode is shown.
  if (button) button->interactable = available && !keptOff_;
}

void UIRewardAdsButton::KeepOff() {
  // The flag makes this last: without it the next UpdateAvailabilityAds would turn the button on
  // again. Nothing in this class clears it.
  keptOff_ = true;
  if (button) button->interactable = false;
}

void UIRewardAdsButton::OnClick() {
  if (button) button->interactable = false;
  // The ad may outlive the button, so the callback reaches it through a handle and drops the
  // result if it is gone.
  engine::Handle<UIRewardAdsButton> self(*this);
  Ads::ShowRewardAds(
      action,
      [self](bool result) {
        if (UIRewardAdsButton* alive = self.Get()) alive->OnCompleted(result);
      },
      adsPlacementName);
}

void UIRewardAdsButton::OnCompleted(bool result) {
  UpdateAvailabilityAds();
  // Raised for both outcomes and ahead of the specific event, so listeners of both hear the
  // general one first.
  showAdsCompleted(result);
  if (result) {
    onAdsRewarded();
  } else {
    onAdsCanceled();
  }
}

}  // namespace orvix::ads
