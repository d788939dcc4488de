/*
 * Tests read typed values through RemoteConfig while a controllable service supplies the raw texts
 * and the end of the fetch. A read converts the service's text to the asked type and otherwise
 * answers the caller's default. Init() sets up the provider that reads use, so reads made before
 * it get defaults. The final test leaves the fake service out and follows a fetch from a content
 * file into the next run.
 */
#include "framework/startup/remote_config/remote_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "framework/framework_test.h"
#include "framework/startup/remote_config/backend_config_provider.h"
#include "framework/startup/remote_config/default_config_provider.h"
#include "logged_errors.h"

namespace orvix {
namespace {

// A remote configuration service whose values and fetch a test controls.
class FakeService : public services::RemoteConfigService {
 public:
  // The task stays open until the test sets a result or an error on fetch, so the test decides
  // when the fetch ends.
  engine::Task<bool> FetchAndActivate() override {
    ++fetches;
    return fetch.GetTask();
  }
  std::optional<services::RemoteConfigValue> GetValue(std::string_view key) const override {
    auto found = values.find(std::string(key));
    if (found == values.end()) return std::nullopt;
    return services::RemoteConfigValue(found->second);
  }
  // Merges key by key, so defaults pushed by earlier reads stay visible to the checks.
  void SetDefaults(Defaults given) override {
    for (auto& [key, value] : given) defaults[key] = value;
  }

  std::map<std::string, std::string> values;
  std::map<std::string, engine::Value> defaults;
  engine::TaskSource<bool> fetch;
  int fetches = 0;
};

// The initial values serve as the caller's defaults. The remote text for "tuning" holds only
// speed, so lives has to keep its 5.
struct RemoteTuning {
  static void Reflect(engine::TypeInfo<RemoteTuning>& type) {
    type.Field("lives", &RemoteTuning::lives).Field("speed", &RemoteTuning::speed);
  }
  int lives = 5;
  double speed = 1.5;
};

class RemoteConfigTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<RemoteTuning>("RemoteTuning");
    auto fake = std::make_unique<FakeService>();
    // The raw pointer is taken before ownership moves to the backend; it is valid only while that
    // backend stays installed.
    service = fake.get();
    services::SetRemoteConfigBackend(std::move(fake));
    // "big" is 2^32 + 5, too large for 32 bits. "text" can be read as neither a number nor a
    // record.
    service->values = {{"big", "4294967301"}, {"ratio", "0.25"}, {"flag", "true"},
                       {"text", "abc"},       {"empty", ""},     {"tuning", R"({"speed": 3})"}};
  }

  FakeService* service = nullptr;
};

TEST_F(RemoteConfigTest, ReadsBeforeInitAndOfUnknownKeysAnswerTheCallersDefault) {
  EXPECT_EQ(RemoteConfig::GetInt("big", 7), 7);
  EXPECT_EQ(RemoteConfig::GetString("text", "none"), "none");
  EXPECT_EQ(RemoteConfig::Get("tuning", RemoteTuning{}).speed, 1.5);
  RemoteConfig::Init();
  EXPECT_EQ(RemoteConfig::GetInt("missing", 7), 7);
  EXPECT_EQ(RemoteConfig::GetBool("missing", true), true);
  // A key the service does not know gives the default back without registering it; a value that
  // fails to convert does register it, as the next test shows.
  EXPECT_TRUE(service->defaults.empty());
}

TEST_F(RemoteConfigTest, TypedReadsConvertAndFallBackOnBadValues) {
  RemoteConfig::Init();
  // The value is read as 64 bits and cut to the low 32: 4294967301 - 4294967296 = 5. It does not
  // count as a bad value, so the default 7 is not used.
  EXPECT_EQ(RemoteConfig::GetInt("big", 7), 5);
  EXPECT_EQ(RemoteConfig::GetLong("big", 7), 4294967301);
  EXPECT_EQ(RemoteConfig::GetDouble("ratio", 1), 0.25);
  EXPECT_EQ(RemoteConfig::GetBool("flag", false), true);
  // An empty text is a valid false, not a failed conversion, so the default true loses.
  EXPECT_EQ(RemoteConfig::GetBool("empty", true), false);
  EXPECT_EQ(RemoteConfig::GetString("text", "none"), "abc");

  // "abc" is no integer: the read answers 7 and also hands 7 to the service as the default for
  // that key. The double and bool reads below do the same.
  EXPECT_EQ(RemoteConfig::GetInt("text", 7), 7);
  EXPECT_EQ(service->defaults.at("text"), engine::Value(7));
  EXPECT_EQ(RemoteConfig::GetDouble("flag", 2.5), 2.5);
  EXPECT_EQ(service->defaults.at("flag"), engine::Value(2.5));
  EXPECT_EQ(RemoteConfig::GetBool("ratio", true), true);
  EXPECT_EQ(service->defaults.at("ratio"), engine::Value(true));
}

