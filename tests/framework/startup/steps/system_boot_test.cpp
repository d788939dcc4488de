/*
 * Takes the system boot through consent, backend start, remote configuration and ads, and checks
 * the order in which they come. The step shows the consent form and completes after its answer;
 * the backend is only started by then, and its readiness some frames later brings up the remote
 * configuration and after it the ad layer. The tests move along this path by calling Frame and by
 * answering the form themselves. The remaining tests cover the step's name and once-only flag, the
 * decimal point and the culture name.
 */
#include "framework/startup/steps/system_boot.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/plugin_bridge.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "framework/ads/facade/ads.h"
#include "framework/ads/networks/ads_factory.h"
#include "framework/ads/networks/ads_network.h"
#include "framework/framework_test.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/startup/remote_config/remote_config.h"
#include "framework/startup/steps/consent_info_updator.h"
#include "services/consent/consent_form.h"

namespace orvix {
namespace {

// An ad network that notes, when the ad layer starts it, whether the remote configuration was there already.
class ProbeNetwork : public ads::AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<ProbeNetwork>& type) { type.Base<ads::AdsNetwork>(); }
  // Static because the ad layer creates the network itself, leaving the test no instance to ask.
  // The list outlives a test and must be cleared before use.
  static std::vector<bool>& Starts() {
    static std::vector<bool> starts;
    return starts;
  }

  std::string ToString() const override { return "probe"; }
  void Init() override { Starts().push_back(RemoteConfig::Provider() != nullptr); }
  std::shared_ptr<ads::AdsDisplayer> CreateAdsDisplayer(AdsType, const DisplayConfig&) override {
    throw std::runtime_error("the probe serves no format");
  }
};

class SystemBootTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    saved_ = std::locale();
    services::ConsentForm::Install();
  }
  // The global locale belongs to the whole process, so the one saved in SetUp is put back for the
  // tests that follow.
  void TearDown() override {
    std::locale::global(saved_);
    FrameworkTest::TearDown();
  }

  SystemBoot& AddStep() {
    SystemBoot& step = engine::World::Get().CreateObject("Boot").AddComponent<SystemBoot>();
    step.StepIn([this] { ++completed; }, [] {});
    return step;
  }

  int completed = 0;

 private:
  std::locale saved_;
};

// Writes a decimal comma, as some devices' cultures do.
class CommaNumbers : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
};

TEST_F(SystemBootTest, TheConsentIsAskedOnceAndTheStepCompletesWithoutWaitingForTheBackend) {
  AddStep();
  EXPECT_TRUE(engine::Localization::Get().IsLoaded());
  Frame(2);
  engine::SceneObject* form = engine::World::Get().FindObject("Consent Form");
  ASSERT_NE(form, nullptr) << "a first launch asks";
  EXPECT_EQ(completed, 0) << "the step waits for the answer";
  form->GetComponent<services::ConsentForm>()->NecessaryOnly();
  Frame(3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(FirebaseManager::Initialized()) << "the backend is started, not awaited";
  EXPECT_EQ(RemoteConfig::Provider(), nullptr);
  ASSERT_NE(ConsentInfoUpdator::PurposeConsentsResult(), nullptr);
  EXPECT_EQ(ConsentInfoUpdator::PurposeConsentsResult()->purposeConsentsText, services::ConsentForm::kNoneGranted);
  Frame(10);
  EXPECT_TRUE(FirebaseManager::Initialized());
  EXPECT_NE(RemoteConfig::Provider(), nullptr) << "the backend's readiness starts the remote configuration";
  EXPECT_EQ(completed, 1);
}

TEST_F(SystemBootTest, TheBackendsReadinessStartsTheAdLayerAfterTheRemoteConfiguration) {
  // Type name, creator and configuration are all in place before the step is added, since the ad
  // layer finds the network through them once the backend is ready.
  engine::types::Register<ProbeNetwork>("ProbeNetwork");
  ads::AdsFactory::SetNetworkCreator(AdsNetworkID::ADMOB, "ProbeNetwork");
  ProbeNetwork::Starts().clear();
  WriteContent("GameAssets/ThirdPartyConfig.json",
               R"({"adsConfig": {"networks": [{"id": "ADMOB", "enabled": true}]}})");
  AddStep();
  Frame(2);
  engine::World::Get().FindObject("Consent Form")->GetComponent<services::ConsentForm>()->AcceptAll();
  Frame(3);
  ASSERT_EQ(completed, 1);
  EXPECT_TRUE(ProbeNetwork::Starts().empty()) << "the ads wait for the backend";
  Frame(10);
  ASSERT_TRUE(FirebaseManager::Initialized());
  EXPECT_NE(ads::Ads::GetAdsNetwork(AdsNetworkID::ADMOB), nullptr);
  // Comparing with a single true checks two things: a second start would add an entry, and a start
  // ahead of the remote configuration would give false.
  EXPECT_EQ(ProbeNetwork::Starts(), std::vector<bool>{true}) << "started once, with the remote configuration there";
}

TEST_F(SystemBootTest, TheStepIsForTheFirstBootOnly) {
  SystemBoot& step = engine::World::Get().CreateObject("Boot").AddComponent<SystemBoot>();
  EXPECT_TRUE(step.CalledOnlyOnce());
  EXPECT_EQ(step.ToString(), "System Boot");
}

TEST_F(SystemBootTest, ADecimalCommaCultureReadsADecimalPointAfterwards) {
  // The new locale takes ownership of the facet, so the new needs no delete.
  std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  SystemBoot::FixDecimalPoint();
  // A stream takes the global locale when it is constructed, so it must come after the fix. With
  // the comma still in force, reading 1.5 would stop at the point and give 1.
  std::istringstream text("1.5");
  double value = 0;
  text >> value;
  EXPECT_EQ(value, 1.5);
}

TEST(CultureNameTest, ALocaleNameGivesLanguageAndTerritory) {
  // The encoding after the dot and the modifier after the at sign are dropped, and the underscore
  // becomes a hyphen; a name with none of these, such as C, passes unchanged.
  EXPECT_EQ(SystemBoot::CultureName("th_TH.UTF-8"), "th-TH");
  EXPECT_EQ(SystemBoot::CultureName("th_TH"), "th-TH");
  EXPECT_EQ(SystemBoot::CultureName("de_DE@euro"), "de-DE");
  EXPECT_EQ(SystemBoot::CultureName(std::locale::classic().name()), "C");
}

}  // namespace
}  // namespace orvix
