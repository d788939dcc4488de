#include "framework/ads/controllers/ads_controller.h"

#include <algorithm>

#include "framework/ads/facade/ads.h"

namespace orvix::ads {

bool AdsController::AdsAvailable() const {
  AdsDisplayer* displayer = AvailableDisplayer();
  return displayer && displayer->Available();
}

void AdsController::AddDisplayer(std::shared_ptr<AdsDisplayer> displayer) {
  // A second display entry of the same network hands back the unit it already made: listening twice would
  // report each of its events twice.
  if (!displayer || std::ranges::find(displayers_, displayer) != displayers_.end()) return;
  Listen(*displayer);
  // After the units of lower or equal order, so that the list stays sorted and equals keep their arrival order.
  int order = displayer->Config().order;
  auto place = std::ranges::find_if(displayers_, [order](const auto& unit) { return unit->Config().order > order; });
  displayers_.insert(place, std::move(displayer));
}

void AdsController::Listen(AdsDisplayer& displayer) {
  AdsDisplayer* unit = &displayer;
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  unit->onAdsLoaded.Add([this, unit] { OnAdsLoaded(*unit); }, owner);
  unit->onAdsShow.Add([this, unit] { OnAdsShow(*unit); }, owner);
  unit->onAdsShowFailed.Add([this, unit] { OnAdsShowFailed(*unit); }, owner);
  unit->onAdsShowCompleted.Add([this, unit] { OnAdsShowComplete(*unit); }, owner);
  unit->onAdsClicked.Add([this, unit] { OnAdsClicked(*unit); }, owner);
  unit->onAdsCancel.Add([this, unit] { OnAdsCancel(*unit); }, owner);
  unit->onAdsHide.Add([this, unit] { OnAdsHide(*unit); }, owner);
  unit->onAdsLoadFailed.Add(
      [this, unit](int code, const std::string& message) { OnAdsLoadFailed(*unit, code, message); }, owner);
}

void AdsController::OnAdsLoaded(AdsDisplayer&) { Ads::Notify(type_); }

void AdsController::OnAdsShow(AdsDisplayer&) { Ads::Notify(type_); }

AdsDisplayer* AdsController::AvailableDisplayer() const {
  for (const std::shared_ptr<AdsDisplayer>& displayer : displayers_) {
    if (displayer->Available()) return displayer.get();
  }
  return nullptr;
}

AdsDisplayer* AdsController::FindAdDisplayer(AdsNetworkID network) const {
  for (const std::shared_ptr<AdsDisplayer>& displayer : displayers_) {
    if (displayer->NetworkID() == network) return displayer.get();
  }
  return nullptr;
}

const AdsPlatformConfig& AdsController::AdsPlatform() const { return Ads::GetAdsConfig().AdsPlatform(); }

std::string AdsController::Action() { return Ads::CustomAction(); }

AdsDisplayer* AdsController::HighestOrderDisplayer() const {
  AdsDisplayer* best = nullptr;
  for (const std::shared_ptr<AdsDisplayer>& displayer : displayers_) {
    if (!best || displayer->Config().order > best->Config().order) best = displayer.get();
  }
  return best;
}

FullScreenAdsController::~FullScreenAdsController() {
  if (current_) current_->onAdsHide.RemoveOwner(&hideHandlerKey_);
}

void FullScreenAdsController::ShowCurrent(AdsDisplayer& displayer) {
  if (current_) current_->onAdsHide.RemoveOwner(&hideHandlerKey_);
  current_ = &displayer;
  displayer.onAdsHide.Add([this] { OnCurrentHide(); }, engine::ListenerOwner::Key(&hideHandlerKey_));
  // Showing before the unit is asked, so that a unit answering inside Show still ends the show.
  isShowing_ = true;
  onAdsShow(displayer);
  displayer.Show();
}

void FullScreenAdsController::OnCurrentHide() {
  current_->onAdsHide.RemoveOwner(&hideHandlerKey_);
  onAdsHide(*current_);
  isShowing_ = false;
}

}  // namespace orvix::ads
