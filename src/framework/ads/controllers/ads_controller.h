#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/ads/networks/ads_displayer.h"
#include "framework/data/definitions/ads_config.h"

namespace orvix::ads {

// The controller of one ad format: it holds the format's units, one per network, in ascending order of
// priority, decides which one shows, and reports to analytics, to the facade's observers and to its events.
// The facade makes one per format in the order of the platform's format list; a controller hooks only onto
// the controllers made before it.
class AdsController {
 public:
  static void Reflect(engine::TypeInfo<AdsController>&) {}

  explicit AdsController(AdsType type) : type_(type) {}
  virtual ~AdsController() = default;
  AdsController(const AdsController&) = delete;
  AdsController& operator=(const AdsController&) = delete;

  AdsType Type() const { return type_; }
  const std::vector<std::shared_ptr<AdsDisplayer>>& Displayers() const { return displayers_; }
  // A show is in progress; for the banner, a banner is wanted on screen.
  bool IsShowing() const { return isShowing_; }

  virtual glm::vec2 DisplaySize() const { return {0, 0}; }
  // The format's timing gate.
  virtual bool ShouldShowAds() const { return true; }
  virtual bool AdsAvailable() const;
  virtual bool Displayable() const { return displayable_; }
  virtual void SetDisplayable(bool displayable) { displayable_ = displayable; }
  // Listens to the unit's events and keeps the list sorted by order, earlier units first among equals.
  virtual void AddDisplayer(std::shared_ptr<AdsDisplayer> displayer);

  virtual void OnAdsLoaded(AdsDisplayer& displayer);
  virtual void OnAdsShow(AdsDisplayer& displayer);
  virtual void OnAdsShowFailed(AdsDisplayer&) {}
  virtual void OnAdsShowComplete(AdsDisplayer&) {}
  virtual void OnAdsClicked(AdsDisplayer&) {}
  virtual void OnAdsCancel(AdsDisplayer&) {}
  virtual void OnAdsHide(AdsDisplayer&) {}
  virtual void OnAdsLoadFailed(AdsDisplayer&, int, const std::string&) {}

  virtual void Init() = 0;
  virtual void ShowAds() = 0;
  virtual void HideAds() = 0;
  // Every unit has been added.
  virtual void OnAllSet() {}

  // The first unit, in order, that can show an ad now; null when none can.
  AdsDisplayer* AvailableDisplayer() const;
  AdsDisplayer* FindAdDisplayer(AdsNetworkID network) const;
  const AdsPlatformConfig& AdsPlatform() const;

  engine::Event<AdsDisplayer&> onAdsShow;
  engine::Event<AdsDisplayer&> onAdsHide;

 protected:
  // What the facade's CustomAction says for the next full-screen ad.
  static std::string Action();
  // The unit with the highest order, the earlier one among equals; null without units.
  AdsDisplayer* HighestOrderDisplayer() const;

  bool isShowing_ = false;

 private:
  void Listen(AdsDisplayer& displayer);

  AdsType type_;
  std::vector<std::shared_ptr<AdsDisplayer>> displayers_;
  bool displayable_ = true;
};

// The part of a full-screen controller that follows one shown unit until it closes.
class FullScreenAdsController : public AdsController {
 public:
  using AdsController::AdsController;
  ~FullScreenAdsController() override;

  AdsDisplayer* Current() const { return current_; }

 protected:
  // Marks the format showing, tells the listeners, shows the unit and follows it to its close.
  void ShowCurrent(AdsDisplayer& displayer);

  AdsDisplayer* current_ = nullptr;

 private:
  void OnCurrentHide();

  // Identifies the close handler among the unit's listeners.
  char hideHandlerKey_ = 0;
};

}  // namespace orvix::ads
