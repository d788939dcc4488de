/*
 * Covers how groups get their quests: which definitions a new set is drawn from, and when timed
 * groups are made or renewed. The draw cases call UpdateNewGroup directly, while the timing tests
 * go through the new-day and same-day login calls and move the clock between them. Whether a group
 * was renewed is read from the identity of its quests and from event counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/data/actions/action_definition.h"
#include "framework/player/quests/quest_fixture.h"

namespace quest_test {
namespace {

using orvix::ActionDefinition;
using orvix::UserQuest;

constexpr int kLogin = ActionDefinition::kLoginDay;

class QuestRefreshTest : public QuestTest {
 protected:
  // The login-day action is handed over as a callback instead of being raised first, so that the
  // part can make the day's new quests before the action is counted. Raised earlier, it would
  // advance the quests about to be replaced.
  void NewDayLogin() {
    Part()->UpdateNewDayLogin([] { orvix::CoreHandler::DoAction(ActionDefinition::LoginDayAction(), 1); });
  }
  static void MoveClock(double seconds) { engine::time::SetNow(engine::time::Now().AddSeconds(seconds), 0); }
};

struct DrawCase {
  const char* name;
  const char* group;
  // Slot, showAlways and activeOnLoad of quests 1 to 4 of the group.
  std::vector<const char*> quests;
  // Removed earlier from the group.
  std::vector<int> removed;
  // For each position of the drawn set, the ids that may stand there; the outer size is also the
  // expected number of quests.
  std::vector<std::vector<int>> allowed;
};

TEST_F(QuestRefreshTest, ANewSetIsDrawnByTheGroupsKindAndLimit) {
  // The kinds treat exclusions differently. In the slot case quest 104 is drawn for slot 3
  // although it was removed and is not active on load. In the last case, without slots or a limit,
  // 102 and 104 are left out for just those two reasons. With a limit of 3, the always-shown 101
  // and 103 come first and one random place is left for 102 or 104; with a limit of 1, both
  // always-shown quests still appear.
  const std::vector<DrawCase> cases = {
      {"slots draw one quest per slot in slot order",
       R"("type": "Slot", "refreshConfig": {"type": "OnCompleted"})",
       {R"("slot": 1)", R"("slot": 1)", R"("slot": 2)", R"("slot": 3, "activeOnLoad": false)"},
       {104},
       {{101, 102}, {103}, {104}}},
      {"a limit takes the always-shown quests and random others",
       R"("refreshConfig": {"type": "OnCompleted", "maxQuest": 3})",
       {R"("showAlways": true)", "", R"("showAlways": true)", ""},
       {},
       {{101}, {103}, {102, 104}}},
      {"always-shown quests go beyond a smaller limit",
       R"("refreshConfig": {"type": "OnCompleted", "maxQuest": 1})",
       {R"("showAlways": true)", "", R"("showAlways": true)", ""},
       {},
       {{101}, {103}}},
      {"a group without a limit skips what may not be made",
       R"("refreshConfig": {"type": "OnCompleted"})",
       {"", R"("activeOnLoad": false)", "", ""},
       {104},
       {{101}, {103}}},
  };
  for (const DrawCase& test : cases) {
    SCOPED_TRACE(test.name);
    std::string quests;
    for (int i = 0; i < 4; ++i) quests += (i ? "," : "") + QuestJson(101 + i, 1, test.quests[i]);
    WriteQuests(GroupJson(1, test.group), quests);
    // Rebuilds the part from the asset just written; the group fetched next belongs to this new
    // part.
    RestartPlayer();
    std::shared_ptr<orvix::QuestGroup> group = Part()->FindGroup(1);
    group->removedQuests = test.removed;
    // Several rounds, since one random draw could be right by luck. The removed ids are set once
    // before them, so a redraw must not forget them.
    for (int round = 0; round < 8; ++round) {
      Part()->UpdateNewGroup(group);
      std::vector<int> drawn = QuestIdsOf(1);
      // Also guards the loop below, which indexes `allowed` by the drawn position.
      ASSERT_EQ(drawn.size(), test.allowed.size());
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(std::ranges::find(test.allowed[i], drawn[i]) != test.allowed[i].end()) << drawn[i];
      }
    }
  }
}

TEST_F(QuestRefreshTest, TimedGroupsRenewOnlyAtTheFirstLoginOfADayOnceTheirDeadlinePassed) {
  WriteQuests(
      GroupJson(1, R"("refreshConfig": {"type": "OnTime", "period": {"type": "Day", "duration": 1}})") + "," +
          GroupJson(2, R"("refreshConfig": {"type": "OnTime", "period": {"type": "Second", "duration": 3600}})") + "," +
          GroupJson(3, R"("activeOnLoad": false, "refreshConfig": {"type": "OnTime"})"),
      QuestJson(11, 1, Requires(kLogin, 1)) + "," + QuestJson(21, 2, Requires(kLogin, 5)) + "," +
          QuestJson(31, 3, Requires(kLogin, 1)));
  EXPECT_EQ(Part()->FindGroup(1), nullptr) << "timed groups are made by the login, not the load";
  int refreshed = 0;
  Part()->onGroupRefreshed.Add([&refreshed](std::shared_ptr<orvix::QuestGroup>) { ++refreshed; });

  NewDayLogin();
  // These pointers keep the old quests alive, so a later comparison by address can't be fooled by
  // a new quest at a reused address.
  std::shared_ptr<orvix::Quest> daily = QuestOf(11);
  std::shared_ptr<orvix::Quest> hourly = QuestOf(21);
  ASSERT_TRUE(daily && hourly);
  EXPECT_EQ(Part()->FindGroup(3), nullptr) << "a group that is not active on load waits for activation";
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(daily->progress.value, 1) << "the day's new quests count the login day";
  EXPECT_EQ(hourly->progress.value, 1);
  EXPECT_EQ(Part()->FindGroup(1)->refreshTime.LocalTime(), engine::DateTime::FromCivil(2026, 3, 3));
  EXPECT_NEAR(Part()->FindGroup(2)->LastSeconds(), 3600, 1);

  // Two hours take the 3600-second group about an hour past its deadline, while the daily group's
  // is still ahead.
  MoveClock(2 * 3600);
  Part()->UpdateLogin();
  EXPECT_EQ(QuestOf(21), hourly) << "a same-day login renews nothing, even past the deadline";
  EXPECT_LT(Part()->FindGroup(2)->LastSeconds(), 0);
  EXPECT_EQ(hourly->progress.value, 1) << "nor does it count another login day";

  // Now both deadlines have passed, so both groups renew and the count goes from 2 to 4.
  MoveClock(24 * 3600);
  NewDayLogin();
  EXPECT_NE(QuestOf(11), daily);
  EXPECT_NE(QuestOf(21), hourly);
  EXPECT_EQ(QuestOf(11)->progress.value, 1);
  EXPECT_EQ(refreshed, 4);
}

TEST_F(QuestRefreshTest, ASameDayLoginMakesMissingTimedGroupsAndCountsTheirLoginDay) {
  WriteQuests(GroupJson(1, R"("refreshConfig": {"type": "OnTime"})"), QuestJson(11, 1, Requires(kLogin, 2)));
  int actived = 0;
  Part()->onGroupActived.Add([&actived](std::shared_ptr<orvix::QuestGroup>) { ++actived; });
  Part()->UpdateLogin();
  ASSERT_NE(QuestOf(11), nullptr);
  EXPECT_EQ(actived, 1);
  EXPECT_EQ(QuestOf(11)->progress.value, 1);
  // The group now exists and the day is counted, so a repeated login must neither make it again
  // nor bring the progress to 2.
  Part()->UpdateLogin();
  EXPECT_EQ(QuestOf(11)->progress.value, 1);
  EXPECT_EQ(actived, 1);
}

}  // namespace
}  // namespace quest_test
