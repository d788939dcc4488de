#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/backend/backend_kit.h"

namespace services {

// The backend's start-up with no server behind it: the device check finds everything in place, so the app
// starts as it would online. What the app sets is kept in the public members, for those who look.
class InMemoryBackendKit : public BackendKit {
 public:
  engine::Task<DependencyStatus> CheckAndFixDependencies() override;
  std::string AppIdentifier() const override { return appIdentifier; }

  void SetConsent(ConsentMap consent) override { this->consent = std::move(consent); }
  void SetUserProperty(std::string name, std::string value) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { analyticsCollectionEnabled = enabled; }
  void SetSessionTimeout(int minutes) override { sessionTimeoutMinutes = minutes; }

  engine::Task<std::string> GetInstallationToken(bool forceRefresh) override;
  engine::Task<std::string> GetIdToken(bool forceRefresh) override;

  engine::Event<std::string>& TokenReceived() override { return tokenReceived_; }
  void SubscribeToTopic(std::string topic) override { topics.push_back(std::move(topic)); }
  void RequestNotificationPermission() override { notificationPermissionRequested = true; }

  engine::Event<std::string>& LinkReceived() override { return linkReceived_; }
  engine::Task<ShortLink> CreateShortLink(ShortLinkRequest request) override;

  // The value of a user property, or "" when it was never set.
  std::string UserProperty(const std::string& name) const;

  // What the device check answers; with checkFails it fails instead.
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool checkFails = false;
  std::string appIdentifier = "tilebasket";

  ConsentMap consent;
  std::vector<std::pair<std::string, std::string>> userProperties;
  bool analyticsCollectionEnabled = false;
  int sessionTimeoutMinutes = 0;
  int installationTokenRequests = 0;
  std::vector<std::string> topics;
  bool notificationPermissionRequested = false;
  std::vector<ShortLinkRequest> shortLinkRequests;

 private:
  engine::Event<std::string> tokenReceived_;
  engine::Event<std::string> linkReceived_;
};

}  // namespace services
