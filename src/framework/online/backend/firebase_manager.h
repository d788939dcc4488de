#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "services/backend/backend_kit.h"

namespace orvix {

// Starts the backend and tells the app when it is ready: once the device has what the backend needs, it
// applies the player's consent to analytics, announces readiness on the main thread and starts messaging. It
// also keeps the link the app was opened with and makes short invite links. All of it is process-wide.
class FirebaseManager {
 public:
  struct ConsentStatuses {
    services::ConsentStatus analytic_storage_status = services::ConsentStatus::Granted;
    services::ConsentStatus ad_storage_status = services::ConsentStatus::Granted;
    services::ConsentStatus ad_user_data_status = services::ConsentStatus::Granted;
    services::ConsentStatus ad_personalization_status = services::ConsentStatus::Granted;
  };

  // The store name reported to analytics.
  static constexpr const char* Store = "gplay";

  // Once per process. Readiness, or failure, comes in a later frame.
  static void Init();

  static bool Initialized();
  // The last link the backend reported opening the app with.
  static const std::optional<std::string>& ReceivedDynamicLink();
  // Raised once when the backend is ready; whoever comes later tests Initialized instead.
  static engine::Event<>& onInitialized();
  // Raised once when the device lacks what the backend needs.
  static engine::Event<>& onInitializeFailed();
  static engine::Event<bool>& OnRemoteConfigFetchedCompleted();

  // Takes effect when the backend becomes ready; a change after that is kept but not passed on.
  static void UpdateConsentStatus(bool analytic_storage, bool ad_storage, bool ad_user_data, bool ad_personalization);
  static const ConsentStatuses& Consent();

  // The signed-in user's id token.
  static engine::Task<std::string> TokenAsync(bool forceRefresh);
  static engine::Task<services::ShortLink> CreateShortLinkAsync(std::string link, std::string uriPrefix);
  static void NotifyRemoteConfigFetchedCompleted(bool fetched);

  // Where each new messaging token goes: the attribution layer takes it as its push token.
  static void SetPushTokenHandler(std::function<void(const std::string&)> handler);

 private:
  static engine::Task<> CheckDependencies();
  static engine::Task<services::DependencyStatus> CheckUntilReached();
  static void HandleStatus(services::DependencyStatus status);
  static void StartMessaging();
};

}  // namespace orvix
