/*
 * Follows quests from action or stat to progress, claim, points and group completion, through the
 * public calls of the quest part. UserQuest::DoAction feeds the quests directly, so the noted game
 * actions are just those raised by claims. Claims may remove a quest, open follow-up quests or
 * groups, renew a group or empty it, and the tests check the order of those events as well as the
 * result. Save and a restart show what survives in the stored player.
 */
#include "framework/player/quests/user_quest.h"

#include <gtest/gtest.h>

#include "framework/data/actions/action_definition.h"
#include "framework/player/quests/quest_fixture.h"
#include "logged_errors.h"

namespace quest_test {
namespace {

using orvix::ActionData;
using orvix::ActionDefinition;
using orvix::UserQuest;

constexpr int kUse = ActionDefinition::kUseCurrency;
constexpr int kLogin = ActionDefinition::kLoginDay;
constexpr int kStat = 77;

class UserQuestTest : public QuestTest {};

TEST_F(UserQuestTest, ActionsAdvanceTheOpenQuestsWhoseArgumentsFitAndTellTheirGroups) {
  WriteQuests(GroupJson(1) + "," + GroupJson(2),
              QuestJson(11, 1, Requires(kUse, 5, 7)) + "," + QuestJson(12, 1, Requires(kUse, 5)) + "," +
                  QuestJson(21, 2, Requires(kUse, 1, 8)) + "," +
                  QuestJson(22, 2,
                            R"("useMultiActions": true, "requires": {"count": 2, "actions": [
                               {"id": 2004625552, "actionParams": [{"type": "Currency", "content": 9}, {}, {}]},
                               {"id": 1980997796, "actionParams": [{"type": "Currency", "content": 8}, {}, {}]}]})"));
  ScopeLog log;
  Part()->Subscribe(log, {"1", "2", ""});
  // Cleared after subscribing, so that the log holds just what the actions below cause.
  log.heard.clear();
  int updates = 0;
  Part()->onQuestUpdated.Add([&updates](orvix::QuestList) { ++updates; });

  // Quest 11 wants currency 7 and quest 12 takes any, so both go to 3. They share group 1, and its
  // scope is heard once, not once per quest.
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(7), 3);
  EXPECT_EQ(QuestOf(11)->progress.value, 3);
  EXPECT_EQ(QuestOf(12)->progress.value, 3) << "a pattern of -1 takes any currency";
  EXPECT_EQ(QuestOf(21)->progress.value, 0);
  EXPECT_EQ(QuestOf(22)->progress.value, 0) << "no listed entry takes currency 7";
  EXPECT_EQ(log.heard, std::vector<std::string>{"1"});

  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(9), 4);
  EXPECT_EQ(QuestOf(22)->progress.value, 4)
      << "a listed action counts when its arguments fit any entry, even another action's";
  EXPECT_EQ(QuestOf(11)->progress.value, 3);
  EXPECT_EQ(QuestOf(12)->progress.value, 7) << "progress goes on past the target";
  // The progress before the latest change: 3, then 3 + 4 = 7 against a target of 5.
  EXPECT_EQ(QuestOf(12)->progress.lastValue, 3);
  EXPECT_TRUE(QuestOf(12)->CanClaim());

  log.heard.clear();
  UserQuest::DoAction(ActionDefinition::OpenChestAction(1), 1);
  EXPECT_EQ(log.heard, std::vector<std::string>{""}) << "an action nobody counts tells only the unnamed scope";
  // One update per action that advanced something, however many quests it reached; the chest
  // action adds none.
  EXPECT_EQ(updates, 2);
  // The log is a local object and must leave the part before it goes out of scope.
  Part()->Unsubscribe(log);
}

