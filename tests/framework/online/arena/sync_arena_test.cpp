/*
 * Checks how a backend reply to "arena-get" becomes a season number and an end time, when it
 * counts as no answer, and when it fails the task. Each test registers a canned reply with the
 * in-memory functions, asks, and steps frames until the task is done. The clock starts from a
 * fixed moment, so the end time can be compared exactly with the time at which the stepping
 * stopped.
 */
#include "framework/online/arena/sync_arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "logged_errors.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_functions.h"

namespace orvix {
namespace {

using engine::DateTime;
using engine::Value;

class SyncArenaTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    functions_ = services::InstallInMemoryBackend().functions;
    engine::time::SetNow(now_, 0);
  }

  // Registering again under the same name replaces the earlier reply, which the loops below rely
  // on. The handler holds its own copy of the data.
  void Reply(Value data) {
    functions_->Register("arena-get", [data](const Value&) { return data; });
  }
  // Gives up after ten frames. The failed expectation does not stop the test, so the task comes
  // back even when it is not done.
  engine::Task<std::optional<ArenaInfo>> Ask() {
    engine::Task<std::optional<ArenaInfo>> answer = SyncArena::GetArena();
    // Frame by frame, so that the clock stops where the reply was handled.
    for (int frame = 0; frame < 10 && !answer.IsDone(); ++frame) Frame();
    EXPECT_TRUE(answer.IsDone());
    return answer;
  }

  std::shared_ptr<services::InMemoryFunctions> functions_;
  const DateTime now_ = DateTime::FromCivil(2026, 3, 2, 10, 0);
};

TEST_F(SyncArenaTest, TheSeasonAndItsEndComeFromTheReply) {
  struct Case {
    const char* reply;
    int season;
    double seconds;
  };
  // Numbers may come as strings, a whole number may be written 3.0, and a member the reader does
  // not know, such as league, does no harm.
  for (const Case& c :
       {Case{R"({"season": 12, "seconds": 3600})", 12, 3600}, Case{R"({"season": "12", "seconds": "90.5"})", 12, 90.5},
        Case{R"({"season": 3.0, "seconds": 0, "league": 2})", 3, 0}}) {
    SCOPED_TRACE(c.reply);
    // The reply is a string that holds JSON text. An object that is already parsed is refused, as
    // the last case of the failure test shows.
    Reply(Value(c.reply));
    std::optional<ArenaInfo> info = Ask().GetResult();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->season, c.season);
    // Counted from when the reply is handled, which is some frames after the ask.
    EXPECT_EQ(info->nextSeasonTime, engine::time::Now().AddSeconds(c.seconds));
    // Taking the seconds off again must land after 10:00, which proves that the count did not
    // start at the ask.
    EXPECT_GT(info->nextSeasonTime.AddSeconds(-c.seconds), now_);
  }
  // Three asks make three calls, so no answer is reused.
  ASSERT_EQ(functions_->calls.size(), 3u);
  EXPECT_EQ(functions_->calls[0].first, "arena-get");
  EXPECT_TRUE(functions_->calls[0].second.IsNull()) << "the request carries no data";
}

TEST_F(SyncArenaTest, AReplyWithoutBothMembersIsNoAnswer) {
  // An absent member gives an empty result and not a failed task, so callers can tell the two
  // apart.
  for (const char* reply : {R"({"season": 12})", R"({"seconds": 3600})", "{}"}) {
    Reply(Value(reply));
    EXPECT_EQ(Ask().GetResult(), std::nullopt) << reply;
  }
}

TEST_F(SyncArenaTest, AFailedCallOrAnUnreadableReplyFailsTheTask) {
  // In order: a word, a fraction, a boolean, an infinite time, a time too large, an array, text
  // that is not JSON, and an object instead of a string.
  for (const Value& reply : {Value(R"({"season": "twelve", "seconds": 1})"), Value(R"({"season": 12.5, "seconds": 1})"),
                             Value(R"({"season": 12, "seconds": true})"), Value(R"({"season": 12, "seconds": "inf"})"),
                             Value(R"({"season": 12, "seconds": 1e300})"), Value("[12, 3600]"), Value("season 12"),
                             engine::ParseJson(R"({"season": 12, "seconds": 1})")}) {
    SCOPED_TRACE(engine::ToJson(reply));
    Reply(reply);
    engine::Task<std::optional<ArenaInfo>> answer = Ask();
    EXPECT_TRUE(answer.Failed());
    EXPECT_ANY_THROW(answer.GetResult());
  }
  functions_->unreachable = true;
  EXPECT_THROW(Ask().GetResult(), services::CallableError);
}

TEST_F(SyncArenaTest, TheAskIsLoggedOnlyWithVerboseLogging) {
  Reply(Value(R"({"season": 1, "seconds": 1})"));
  auto count = [] {
    int lines = 0;
    for (const std::string& line : testing_support::LoggedInfos()) lines += line == "SyncArena - GetArena";
    return lines;
  };
  Ask();
  EXPECT_EQ(count(), 1) << "no profile selected: verbose";
  auto quiet = std::make_shared<ProfileConfig>("Quiet");
  quiet->verboseLog = false;
  GlobalConfig::Ins()->SetSelectedProfile(quiet);
  Ask();
  // The count covers the whole test, so staying at 1 means that the second ask logged nothing.
  EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace orvix
