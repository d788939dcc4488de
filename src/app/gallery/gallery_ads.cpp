/*
 * Starts the ad layer and keeps a status text with one line for each listed ad format. Notices
 * from the layer, both general and per format, lead to WriteStatus, which rebuilds the whole text
 * instead of patching one line. The subscriptions last only while the page is enabled.
 */
#include "app/gallery/gallery_ads.h"

#include "framework/ads/facade/ads.h"

namespace app {
namespace {

using orvix::AdsType;
using orvix::ads::Ads;

// Sets both the order of the status lines and the formats subscribed to, so a format added here
// needs a name in ShownName, or it reads "App open".
constexpr AdsType kFormats[] = {AdsType::REWARDED, AdsType::INTERSTITIAL, AdsType::RWD_INTER, AdsType::NATIVE,
                                AdsType::BANNER};

const char* ShownName(AdsType type) {
  switch (type) {
    case AdsType::REWARDED: return "Rewarded";
    case AdsType::INTERSTITIAL: return "Interstitial";
    case AdsType::RWD_INTER: return "Rewarded interstitial";
    case AdsType::NATIVE: return "Native";
    case AdsType::BANNER: return "Banner";
    default: return "App open";
  }
}

// The first matching state wins: a format that is switched off or held back is reported as such
// even if an ad is loaded, and one on screen never reads "ad ready".
std::string StateOf(AdsType type) {
  if (!Ads::IsDisplayable() || !Ads::GetAdsController(type)) return "off";
  if (!Ads::IsDisplayable(type)) return "held back";
  if (Ads::IsShowing(type)) return "on screen";
  return Ads::IsAvailable(type) ? "ad ready" : "no ad loaded";
}

}  // namespace

void GalleryAds::Reflect(engine::TypeInfo<GalleryAds>& type) {
  type.Base<engine::Component>()
      .Field("status", &GalleryAds::status)
      .Field("noNativeAd", &GalleryAds::noNativeAd)
      .Method("ShowNoNativeAd", &GalleryAds::ShowNoNativeAd);
}

void GalleryAds::OnCreate() {
  // The boot step that starts the backend starts the ad layer in the game; the gallery has no boot. Created
  // before the widgets under the page are enabled, so that they see the built layer.
  Ads::Init();
}

void GalleryAds::OnEnable() {
  Ads::Subscribe(Ads::Handler::Bind(*this, &GalleryAds::OnAdsChanged), false);
  for (AdsType type : kFormats) Ads::Subscribe(type, Ads::Handler::Bind(*this, &GalleryAds::OnAdsChanged), false);
  // Written once here so that the text is current before the first notice arrives.
  WriteStatus();
}

void GalleryAds::OnDisable() {
  // The handlers are bound afresh, so object, method and formats must match those given in
  // OnEnable.
  Ads::Unsubscribe(Ads::Handler::Bind(*this, &GalleryAds::OnAdsChanged));
  for (AdsType type : kFormats) Ads::Unsubscribe(type, Ads::Handler::Bind(*this, &GalleryAds::OnAdsChanged));
}

void GalleryAds::OnAdsChanged(Ads&) { WriteStatus(); }

void GalleryAds::WriteStatus() {
  if (!status) return;
  std::string text;
  for (AdsType type : kFormats) {
    if (!text.empty()) text += "\n";
    text += std::string(ShownName(type)) + ": " + StateOf(type);
  }
  status->SetText(text);
}

void GalleryAds::ShowNoNativeAd(bool show) {
  if (noNativeAd) noNativeAd->SetActive(show);
}

void RegisterGalleryAdsTypes() { engine::types::Register<GalleryAds>("GalleryAds"); }

}  // namespace app