TEST_F(UserQuestTest, AClaimPaysOnceRaisesTheGroupsActionAndAClaimedQuestCountsNoMore) {
  WriteQuests(
      GroupJson(1, R"("pointEnabled": true, "pointRewards": [{"point": 10}, {"point": 30}])") + "," + GroupJson(2),
      QuestJson(11, 1, Requires(kLogin, 1) + R"(, "point": 10)") + "," +
          QuestJson(12, 1, Requires(kLogin, 2) + R"(, "point": 25)") + "," +
          QuestJson(21, 2, Requires(ActionDefinition::kCompleteQuestInGroup, 2, 1)));
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  EXPECT_TRUE(Part()->HaveReward(1));
  EXPECT_FALSE(Part()->HavePointReward(1));

  // Quest 12 stands at 1 of 2, so the claim must change nothing.
  UserQuest::DoClaim(QuestOf(12), 1);
  EXPECT_TRUE(grants.empty()) << "not completed yet";
  // Quest 11 pays 11 coins times 2. The second call finds it claimed and adds neither a grant nor
  // an action.
  UserQuest::DoClaim(QuestOf(11), 2);
  UserQuest::DoClaim(QuestOf(11), 2);
  EXPECT_EQ(grants, std::vector<int>{22});
  EXPECT_TRUE(QuestOf(11)->claimed);
  EXPECT_EQ(actions, std::vector<ActionData>{ActionDefinition::CompleteQuestAction(1)});
  // Quest 21 counts completed quests of group 1: its pattern of 1 is matched against the group id
  // that the claim's action carries.
  EXPECT_EQ(QuestOf(21)->progress.value, 1) << "the claim's own action reached the quests";
  EXPECT_EQ(Part()->FindGroup(1)->point, 10);
  EXPECT_TRUE(Part()->HavePointReward(1));
  EXPECT_FALSE(Part()->HaveReward(1));

  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  EXPECT_EQ(QuestOf(11)->progress.value, 1) << "a claimed quest is not advanced";

  // Only the coins follow the multiplier. The claim still marks the quest, raises the action and
  // adds its full 25 points to the 10 from before, just as quest 11's doubled claim added 10 and
  // not 20.
  UserQuest::DoClaim(QuestOf(12), 0);
  EXPECT_TRUE(QuestOf(12)->claimed);
  EXPECT_EQ(grants.size(), 1u) << "a multiplier of 0 grants nothing";
  EXPECT_EQ(Part()->FindGroup(1)->point, 35);
  EXPECT_EQ(actions.size(), 2u);

  // A point step is named by its own point value, not by its index; 35 points reach both 10 and
  // 30.
  Part()->FindGroup(1)->DoClaim(10);
  EXPECT_FALSE(Part()->FindGroup(1)->CanClaim(10));
  EXPECT_TRUE(Part()->HavePointReward(1)) << "the 30 step is reached and unpaid";
  Part()->FindGroup(1)->DoClaim(30);
  EXPECT_FALSE(Part()->HavePointReward(1));
  EXPECT_EQ(Part()->FindGroup(1)->ClaimedKeys(), (std::vector<int>{10, 30}));

  // The two queries differ for an unknown group: this one answers false, the next one throws.
  EXPECT_FALSE(Part()->HavePointReward(999));
  EXPECT_THROW(Part()->HaveReward(999), orvix::NullReferenceError);
}

TEST_F(UserQuestTest, PointGroupsPayPointsInsteadOfRewardsOrClaimByThemselves) {
  WriteQuests(GroupJson(1, R"("pointEnabled": true, "pointRewardOnly": true)") + "," +
                  GroupJson(2, R"("pointEnabled": true, "pointAutoClaimed": true)"),
              QuestJson(11, 1, Requires(kLogin, 1) + R"(, "point": 5, "pointEnabled": true)") + "," +
                  QuestJson(12, 1, Requires(kLogin, 1)) + "," +
                  QuestJson(21, 2, Requires(kLogin, 2) + R"(, "point": 7, "pointEnabled": true)") + "," +
                  QuestJson(22, 2, Requires(kLogin, 9)));
  int groupUpdates = 0;
  Part()->onGroupUpdated.Add([&groupUpdates](std::shared_ptr<orvix::QuestGroup>) { ++groupUpdates; });

  // Quest 11 is complete after one login day and waits for its claim. Quest 21 needs two, so it
  // stands at 1 and its automatic claim is still to come.
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  UserQuest::DoClaim(QuestOf(11), 1);
  EXPECT_TRUE(grants.empty());
  EXPECT_EQ(Part()->FindGroup(1)->point, 5);
  EXPECT_FALSE(QuestOf(21)->claimed);

  // Reset so that only the action with the automatic claim is counted; progress and claim together
  // must tell of the group once.
  groupUpdates = 0;
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  EXPECT_TRUE(QuestOf(21)->claimed) << "claimed by the action that completed it";
  EXPECT_EQ(Part()->FindGroup(2)->point, 7);
  EXPECT_FALSE(Part()->FindGroup(2)->completed) << "no completion check runs";
  EXPECT_TRUE(grants.empty());
  EXPECT_EQ(groupUpdates, 1);
}

TEST_F(UserQuestTest, StatQuestsFollowTheirStatUpwardOnlyAndStopListeningWhenRemoved) {
  WriteQuests(GroupJson(1), QuestJson(11, 1, R"("statRequire": {"statId": 77, "value": 3}, "removeOnClaimed": true)"));
  // Set before the quest part is first used, so the quest is made with the stat already at 5, past
  // its target of 3.
  SetStat(kStat, 5);
  ASSERT_NE(QuestOf(11), nullptr);
  EXPECT_TRUE(QuestOf(11)->CanClaim()) << "a stat already at its target makes the quest claimable at once";
  EXPECT_EQ(QuestOf(11)->RequireValue(), 3);
  SetStat(kStat, 2);
  EXPECT_EQ(QuestOf(11)->progress.value, 5) << "progress never falls with the stat";
  SetStat(kStat, 8);
  EXPECT_EQ(QuestOf(11)->progress.value, 8);
  EXPECT_EQ(HandlersOn(kStat), 1u);

  ScopeLog log;
  // The scope heard when the make-up of group 1 changes: "Refresh" and the group's id.
  Part()->Subscribe(log, {"Refresh1"});
  log.heard.clear();
  // Keeps the quest alive through the claim, which takes it out of the part.
  std::shared_ptr<orvix::Quest> quest = QuestOf(11);
  UserQuest::DoClaim(quest, 1);
  EXPECT_EQ(QuestOf(11), nullptr);
  EXPECT_EQ(Part()->FindGroup(1)->removedQuests, std::vector<int>{11});
  EXPECT_EQ(log.heard, std::vector<std::string>{"Refresh1"});
  EXPECT_EQ(HandlersOn(kStat), 0u);
  Part()->Unsubscribe(log);

  // The removed id is saved with the group; without it the load would make quest 11 again from its
  // definition.
  Part()->Save();
  RestartPlayer();
  EXPECT_EQ(QuestOf(11), nullptr) << "a quest removed with its claim does not come back in its group";
}