TEST_F(RemoteConfigTest, RecordsTakeTheRemoteFieldsInPlace) {
  RemoteConfig::Init();
  auto tuning = std::make_shared<RemoteTuning>();
  // The shared pointer overload writes into the object it is given and returns that same pointer.
  // Holders of the record see speed become 3.
  std::shared_ptr<RemoteTuning> read = RemoteConfig::Get("tuning", tuning);
  EXPECT_EQ(read, tuning);
  EXPECT_EQ(tuning->speed, 3);
  EXPECT_EQ(tuning->lives, 5);

  EXPECT_EQ(RemoteConfig::GetObject("tuning", RemoteTuning{}).speed, 3);
  EXPECT_EQ(RemoteConfig::Get("text", RemoteTuning{}).speed, 1.5);
  EXPECT_EQ(RemoteConfig::Get("missing", RemoteTuning{}).speed, 1.5);
  // There is no object to fill, so a null default is refused by an exception even though the key
  // has a value.
  EXPECT_THAT([] { RemoteConfig::Get("tuning", std::shared_ptr<RemoteTuning>()); },
              testing::ThrowsMessage<std::invalid_argument>("defaultValue must not null!"));
}

TEST_F(RemoteConfigTest, TheFetchWaitsForTheBackendAndReportsItsEnd) {
  std::function<void()> onReady;
  std::vector<bool> reports;
  // The first hook receives the function that starts the fetch, and the test keeps it to play the
  // moment the backend becomes ready. The second hears how the fetch ended.
  BackendConfigProvider::SetBackendHooks({[&](std::function<void()> run) { onReady = std::move(run); },
                                          [&](bool fetched) { reports.push_back(fetched); }});
  RemoteConfig::Init();
  EXPECT_EQ(service->fetches, 0);
  onReady();
  EXPECT_EQ(service->fetches, 1);
  EXPECT_TRUE(reports.empty());
  // The report arrives inside this call, with no frame needed in between.
  service->fetch.SetResult(true);
  EXPECT_EQ(reports, std::vector<bool>{true});

  // A failed fetch tells nobody; the reads go on from what was there.
  service->fetch = {};
  // The source was replaced first because the old one had already finished; onReady() then takes
  // its task from the new one.
  RemoteConfig::Init();
  onReady();
  service->fetch.SetError(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(RemoteConfig::GetDouble("ratio", 1), 0.25);
}

TEST_F(RemoteConfigTest, TheDefaultProviderAnswersOnlyDefaults) {
  RemoteConfig::SetProvider(std::make_unique<DefaultConfigProvider>());
  EXPECT_EQ(RemoteConfig::GetInt("big", 7), 7);
  EXPECT_EQ(RemoteConfig::GetLong("big", 7), 7);
  EXPECT_EQ(RemoteConfig::GetDouble("ratio", 1), 1);
  EXPECT_EQ(RemoteConfig::GetBool("flag", false), false);
  EXPECT_EQ(RemoteConfig::GetString("text", "none"), "none");
  EXPECT_EQ(RemoteConfig::Get("tuning", RemoteTuning{}).speed, 1.5);
  // This provider hands a null default straight back, where the backend provider throws.
  EXPECT_EQ(RemoteConfig::Get("tuning", std::shared_ptr<RemoteTuning>()), nullptr);
  EXPECT_TRUE(service->defaults.empty());
}

}  // namespace
}  // namespace orvix

namespace orvix {
namespace {

using RemoteConfigStandIn = testing_support::FrameworkTest;

TEST_F(RemoteConfigStandIn, InitFetchesTheContentValuesAndTheNextRunStartsWithThem) {
  WriteContent("settings/remote_config.json", R"({"level_complete_tutorial": 3, "bonus_time": 12.5})");
  std::vector<bool> reports;
  BackendConfigProvider::SetBackendHooks({nullptr, [&](bool fetched) { reports.push_back(fetched); }});
  RemoteConfig::Init();
  // The fetch has not finished yet, so the default 5 is still the answer. After the frames the
  // content's 3 takes over.
  EXPECT_EQ(RemoteConfig::GetInt("level_complete_tutorial", 5), 5);
  Frame(3);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(RemoteConfig::GetInt("level_complete_tutorial", 5), 3);

  // A fresh process reads what the last one activated, before any fetch.
  engine::frame::ResetProcessState();
  // With the content emptied, 12.5 can only come from what the earlier run stored.
  WriteContent("settings/remote_config.json", "{}");
  RemoteConfig::Init();
  EXPECT_EQ(RemoteConfig::GetDouble("bonus_time", 1), 12.5);
}

}  // namespace
}  // namespace orvix
