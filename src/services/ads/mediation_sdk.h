#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace services {

// What a revenue or a failed display tells about the ad.
struct MediationAdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  double revenue = 0;
};

struct MediationError {
  int code = 0;
  std::string message;
};

// The full-screen formats of the mediation SDK, each with its own ad units and callbacks.
enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

// The callbacks of one full-screen format. Every one carries the ad unit id.
struct FullScreenCallbacks {
  engine::Event<std::string> loaded;
  engine::Event<std::string, MediationError> loadFailed;
  engine::Event<std::string, MediationAdInfo> displayed;
  engine::Event<std::string, MediationError, MediationAdInfo> displayFailed;
  engine::Event<std::string, MediationAdInfo> clicked;
  engine::Event<std::string, MediationAdInfo> hidden;
  // Rewarded only: the reward's label and amount.
  engine::Event<std::string, std::string, int> rewardReceived;
  engine::Event<std::string, MediationAdInfo> revenuePaid;
};

struct BannerCallbacks {
  engine::Event<std::string> clicked;
  engine::Event<std::string> expanded;
  engine::Event<std::string> collapsed;
  engine::Event<std::string> loaded;
  engine::Event<std::string, MediationError> loadFailed;
  engine::Event<std::string, MediationAdInfo> revenuePaid;
};

enum class BannerPosition { BottomCenter };

// The ad mediation SDK as the ad layer sees it: it starts once, keeps banners and full-screen units by ad unit id,
// and answers through the callbacks, on the main thread, never inside the call.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void Initialize() = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  // The height of an adaptive banner across the whole screen, in density-independent pixels.
  virtual float AdaptiveBannerHeight() const = 0;

  virtual void Load(FullScreenFormat format, const std::string& adUnit) = 0;
  virtual bool IsReady(FullScreenFormat format, const std::string& adUnit) const = 0;
  // Shows with no placement and no custom data.
  virtual void Show(FullScreenFormat format, const std::string& adUnit) = 0;

  engine::Event<> onSdkInitialized;
  BannerCallbacks banner;
  FullScreenCallbacks& Callbacks(FullScreenFormat format) { return fullScreen_[static_cast<int>(format)]; }

 private:
  FullScreenCallbacks fullScreen_[3];
};

// The SDK in use: the ad simulator unless one was set. Reset between runs.
MediationSdk& Mediation();
void SetMediation(std::shared_ptr<MediationSdk> sdk);

}  // namespace services
