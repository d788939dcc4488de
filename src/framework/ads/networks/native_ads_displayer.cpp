/*
 * Keeps the ready flags of native units in step with the native hub. Init subscribes and marks
 * both sizes ready; after that, loads and failures arrive with a text key that is turned into a
 * size, and Show and Hide switch the flag of the size in adsData. The listeners call virtual
 * methods, so an adapter's overrides take part without subscribing themselves.
 */
#include "framework/ads/networks/native_ads_displayer.h"

#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "framework/ads/networks/ads_event_hubs.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {
namespace {

// The whole key must be a number naming a known size. Parsing stops at the first foreign
// character, so "1x" is refused by the end check, and an empty key or one with a leading space
// fails outright.
std::optional<NativeAdsType> SizeOfKey(const std::string& key) {
  int number = -1;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  if (number == static_cast<int>(NativeAdsType::SMALL)) return NativeAdsType::SMALL;
  if (number == static_cast<int>(NativeAdsType::MEDIUM)) return NativeAdsType::MEDIUM;
  return std::nullopt;
}

}  // namespace

// The hubs outlive the unit and their listeners hold a bare this.
NativeAdsDisplayer::~NativeAdsDisplayer() {
  NativeAdsEvent::OnAdLoaded().RemoveOwner(this);
  NativeAdsEvent::OnAdLoadedFailed().RemoveOwner(this);
  NativeAdsEvent::onAdsPaidEvent().RemoveOwner(this);
}

void NativeAdsDisplayer::Init() {
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  NativeAdsEvent::OnAdLoaded().Add([this](const std::string& key) { OnAdLoaded(key); }, owner);
  NativeAdsEvent::OnAdLoadedFailed().Add(
      [this](const std::string& key, const std::string& placement) { OnAdLoadedFailed(key, placement); }, owner);
  NativeAdsEvent::onAdsPaidEvent().Add([this](const tracking::AdsValue& value) { OnPaidEvent(value); }, owner);
  // Overrides the false each flag is built with, so a size counts as ready until a failure or a
  // showing clears it.
  SetReady(NativeAdsType::SMALL, true);
  SetReady(NativeAdsType::MEDIUM, true);
}

void NativeAdsDisplayer::Show() { SetReady(adsData.type, false); }

void NativeAdsDisplayer::Hide() { SetReady(adsData.type, true); }

// An unknown size key changes no flag, but the failure is still counted in analytics under its
// placement.
void NativeAdsDisplayer::OnAdLoadedFailed(const std::string& key, const std::string& placement) {
  if (std::optional<NativeAdsType> size = SizeOfKey(key)) SetReady(*size, false);
  tracking::TrackingManager::OnNativeLoadFailed(NetworkName(), placement);
}

void NativeAdsDisplayer::OnAdLoaded(const std::string& key) {
  std::optional<NativeAdsType> size = SizeOfKey(key);
  if (!size) {
    engine::LogWarning("A native ad loaded under the unknown size key '{}'", key);
    // Without a known size there is no flag to set, so the loaded event is not raised either.
    return;
  }
  SetReady(*size, true);
  onAdsLoaded();
}

bool NativeAdsDisplayer::IsAdsReady(NativeAdsType size) const {
  // Looks up without inserting, as the method is const; a size that has no entry counts as not
  // ready.
  auto found = adsReady_.find(size);
  return found != adsReady_.end() && found->second;
}

void NativeAdsDisplayer::Load(NativeAdsType) { SetReady(adsData.type, true); }

}  // namespace orvix::ads
