#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace services {

// What the backend's dependency check found on this device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
using ConsentMap = std::vector<std::pair<ConsentType, ConsentStatus>>;

// The dependency check could not reach the backend and found nothing kept to start from: worth trying again.
class BackendUnreachable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a short invite link is made from.
struct ShortLinkRequest {
  std::string link;
  std::string uriPrefix;
  std::string androidPackageName;
  std::string iosBundleId;
  bool unguessablePath = false;
};

struct ShortLink {
  std::string url;
};

// The backend as the app starts it: the check of what it needs on the device, the analytics switches applied
// once it is ready, the messaging channel, the links the app was opened with, and the signed-in user's token.
class BackendKit {
 public:
  // The analytics user property that allows or forbids signals for personalised ads.
  static constexpr const char* kAllowAdPersonalizationSignals = "allow_personalized_ads";

  virtual ~BackendKit() = default;

  // Finishes on the main thread in a later frame; fails with BackendUnreachable when it may succeed later.
  virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
  // The identifier the app is published under.
  virtual std::string AppIdentifier() const = 0;

  virtual void SetConsent(ConsentMap consent) = 0;
  virtual void SetUserProperty(std::string name, std::string value) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(int minutes) = 0;

  virtual engine::Task<std::string> GetInstallationToken(bool forceRefresh) = 0;
  virtual engine::Task<std::string> GetIdToken(bool forceRefresh) = 0;

  // Raised with every new messaging token.
  virtual engine::Event<std::string>& TokenReceived() = 0;
  virtual void SubscribeToTopic(std::string topic) = 0;
  virtual void RequestNotificationPermission() = 0;

  // Raised with the address of a link that opened the app.
  virtual engine::Event<std::string>& LinkReceived() = 0;
  virtual engine::Task<ShortLink> CreateShortLink(ShortLinkRequest request) = 0;
};

}  // namespace services
