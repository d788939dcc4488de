/*
 * Drives FirebaseManager through its start-up against an in-memory backend and reads the outcome
 * from what the backend kit recorded. The fixture installs the backend and subscribes to both
 * readiness events before a test calls Init, so its two counters see every announcement. Tests
 * that need a special start, such as failing dependencies, an early consent or a log switch, set
 * it up before Init, because the start-up work picks it up while frames are pumped. Nothing
 * completes without Frame calls, so each check follows enough of them.
 */
#include "framework/online/backend/firebase_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scheduler.h"
#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "logged_errors.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_backend_kit.h"

namespace orvix {
namespace {

using services::ConsentStatus;
using services::ConsentType;

class FirebaseManagerTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The kit works both ways: tests script it through fields such as dependencyStatus and
    // checkFails, and read back the consent, topics and properties it was given.
    kit_ = services::InstallInMemoryBackend().kit;
    // The handlers capture this and count instead of setting a flag, so a doubled announcement
    // shows up as 2.
    FirebaseManager::onInitialized().Add([this] { ++ready_; });
    FirebaseManager::onInitializeFailed().Add([this] { ++failed_; });
  }

  std::shared_ptr<services::InMemoryBackendKit> kit_;
  int ready_ = 0;
  int failed_ = 0;
};

