/*
 * Drives the buttons that ask for a full-screen ad of the format given to their constructor. While
 * enabled they listen to that format, and each notification reads the availability again and
 * redraws the nodes and the button. A tap goes to the subclass's OnClick, which requests the ad
 * and leads to showAdsCompleted.
 */
#include "framework/ads/widgets/ui_ads_format_button.h"

#include "framework/ads/facade/ads.h"

namespace orvix::ads {

void UIAdsFormatButton::Reflect(engine::TypeInfo<UIAdsFormatButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIAdsFormatButton::button)
      .Field("readyNode", &UIAdsFormatButton::readyNode)
      .Field("notAvailableNode", &UIAdsFormatButton::notAvailableNode)
      .Field("showAdsCompleted", &UIAdsFormatButton::showAdsCompleted);
}

void UIAdsFormatButton::OnCreate() {
  // A button wired in the scene wins; otherwise the one on this object is used.
  if (!button) button = GetComponent<engine::Button>();
}

void UIAdsFormatButton::Start() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void UIAdsFormatButton::OnEnable() {
  Ads::Subscribe(format_, Ads::Handler::Bind(*this, &UIAdsFormatButton::OnAdsChanged), true);
}

void UIAdsFormatButton::OnDisable() {
  Ads::Unsubscribe(format_, Ads::Handler::Bind(*this, &UIAdsFormatButton::OnAdsChanged));
}

void UIAdsFormatButton::OnAdsChanged(Ads&) { UpdateWithCurrentAvailability(); }

void UIAdsFormatButton::UpdateWithCurrentAvailability() { UpdateAvailabilityAds(Ads::IsAvailable(format_)); }

void UIAdsFormatButton::UpdateAvailabilityAds(bool available) {
  if (readyNode) readyNode->SetActive(available);
  if (notAvailableNode) notAvailableNode->SetActive(!available);
  if (button) button->interactable = available;
}

void UIInterstitialButton::OnClick() {
  // Blocks further taps during the request; the refresh below sets the button from the real
  // availability again.
  if (button) button->interactable = false;
  Ads::ShowInterstitial();
  UpdateWithCurrentAvailability();
  showAdsCompleted(true);
}

void UIRewardInterstitialButton::OnClick() {
  if (button) button->interactable = false;
  // The button may be destroyed before the ad closes, so the callback holds a handle and does
  // nothing once Get() gives null.
  engine::Handle<UIRewardInterstitialButton> self(*this);
  Ads::ShowRewardInter([self](bool result) {
    if (UIRewardInterstitialButton* alive = self.Get()) alive->OnCompleted(result);
  });
}

void UIRewardInterstitialButton::OnCompleted(bool result) {
  // Refreshing comes before the event, so a change a listener makes to the button is not
  // overwritten here.
  UpdateWithCurrentAvailability();
  showAdsCompleted(result);
}

}  // namespace orvix::ads