TEST_F(UserQuestTest, TheLastClaimRenewsARenewingGroupAndEmptiesARemovedOne) {
  WriteQuests(GroupJson(1, R"("refreshConfig": {"type": "OnCompleted"}, "activeOnCompleteds": [3])") + "," +
                  GroupJson(2, R"("removeOnCompleted": true, "pointEnabled": true, "activeOnCompleteds": [3])") + "," +
                  GroupJson(3, R"("activeOnLoad": false)"),
              QuestJson(11, 1, Requires(kLogin, 1) + R"(, "statRequire": {"statId": 77, "value": 1})") + "," +
                  QuestJson(21, 2, Requires(kLogin, 1) + R"(, "activeOnCompleteds": [22])") + "," +
                  QuestJson(22, 2, R"("activeOnLoad": false, "statRequire": {"statId": 77, "value": 1})") + "," +
                  QuestJson(31, 3, Requires(kLogin, 1)));
  SetStat(kStat, 1);
  // No login day has been raised, so quest 11 is claimable by its stat although it also names an
  // action. The pointer is kept to tell the old quest from the new one of the same id.
  std::shared_ptr<orvix::Quest> first = QuestOf(11);
  UserQuest::DoClaim(first, 1);
  EXPECT_NE(QuestOf(11), first) << "a fresh set of quests";
  EXPECT_FALSE(QuestOf(11)->claimed);
  EXPECT_FALSE(Part()->FindGroup(1)->completed);
  EXPECT_EQ(Part()->FindGroup(3), nullptr) << "a renewed group opens no follow-up groups";
  // The new quest listens to stat 77 in place of the old one; 2 would mean that the old handler
  // had stayed.
  EXPECT_EQ(HandlersOn(kStat), 1u) << "the replaced quest stopped listening";

  std::vector<std::string> events;
  // The handlers share one list, so it shows the order of different events and also that no "quest
  // removed" is raised.
  Part()->onGroupUpdated.Add([&events](std::shared_ptr<orvix::QuestGroup>) { events.push_back("updated"); });
  Part()->onGroupRemoved.Add([&events](std::shared_ptr<orvix::QuestGroup>) { events.push_back("removed"); });
  Part()->onGroupActiveNewQuests.Add([&events](auto, auto) { events.push_back("new quests"); });
  Part()->onQuestRemoved.Add([&events](auto) { events.push_back("quest removed"); });

  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1);
  // Claiming quest 21 opens quest 22 in the same group, so the group has an unclaimed quest again
  // and isn't completed by this claim.
  UserQuest::DoClaim(QuestOf(21), 1);
  ASSERT_NE(QuestOf(22), nullptr) << "the claim brought in its follow-up quest";
  EXPECT_EQ(events, (std::vector<std::string>{"new quests", "updated"}));
  events.clear();
  // Quest 22 is claimable at once, as stat 77 already has its target of 1. With it the last open
  // quest of group 2 is claimed.
  UserQuest::DoClaim(QuestOf(22), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"updated", "removed"}));
  EXPECT_TRUE(Part()->FindGroup(2)->removed);
  EXPECT_TRUE(Part()->FindByGroup(2)->empty());
  EXPECT_EQ(HandlersOn(kStat), 1u) << "only the renewed group's stat quest still listens";
  ASSERT_NE(Part()->FindGroup(3), nullptr) << "completion opened the follow-up group";
  // The login-day action was raised before this quest existed; the day is counted when the quest
  // is made.
  EXPECT_EQ(QuestOf(31)->progress.value, 1) << "its login-day quest counts today at once";

  // Expected errors are named before the call that logs them. One bad id must not stop the other,
  // so both have to be used up by the check below.
  testing_support::ExpectLoggedError("Can not active quest group id 3 because group already active!");
  testing_support::ExpectLoggedError("Can not active quest group id 404 because group id not exists!");
  Part()->ActiveNewGroups({3, 404});
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);

  Part()->Save();
  RestartPlayer();
  EXPECT_TRUE(Part()->FindGroup(2)->removed);
  EXPECT_TRUE(Part()->FindByGroup(2)->empty()) << "a removed group gets no quests at load";
}

}  // namespace
}  // namespace quest_test