TEST_F(FirebaseManagerTest, ReportsReadyOnTheMainThreadWithTheAnalyticsDefaults) {
  FirebaseManager::Init();
  // A repeated Init must not start a second run; ready_ staying at 1 below proves it.
  FirebaseManager::Init();
  Frame();
  // One frame is too few: readiness arrives over several frames, so callers cannot count on it
  // right after Init.
  EXPECT_FALSE(FirebaseManager::Initialized());
  Frame(5);
  ASSERT_TRUE(FirebaseManager::Initialized());
  EXPECT_EQ(ready_, 1);
  EXPECT_EQ(failed_, 0);
  services::ConsentMap allGranted = {{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                     {ConsentType::AdStorage, ConsentStatus::Granted},
                                     {ConsentType::AdUserData, ConsentStatus::Granted},
                                     {ConsentType::AdPersonalization, ConsentStatus::Granted}};
  EXPECT_EQ(kit_->consent, allGranted);
  // The signal travels as text with a capital letter, "True" or "False", not as a boolean.
  EXPECT_EQ(kit_->UserProperty(services::BackendKit::kAllowAdPersonalizationSignals), "True");
  EXPECT_EQ(kit_->UserProperty("store"), "gplay");
  EXPECT_TRUE(kit_->analyticsCollectionEnabled);
  EXPECT_EQ(kit_->sessionTimeoutMinutes, 30);
  EXPECT_EQ(kit_->topics, std::vector<std::string>{"generic"});
  EXPECT_TRUE(kit_->notificationPermissionRequested);

  // Readiness is announced once: a late subscriber tests Initialized instead.
  int late = 0;
  FirebaseManager::onInitialized().Add([&late] { ++late; });
  Frame(5);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(ready_, 1);
}

TEST_F(FirebaseManagerTest, TheConsentGivenBeforeReadinessIsWhatAnalyticsGets) {
  // The arguments run in the order analytics storage, ad storage, ad user data, ad
  // personalization, so true, false, true, false becomes Granted, Denied, Granted, Denied in the
  // map below.
  FirebaseManager::UpdateConsentStatus(true, false, true, false);
  FirebaseManager::Init();
  Frame(6);
  services::ConsentMap expected = {{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                   {ConsentType::AdStorage, ConsentStatus::Denied},
                                   {ConsentType::AdUserData, ConsentStatus::Granted},
                                   {ConsentType::AdPersonalization, ConsentStatus::Denied}};
  EXPECT_EQ(kit_->consent, expected);
  EXPECT_EQ(kit_->UserProperty(services::BackendKit::kAllowAdPersonalizationSignals), "False");

  // After readiness the manager's own record changes, which Consent shows, while the kit keeps the
  // map it received at start-up.
  FirebaseManager::UpdateConsentStatus(true, true, true, true);
  EXPECT_EQ(FirebaseManager::Consent().ad_personalization_status, ConsentStatus::Granted);
  EXPECT_EQ(kit_->consent, expected) << "not passed on again after readiness";
}

TEST_F(FirebaseManagerTest, MissingDependenciesFailWithoutTouchingAnalytics) {
  kit_->dependencyStatus = services::DependencyStatus::UnavailableMissing;
  // The expected error has to be announced before the frames that log it.
  testing_support::ExpectLoggedError("Could not resolve all Firebase dependencies: UnavailableMissing");
  FirebaseManager::Init();
  Frame(6);
  EXPECT_FALSE(FirebaseManager::Initialized());
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(ready_, 0);
  EXPECT_TRUE(kit_->consent.empty());
  EXPECT_TRUE(kit_->topics.empty());
}

TEST_F(FirebaseManagerTest, AFailedCheckRaisesNeitherEvent) {
  kit_->checkFails = true;
  testing_support::ExpectLoggedError("dependency check");
  FirebaseManager::Init();
  Frame(6);
  // Both counters only go up, so a sum of zero means that neither event was raised.
  EXPECT_EQ(failed_ + ready_, 0);
}

TEST_F(FirebaseManagerTest, ACheckAbandonedAtQuitIsNoFailure) {
  FirebaseManager::Init();
  Frame();
  // One frame has run, so the check is under way but unfinished; clearing the scheduler drops it,
  // and the later frames must not report that as a failure.
  engine::scheduler::Clear();
  Frame(6);
  EXPECT_EQ(failed_ + ready_, 0);
}

TEST_F(FirebaseManagerTest, KeepsTheOpeningLinkPassesPushTokensOnAndMakesShortLinks) {
  std::vector<std::string> pushTokens;
  FirebaseManager::SetPushTokenHandler([&pushTokens](const std::string& token) { pushTokens.push_back(token); });
  FirebaseManager::Init();
  // No frame has run yet, so the manager has to be listening for links by the time Init returns,
  // or an opening link would be lost.
  kit_->LinkReceived().Raise("https://invite.example/?inviteby=ABC123");
  EXPECT_EQ(FirebaseManager::ReceivedDynamicLink(), "https://invite.example/?inviteby=ABC123");
  Frame(6);
  kit_->TokenReceived().Raise("token-1");
  EXPECT_EQ(pushTokens, std::vector<std::string>{"token-1"});

  bool fetched = false;
  FirebaseManager::OnRemoteConfigFetchedCompleted().Add([&fetched](bool result) { fetched = result; });
  FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
  EXPECT_TRUE(fetched);

  engine::Task<services::ShortLink> link =
      FirebaseManager::CreateShortLinkAsync("https://game.example/?inviteby=ABC123", "https://tilebasket.link/i");
  Frame(3);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // URL begins with the prefix.
  EXPECT_EQ(link.GetResult().url.rfind("https://tilebasket.link/i/", 0), 0u);
  ASSERT_EQ(kit_->shortLinkRequests.size(), 1u);
  const services::ShortLinkRequest& request = kit_->shortLinkRequests[0];
  EXPECT_EQ(request.link, "https://game.example/?inviteby=ABC123");
  EXPECT_EQ(request.androidPackageName, kit_->appIdentifier);
  EXPECT_EQ(request.iosBundleId, kit_->appIdentifier);
  EXPECT_TRUE(request.unguessablePath);
}

struct LogSwitches {
  bool verbose;
  bool debug;
  int tokenRequests;
};

class FirebaseManagerLogTest : public FirebaseManagerTest, public testing::WithParamInterface<LogSwitches> {};

TEST_P(FirebaseManagerLogTest, TheInstallationTokenIsAskedForOnlyWithTheApplicationLogOn) {
  auto profile = std::make_shared<ProfileConfig>("Logs");
  profile->verboseLog = GetParam().verbose;
  profile->debugLog = GetParam().debug;
  // The profile is selected before Init so that the start-up sees its log switches.
  GlobalConfig::Ins()->SetSelectedProfile(profile);
  FirebaseManager::Init();
  Frame(6);
  ASSERT_TRUE(FirebaseManager::Initialized());
  EXPECT_EQ(kit_->installationTokenRequests, GetParam().tokenRequests);
}

// Either switch alone is enough for one token request: verbose only gives 1, debug only gives 1,
// neither gives 0.
INSTANTIATE_TEST_SUITE_P(EitherLogSwitch, FirebaseManagerLogTest,
                         testing::Values(LogSwitches{true, false, 1}, LogSwitches{false, true, 1},
                                         LogSwitches{false, false, 0}));

}  // namespace
}  // namespace orvix
