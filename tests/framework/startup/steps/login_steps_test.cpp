/*
 * Runs the login steps one at a time against in-memory accounts and documents, and checks when
 * each completes and what it leaves in UserData, the mixer and the analytics. A test first sets
 * the cloud switch, the profile and the accounts it needs, then calls Run, which creates the step
 * and steps it in; Frame moves the game on for work that takes time. Completions are counted in
 * completed, and events land in the recording sink that SetUp installs and Sent reads back by
 * name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/content_files.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"
#include "engine/surfaces/button_category.h"
#include "framework/data/save/local_data.h"
#include "framework/online/auth/authenticate.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "framework/startup/steps/authenticate_user.h"
#include "framework/startup/steps/sync_remote_data.h"
#include "framework/startup/steps/update_post_login.h"
#include "framework/startup/steps/update_user_login.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "services/backend/in_memory_accounts.h"

namespace player_test {
namespace {

using orvix::UserData;
using Names = std::vector<std::string>;

// The login steps over the small game of player_content.h, each run as the loader runs it, with the analytics of
// one recording sink.
class LoginStepsTest : public HubTest {
 protected:
  // The vendor types are registered and the configuration naming RecordingVendor is written before
  // Init, which builds the sink that Sent later looks up at index 0.
  void SetUp() override {
    HubTest::SetUp();
    orvix::tracking::RegisterTestVendors();
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "name": "main", "className": "RecordingVendor"}]}})");
    orvix::tracking::TrackingManager::Init();
  }

  // Each call makes a new Boot object with a fresh step, so a test can run the same step twice.
  // The counter is not reset between runs: a second completion brings it to 2. The other callback
  // does nothing, so a step that calls it shows only as a counter that did not rise.
  template <typename Step>
  Step& Run() {
    Step& step = engine::World::Get().CreateObject("Boot").AddComponent<Step>();
    step.StepIn([this] { ++completed; }, [] {});
    return step;
  }

  Names Sent() {
    Names names;
    auto* sink =
        dynamic_cast<orvix::tracking::RecordingVendor*>(orvix::tracking::TrackingManager::Ins()->Vendors().at(0).get());
    for (const auto& sent : sink->events) names.push_back(sent->Name());
    return names;
  }

  int completed = 0;
};

// The id's alphabets are the login body's own test; here, that the step makes it, at once, and once.
TEST_F(LoginStepsTest, SignInOffMakesAnOfflineIdAtOnceThatALaterLaunchKeeps) {
  UserData::SetUserId("");
  Run<orvix::AuthenticateUser>();
  EXPECT_EQ(completed, 1) << "in the same call";
  const std::pair<std::string, std::string> made{UserData::UserId(), UserData::ProfileId()};
  EXPECT_EQ(made.first.size(), 12u);
  EXPECT_EQ(made.second.size(), 6u);

  // The ids were copied into made before the restart and are saved here, so that the second run
  // has something stored to find.
  orvix::LocalData::Ins()->SaveAll(true);
  RestartPlayer();
  Run<orvix::AuthenticateUser>();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(std::make_pair(UserData::UserId(), UserData::ProfileId()), made);
}

// user is empty when nobody is signed in. sent lists only the events whose names start with auth_,
// while userId and linked are the profile expected after the step.
struct SignInCase {
  const char* title;
  std::optional<services::BackendUser> user;
  bool completes;
  Names sent;
  bool panel;
  const char* userId;
  bool linked;
};

class SignInTest : public LoginStepsTest, public testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, TheBackendAccountDecidesWhetherThePanelIsNeeded) {
  const SignInCase& signIn = GetParam();
  UseCloud(true);
  UserData::SetUserId("u1");
  // The profile starts as u1 and linked, so that both a change and a kept value show: anon7
  // replaces the id and clears the link, while mail9, once verified, replaces the id and keeps the
  // link.
  UserData::SetLinked(true);
  if (signIn.user) backend_.accounts->PutSignedIn(*signIn.user);
  orvix::FirebaseManager::Init();
  auto& step = Run<orvix::AuthenticateUser>();
  int panels = 0;
  // Adding the listener after the step has begun is early enough, because the panel is asked for
  // in a later frame and not inside StepIn.
  step.requireAuthEvent.Add([&panels] { ++panels; });
  Frame(60);
  EXPECT_EQ(completed, signIn.completes ? 1 : 0);
  EXPECT_EQ(panels, signIn.panel ? 1 : 0);
  Names auth;
  for (const std::string& name : Sent()) {
    if (name.starts_with("auth_")) auth.push_back(name);
  }
  EXPECT_EQ(auth, signIn.sent);
  EXPECT_EQ(UserData::UserId(), signIn.userId);
  EXPECT_EQ(UserData::Linked(), signIn.linked);
  EXPECT_EQ(backend_.accounts->CurrentUser().has_value(), signIn.completes) << "an unverified address is signed out";
}

services::BackendUser Account(std::string id, bool anonymous, std::vector<std::string> providers, bool verified) {
  services::BackendUser user;
  user.userId = std::move(id);
  user.displayName = "Kim";
  user.isAnonymous = anonymous;
  user.emailVerified = verified;
  for (std::string& provider : providers) user.providers.push_back({std::move(provider), "", ""});
  return user;
}

// The two mail9 cases differ only in the verified flag: true completes the step under mail9, false
// sends auth_failed, asks for the panel and leaves u1 in place. The titles become test names, so
// each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Accounts, SignInTest,
    testing::Values(
        SignInCase{
            "NewAnonymousAccount", Account("anon7", true, {}, false), true, {"auth_success"}, false, "anon7", false},
        SignInCase{
            "SameAccountKeepsTheProfile", Account("u1", true, {}, false), true, {"auth_success"}, false, "u1", true},
        SignInCase{
            "UnverifiedEmail", Account("mail9", false, {"password"}, false), false, {"auth_failed"}, true, "u1", true},
        SignInCase{
            "VerifiedEmail", Account("mail9", false, {"password"}, true), true, {"auth_success"}, false, "mail9", true},
        SignInCase{"NobodySignedIn", std::nullopt, false, {"auth_required"}, true, "u1", true}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(LoginStepsTest, TheSignInPanelsSuccessCompletesTheStepWithTheNewAccount) {
  UseCloud(true);
  UserData::SetUserId("u1");
  orvix::FirebaseManager::Init();
  auto& step = Run<orvix::AuthenticateUser>();
  // Plays the player's part: the request for the panel is answered at once with an anonymous
  // login.
  step.requireAuthEvent.Add([] { orvix::Authenticate::Login(orvix::AuthType::Anonymous); });
  Frame(60);
  EXPECT_EQ(completed, 1);
  ASSERT_TRUE(backend_.accounts->CurrentUser());
  EXPECT_EQ(UserData::UserId(), backend_.accounts->CurrentUser()->userId);
  EXPECT_FALSE(UserData::Linked());
  // This login comes after the step has completed; were the step still listening, completed would
  // reach 2.
  orvix::Authenticate::Login(orvix::AuthType::Anonymous);
  Frame(5);
  EXPECT_EQ(completed, 1) << "the step heard only the one success";
}

TEST_F(LoginStepsTest, WithCloudStorageOffTheSyncCompletesAtOnce) {
  Run<orvix::SyncRemoteData>();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(backend_.documents->Peek(kDocument));
}

TEST_F(LoginStepsTest, WithCloudStorageOnTheSyncCompletesOnceTheDocumentIsHad) {
  UseCloud(true);
  Run<orvix::SyncRemoteData>();
  Frame(6);
  EXPECT_EQ(completed, 0) << "a fifth of a second first";
  Frame(20);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(backend_.documents->Peek(kDocument));
}

TEST_F(LoginStepsTest, TheLoginStepCompletesAfterTheDailyLogin) {
  Run<orvix::UpdateUserLogin>();
  Frame(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(UserData::LoginDay(), 1);
}

TEST_F(LoginStepsTest, MusicOffIsSilencedAndClicksOutsideGeneralAreReported) {
  std::optional<std::filesystem::path> layout = engine::content::Find("sounds/library/mixer.json");
  ASSERT_TRUE(layout);
  engine::LoadMixerLayout(*layout, engine::Audio().GetMixer());
  // Set before the step runs, because the step carries the switch over to the mixer laid out
  // above.
  UserData::SetMusicOn(false);
  Run<orvix::UpdatePostLogin>();
  EXPECT_EQ(completed, 1) << "in the frame it runs";
  Frame();
  EXPECT_FLOAT_EQ(orvix::MixerFader::GetVolume(orvix::MixerFader::MusicParam()), orvix::MixerFader::kMuted);
  EXPECT_FLOAT_EQ(orvix::MixerFader::GetVolume(orvix::MixerFader::SfxParam()), orvix::MixerFader::kFull);

  Run<orvix::UpdatePostLogin>();  // a second run adds no second listener
  auto click = [](const std::string& name, const std::string& category) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    object.AddComponent<engine::ButtonCategory>().category = category;
    object.GetComponent<engine::ButtonCategory>()->Click();
  };
  // The expected list has exactly one entry, so it fails both when the General click gets through
  // and when a second listener reports the Shop click twice.
  click("Ok", "General");
  click("Buy", "Shop");
  Names clicks;
  auto* sink =
      dynamic_cast<orvix::tracking::RecordingVendor*>(orvix::tracking::TrackingManager::Ins()->Vendors().at(0).get());
  for (const auto& sent : sink->events) {
    if (sent->Name() != "btn_click") continue;
    // ToJson keeps the quotes around a text, which gives "Shop" "Buy" with the category first.
    clicks.push_back(engine::ToJson(*sent->contents.Find("category")) + " " +
                     engine::ToJson(*sent->contents.Find("name")));
  }
  EXPECT_EQ(clicks, Names{R"("Shop" "Buy")"});
}

}  // namespace
}  // namespace player_test
