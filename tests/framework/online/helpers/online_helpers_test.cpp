#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/task.h"
#include "engine/device/plugin_bridge.h"
#include "framework/framework_test.h"
#include "framework/online/helpers/application_helper.h"
#include "framework/online/helpers/bundle_version.h"
#include "framework/online/helpers/cloud_function_helper.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "logged_errors.h"
#include "loopback_server.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_functions.h"

namespace orvix {
namespace {

class OnlineHelpersTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    functions_ = services::InstallInMemoryBackend().functions;
  }
  void TearDown() override {
    // Native classes outlive a single test, so they are dropped here to keep the next one from
    // finding this one's registration.
    engine::ForgetNativeClasses();
    FrameworkTest::TearDown();
  }

  template <typename T>
  T Await(engine::Task<T> task) {
    // The HTTP test waits on real network work, so counting frames alone is not enough. The sleep
    // gives it time, with a limit of 2000 rounds so that a stuck task fails the test instead of
    // hanging it.
    for (int i = 0; i < 2000 && !task.IsDone(); ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsDone());
    return task.GetResult();
  }

  // Both Apple functions answer this data.
  void Answer(engine::Value data) {
    for (const char* name : {CloudFunctionHelper::kGetRefreshToken, CloudFunctionHelper::kRevokeToken}) {
      // The reply is captured by value because the handler is called after Answer has returned.
      functions_->Register(name, [data](const engine::Value&) { return data; });
    }
  }

  std::shared_ptr<services::InMemoryFunctions> functions_;
};

TEST_F(OnlineHelpersTest, TheVersionCodeComesFromTheAppPlugin) {
  engine::RegisterNativeClass(BundleVersion::kPluginClass)
      .Method(BundleVersion::kGetVersionCode, [](const engine::NativeArguments&) { return engine::Value(10203); });
  EXPECT_EQ(BundleVersion::Code(), 10203);
  engine::ForgetNativeClasses();
  testing_support::ExpectLoggedError(BundleVersion::kPluginClass);
  EXPECT_THROW(BundleVersion::GetVersionCode(), std::runtime_error) << "a missing plug-in reaches the caller";
}

TEST_F(OnlineHelpersTest, TheAppleFunctionsSucceedOnlyOnResultZero) {
  struct Case {
    const char* reply;
    const char* token;
    bool revoked;
  };
  // A missing result counts as failure, not as zero. With result 0 and no refresh_token the token
  // is empty, yet revoking succeeds because it needs only the result.
  for (const Case& c :
       {Case{R"({"result":0,"refresh_token":"r1"})", "r1", true},
        Case{R"({"result":1,"refresh_token":"r1"})", "", false}, Case{R"({"result":0})", "", true},
        Case{R"({"refresh_token":"r1"})", "", false}, Case{"not json", "", false}, Case{"[0]", "", false}}) {
    // The reply is a text that contains JSON, not a structured value, so the helper has to parse
    // it.
    Answer(engine::Value(c.reply));
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), c.token) << c.reply;
    bool json = c.reply[0] == '{';
    // Announced only after GetRefreshToken has finished: on an unreadable reply that call returns
    // an empty token without logging, while RevokeToken logs an error.
    if (!json) testing_support::ExpectLoggedError("");
    EXPECT_EQ(Await(CloudFunctionHelper::RevokeToken("code")), c.revoked) << c.reply;
  }
  ASSERT_FALSE(functions_->calls.empty());
  EXPECT_EQ(engine::ToJson(functions_->calls.back().second), R"({"code":"code"})");

  functions_->unreachable = true;
  EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
  testing_support::ExpectLoggedError("");
  EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

TEST_F(OnlineHelpersTest, TheCountryComesFromTheGameService) {
  httplib::Server server;
  server.Get("/get/geo", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"range":[16777216,16777471],"country":"AU"})", "application/json");
  });
  // Declared after the server, so it is destroyed before it.
  testing_support::LoopbackServer loopback(server);
  auto profile = std::make_shared<ProfileConfig>("Test");
  // The server answers only /get/geo, so the helper must add that path to the profile's address.
  profile->leaderboardUrl = loopback.Url("");
  GlobalConfig::Ins()->SetSelectedProfile(profile);
  std::optional<GeoCountry> country = Await(ApplicationHelper::GetGeoCountry());
  ASSERT_TRUE(country);
  EXPECT_EQ(country->country, "AU");
  EXPECT_EQ(country->range, (std::vector<int>{16777216, 16777471}));

  // The selected profile is this same shared object, so changing it here redirects the next
  // request to a port where nothing listens.
  profile->leaderboardUrl = "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  testing_support::ExpectLoggedError("HTTP ERROR");
  EXPECT_FALSE(Await(ApplicationHelper::GetGeoCountry()));
}

}  // namespace
}  // namespace orvix
