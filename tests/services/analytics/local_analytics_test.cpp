/*
 * Checks the analytics log, which keeps each event as one line of JSON in a file: the form of a
 * line, the bound on the file's size and what happens when a write fails. The tests log through a
 * LocalAnalytics and read the file back with Lines, while WarningsAbout counts the matching
 * warnings. A second object over the same path stands for a later run of the app.
 */
#include "services/analytics/local_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/safe_file.h"
#include "engine/core/time.h"
#include "engine/core/value.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace services {
namespace {

class LocalAnalyticsTest : public testing_support::SceneTest {
 protected:
  std::filesystem::path File() { return contentDir_ / "data" / LocalAnalytics::kFileName; }

  // Opens the file anew at each call, so it shows what is on disk at that moment; a missing file
  // gives no lines.
  std::vector<engine::Value> Lines() {
    std::ifstream in(File(), std::ios::binary);
    std::vector<engine::Value> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(engine::ParseJson(line));
    return lines;
  }

  // Counts log lines that contain the text, so rewording the warning breaks the tests that look
  // for it.
  int WarningsAbout(const std::string& text) {
    int count = 0;
    for (const std::string& line : testing_support::LoggedWarnings())
      count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsTypedParametersAndTime) {
  // Fixes the clock, so that the time written with the event can be compared.
  engine::time::SetNow(*engine::DateTime::Parse("2026-03-02T10:00:00"), 0);
  LocalAnalytics analytics(File());
  analytics.LogEvent("boot_completed");
  analytics.LogEvent("level_up", "value", 5);
  // A string, a whole number and a fraction, each of which has to come back as its own type.
  analytics.LogEvent("level_end",
                     {{"level_mode", std::string("Normal")}, {"level", std::int64_t{12}}, {"revenue", 0.25}});
  std::vector<engine::Value> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  std::vector<std::string> members;
  for (const auto& [key, value] : lines[0].AsObject()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"name", "parameters", "time"}));
  EXPECT_EQ(lines[0]["name"], engine::Value("boot_completed"));
  EXPECT_TRUE(lines[0]["parameters"].AsObject().empty());
  EXPECT_TRUE(lines[0]["time"].AsString().starts_with("2026-03-02T10:00:00"));
  EXPECT_EQ(lines[1]["parameters"]["value"], engine::Value(5));
  const engine::Value& parameters = lines[2]["parameters"];
  EXPECT_EQ(parameters["level_mode"], engine::Value("Normal"));
  EXPECT_EQ(parameters["level"], engine::Value(12));
  EXPECT_EQ(parameters["revenue"], engine::Value(0.25));
}

TEST_F(LocalAnalyticsTest, TheFileStaysWithinItsBoundByDroppingItsOlderLines) {
  // Two hundred events cannot fit into 600 bytes, so the file has to be cut during the loop; its
  // size is checked after each event, not just at the end.
  constexpr std::uintmax_t kBound = 600;
  LocalAnalytics analytics(File(), kBound);
  for (int i = 0; i < 200; ++i) {
    analytics.LogEvent("event_" + std::to_string(i), "value", i);
    ASSERT_LE(std::filesystem::file_size(File()), kBound) << i;
  }
  // Every kept line is whole, and they are the newest, in order.
  std::vector<engine::Value> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With 8 lines kept, the first must hold 200 - 8 + 0 = 192 and the last 199; a gap or an old
    // line would break the sequence.
    EXPECT_EQ(lines[i]["parameters"]["value"].AsInt(), static_cast<std::int64_t>(200 - lines.size() + i));
  }
  EXPECT_FALSE(std::filesystem::exists(engine::TemporaryPathFor(File())));

  // A file left larger than the bound by an earlier run is cut down too.
  LocalAnalytics smaller(File(), kBound / 4);
  // The bound is now 150 bytes, and the first event has to bring the file under it.
  smaller.LogEvent("again");
  EXPECT_LE(std::filesystem::file_size(File()), kBound / 4);
  EXPECT_EQ(Lines().back()["name"], engine::Value("again"));
}

TEST_F(LocalAnalyticsTest, AFailedWriteIsLoggedOnceAndNeverThrows) {
  // The data folder is a file here, so nothing can be written below it.
  std::filesystem::create_directories(contentDir_);
  // A plain file in the place of a folder makes the write fail for every user, which file
  // permissions would not do for root.
  std::ofstream(contentDir_ / "blocked") << "x";
  LocalAnalytics analytics(contentDir_ / "blocked" / LocalAnalytics::kFileName);
  EXPECT_NO_THROW(analytics.LogEvent("a"));
  EXPECT_NO_THROW(analytics.LogEvent("b", "value", 1));
  // Two events failed, but the object warns only the first time.
  EXPECT_EQ(WarningsAbout("Analytics events are not kept"), 1);

  // The event's name alone has 30 characters against a bound of 16, so the event is dropped and no
  // file is made. This is a new object, so it adds a warning of its own and the count becomes 2.
  LocalAnalytics tiny(File(), 16);
  tiny.LogEvent("an_event_longer_than_the_bound");
  EXPECT_EQ(WarningsAbout("Analytics events are not kept"), 2);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace services
