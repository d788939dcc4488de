/*
 * Runs the achievement part against two achievements that watch one stat, one kept after its claim
 * and one dropped by it. Each test moves the stat, claims, and compares the fixture's list of
 * grants with what should have been paid. The second test saves and restarts the player to show
 * that a dropped achievement is not rebuilt from the content.
 */
#include "framework/player/achievements/user_achievement.h"

#include <gtest/gtest.h>

#include "framework/player/quests/quest_fixture.h"

namespace quest_test {
namespace {

using orvix::Achievement;
using orvix::UserAchievement;

// Must equal the statId of both requirements in the content below.
constexpr int kStat = 55;

class UserAchievementTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // Min equals max in both rewards, so a grant has one possible amount. Achievement 12 leaves
    // removeOnClaimed out and relies on the default, which removes it.
    WriteContent("GameAssets/AchievementAsset.json", R"({"groups": [{"id": 1, "name": "Levels"}], "datas": [
      {"id": 11, "name": "Kept", "groupId": 1, "removeOnClaimed": false, "reward": {"id": 111, "name": "R", "currencies": [{"contentId": 1001, "amount": {"min": 11, "max": 11}}]},
       "require": {"statId": 55, "value": 10}},
      {"id": 12, "name": "Taken", "groupId": 1, "reward": {"id": 112, "name": "R", "currencies": [{"contentId": 1001, "amount": {"min": 12, "max": 12}}]},
       "require": {"statId": 55, "value": 20}}]})");
  }
  static std::shared_ptr<Achievement> Of(int id) { return UserAchievement::Ins()->Find(id); }
};

TEST_F(UserAchievementTest, AnAchievementIsPaidOnceWhenItsStatReachesTheRequirement) {
  std::shared_ptr<UserAchievement> part = UserAchievement::Ins();
  std::vector<std::string> events;
  part->onAchievementClaimed.Add(
      [&events](std::shared_ptr<Achievement> achievement, const orvix::ConsumedRewards* gave) {
        events.push_back("claimed " + std::to_string(achievement->DetailId()) + (gave ? " with rewards" : ""));
      });
  part->onAchievementRemoved.Add([&events](std::shared_ptr<Achievement> achievement) {
    events.push_back("removed " + std::to_string(achievement->DetailId()));
  });

  // One below the requirement of 10: the claim must pay nothing.
  SetStat(kStat, 9);
  part->Claim(Of(11));
  EXPECT_FALSE(part->HaveAchievementReward(1));
  EXPECT_TRUE(grants.empty());

  SetStat(kStat, 10);
  EXPECT_EQ(Of(11)->GetProgress(), 10);
  EXPECT_TRUE(part->HaveAchievementReward(1)) << "a stat equal to the requirement is enough";
  part->Claim(Of(11));
  // The repeated claim and the null one must be silent, leaving one grant and one event.
  part->Claim(Of(11));
  part->Claim(nullptr);
  EXPECT_EQ(grants, std::vector<int>{11});
  EXPECT_TRUE(Of(11)->claimed) << "kept in the part, claimed";
  EXPECT_FALSE(part->HaveAchievementReward(1));
  EXPECT_EQ(events, std::vector<std::string>{"claimed 11 with rewards"});
  // Group 2 is not in the content.
  EXPECT_THROW(part->HaveAchievementReward(2), orvix::NullReferenceError);
}

TEST_F(UserAchievementTest, AnAchievementRemovedByItsClaimStaysGoneAfterARestart) {
  SetStat(kStat, 25);
  UserAchievement::Ins()->Claim(Of(12));
  EXPECT_EQ(Of(12), nullptr);
  UserAchievement::Ins()->Save();

  RestartPlayer();
  EXPECT_EQ(Of(12), nullptr) << "it would be paid a second time";
  ASSERT_NE(Of(11), nullptr);
  // Find gives null here, so this claim adds nothing to the single grant of 12.
  UserAchievement::Ins()->Claim(Of(12));
  EXPECT_EQ(grants, std::vector<int>{12});
}

}  // namespace
}  // namespace quest_test
