/*
 * Brings the backend kit up once per process and hands it the settings it needs. Init starts a
 * dependency check that repeats while the backend is unreachable, and its result goes through the
 * main-thread dispatcher to HandleStatus. There an available backend gets the consent and
 * analytics settings before messaging starts, and any other status raises the failure event.
 * Consent and the push token handler are kept in shared state, so callers can set them before the
 * kit is ready.
 */
#include "framework/online/backend/firebase_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "framework/startup/boot/boot_loader.h"
#include "framework/startup/boot/boot_messages.h"
#include "framework/startup/dispatch/main_thread_dispatcher.h"
#include "framework/startup/global_config.h"
#include "services/backend/backend.h"

namespace orvix {
namespace {

constexpr int kSessionTimeoutMinutes = 30;
constexpr const char* kMessagingTopic = "generic";
constexpr const char* kWaitingStatus = "TXT_BOOT_WAITING_SERVER";
constexpr double kCheckRetrySeconds = 3;

// started is set by the first Init call, initialized only when the dependency check has come back
// as Available.
struct BackendState {
  bool started = false;
  bool initialized = false;
  std::optional<std::string> receivedDynamicLink;
  engine::Event<> onInitialized;
  engine::Event<> onInitializeFailed;
  engine::Event<bool> onRemoteConfigFetchedCompleted;
  FirebaseManager::ConsentStatuses consent;
  std::function<void(const std::string&)> pushTokenHandler;
};

BackendState& State() {
  static engine::ProcessState<std::shared_ptr<BackendState>> state;
  if (!state.Get()) state.Get() = std::make_shared<BackendState>();
  return *state.Get();
}

services::BackendKit& Kit() { return *services::Backend().kit; }

services::ConsentStatus StatusOf(bool granted) {
  return granted ? services::ConsentStatus::Granted : services::ConsentStatus::Denied;
}

// The boot switches the application log on with either developer log.
bool ApplicationLogOn() {
  GlobalConfig* config = GlobalConfig::Ins();
  return !config || config->VerboseLog() || config->DebugLog();
}

// The token only shows that the installation is known; its value stays out of the log.
engine::Task<> RefreshInstallationToken() {
  try {
    co_await Kit().GetInstallationToken(true);
  } catch (const std::exception& error) {
    engine::LogWarning("No installation token: {}", error.what());
  }
}

}  // namespace

void FirebaseManager::Init() {
  BackendState& state = State();
  if (state.started) return;
  state.started = true;
  // Subscribed before the check starts, so a link that arrives meanwhile is kept; a later link
  // replaces an earlier one.
  Kit().LinkReceived().Add([](const std::string& link) { State().receivedDynamicLink = link; });
  CheckDependencies();
}

engine::Task<> FirebaseManager::CheckDependencies() {
  services::DependencyStatus status;
  try {
    status = co_await CheckUntilReached();
  } catch (const engine::TaskAbandoned& error) {
    // Its service went away, as at quit: the check did not fail.
    engine::LogWarning("The backend's dependency check was not answered: {}", error.what());
    co_return;
  } catch (const std::exception& error) {
    // An exception that gets this far is only logged: HandleStatus does not run, so neither
    // onInitialized nor onInitializeFailed is raised.
    engine::LogError("The backend's dependency check failed: {}", error.what());
    co_return;
  }
  // The status is captured by value because this coroutine may be gone when the dispatcher runs
  // the call.
  MainThreadDispatcher::Enqueue([status] { HandleStatus(status); });
}

// A backend out of reach with nothing kept to start from holds the boot: its status line says so while the check is
// tried again.
engine::Task<services::DependencyStatus> FirebaseManager::CheckUntilReached() {
  for (;;) {
    try {
      co_return co_await Kit().CheckAndFixDependencies();
    } catch (const services::BackendUnreachable& error) {
      engine::LogWarning("The backend cannot be reached yet: {}", error.what());
    }
    // Reached only after BackendUnreachable, as other exceptions leave the loop. The wait is here
    // because C++ allows no co_await in a handler.
    if (BootLoader* loader = BootLoader::Ins()) EventMessage::SendEvent(loader->bootStatusEvent, kWaitingStatus);
    co_await engine::RealSeconds(kCheckRetrySeconds);
  }
}

void FirebaseManager::HandleStatus(services::DependencyStatus status) {
  BackendState& state = State();
  // Written before either event is raised, so listeners that ask Initialized() get the new value.
  state.initialized = status == services::DependencyStatus::Available;
  if (!state.initialized) {
    engine::LogError("Could not resolve all Firebase dependencies: {}", services::DependencyStatusName(status));
    state.onInitializeFailed.Raise();
    return;
  }
  services::BackendKit& kit = Kit();
  // Consent reaches the kit before collection is switched on below, so this setup does not enable
  // analytics ahead of the player's choices.
  const ConsentStatuses& consent = state.consent;
  kit.SetConsent({{services::ConsentType::AnalyticsStorage, consent.analytic_storage_status},
                  {services::ConsentType::AdStorage, consent.ad_storage_status},
                  {services::ConsentType::AdUserData, consent.ad_user_data_status},
                  {services::ConsentType::AdPersonalization, consent.ad_personalization_status}});
  bool personalised = consent.ad_personalization_status == services::ConsentStatus::Granted;
  kit.SetUserProperty(services::BackendKit::kAllowAdPersonalizationSignals, personalised ? "True" : "False");
  kit.SetAnalyticsCollectionEnabled(true);
  kit.SetUserProperty("store", Store);
  kit.SetSessionTimeout(kSessionTimeoutMinutes);
  // Raised before messaging starts, so a push token handler that a listener sets is ready for the
  // first token.
  state.onInitialized.Raise();
  StartMessaging();
  // Started without waiting; a failed token request only leaves a warning in the log.
  if (ApplicationLogOn()) RefreshInstallationToken();
}

void FirebaseManager::StartMessaging() {
  services::BackendKit& kit = Kit();
  kit.TokenReceived().Add([](const std::string& token) {
    // The handler is looked up for each token, so it can be set or replaced after this
    // subscription; with none set, the token is dropped.
    if (State().pushTokenHandler) State().pushTokenHandler(token);
  });
  kit.SubscribeToTopic(kMessagingTopic);
  kit.RequestNotificationPermission();
}

bool FirebaseManager::Initialized() { return State().initialized; }
const std::optional<std::string>& FirebaseManager::ReceivedDynamicLink() { return State().receivedDynamicLink; }
engine::Event<>& FirebaseManager::onInitialized() { return State().onInitialized; }
engine::Event<>& FirebaseManager::onInitializeFailed() { return State().onInitializeFailed; }
engine::Event<bool>& FirebaseManager::OnRemoteConfigFetchedCompleted() {
  return State().onRemoteConfigFetchedCompleted;
}

void FirebaseManager::UpdateConsentStatus(bool analytic_storage, bool ad_storage, bool ad_user_data,
                                          bool ad_personalization) {
  // Only records the choice. HandleStatus is what sends it to the kit, so a call must come before
  // that to take part in the startup settings.
  ConsentStatuses& consent = State().consent;
  consent.analytic_storage_status = StatusOf(analytic_storage);
  consent.ad_storage_status = StatusOf(ad_storage);
  consent.ad_user_data_status = StatusOf(ad_user_data);
  consent.ad_personalization_status = StatusOf(ad_personalization);
}

const FirebaseManager::ConsentStatuses& FirebaseManager::Consent() { return State().consent; }

engine::Task<std::string> FirebaseManager::TokenAsync(bool forceRefresh) { return Kit().GetIdToken(forceRefresh); }

engine::Task<services::ShortLink> FirebaseManager::CreateShortLinkAsync(std::string link, std::string uriPrefix) {
  services::BackendKit& kit = Kit();
  std::string app = kit.AppIdentifier();
  return kit.CreateShortLink({std::move(link), std::move(uriPrefix), app, app, true});
}

void FirebaseManager::NotifyRemoteConfigFetchedCompleted(bool fetched) {
  State().onRemoteConfigFetchedCompleted.Raise(fetched);
}

void FirebaseManager::SetPushTokenHandler(std::function<void(const std::string&)> handler) {
  // Replaces the handler before it, and an empty function turns delivery off.
  State().pushTokenHandler = std::move(handler);
}

}  // namespace orvix
