/*
 * Checks that badges switch their own objects on and off as quest rewards become ready and are
 * claimed. The fixture writes one group of two quests, LoadBadges builds a scene with a badge for
 * each case, and the tests then act, claim or destroy and read the active flag. Badges listen to
 * the quest part by scope, so the later tests look at when that subscription begins and ends.
 */
#include "framework/ui/badges/ui_notify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/save/local_data.h"
#include "framework/player/quests/quest_fixture.h"

namespace {

using orvix::ActionDefinition;
using orvix::UserQuest;
using quest_test::GroupJson;
using quest_test::QuestJson;
using quest_test::Requires;

constexpr int kUse = ActionDefinition::kUseCurrency;

class UINotifyTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // Group 1: quests 11 and 12, each done at 2 uses of currency 7.
    WriteQuests(GroupJson(1), QuestJson(11, 1, Requires(kUse, 2, 7)) + "," + QuestJson(12, 1, Requires(kUse, 2, 7)));
    Part();
  }
  // Badges that start hidden in their scene, as the game's do.
  void LoadBadges() {
    WriteContent("scenes/badges.json", R"({"objects": [
      {"name": "Group", "components": [{"type": "UINotify", "notify": "QuestGroup", "questGroupId": {"groupId": 1}}]},
      {"name": "Quest", "components": [{"type": "UINotify", "notify": "Quest", "questId": {"groupId": 1, "id": 12}}]},
      {"name": "Missing", "components": [{"type": "UINotify", "notify": "Quest", "questId": {"groupId": 1, "id": 99}}]},
      {"name": "Pass", "components": [{"type": "UINotify", "notify": "BattlePass"}]},
      {"name": "Left", "components": [{"type": "UINotify"}]}]})");
    // ASSERT_TRUE returns from the function it stands in, which is why LoadBadges is void.
    ASSERT_TRUE(engine::scene::LoadScene("badges"));
    Frame();
  }
  // Reads the object's own flag, which is the one a badge changes, and works on hidden objects
  // too.
  static bool Shown(const char* name) { return engine::World::Get().FindObject(name)->ActiveSelf(); }
};

TEST_F(UINotifyTest, AQuestBadgeFollowsItsRewardsAndHidingItselfStillHearsTheNextChange) {
  LoadBadges();
  EXPECT_FALSE(Shown("Group"));
  EXPECT_FALSE(Shown("Quest"));
  EXPECT_FALSE(Shown("Missing")) << "a quest the player does not have hides its badge";
  EXPECT_FALSE(Shown("Pass"));
  EXPECT_TRUE(Shown("Left")) << "an achievement badge keeps its scene's state";

  // Two uses meet the requirement of both quests at once. The badges are hidden at this moment, so
  // their subscriptions must outlast being switched off.
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(7), 2);
  EXPECT_TRUE(Shown("Group"));
  EXPECT_TRUE(Shown("Quest"));

  UserQuest::DoClaim(QuestOf(11), 1);
  EXPECT_TRUE(Shown("Group")) << "12 still waits";
  UserQuest::DoClaim(QuestOf(12), 1);
  EXPECT_FALSE(Shown("Group"));
  EXPECT_FALSE(Shown("Quest"));
}

TEST_F(UINotifyTest, ABadgeHiddenFromTheStartSubscribesWhenFirstShownAndLetsGoWhenDestroyed) {
  WriteContent("scenes/late.json", R"({"objects": [{"name": "Group", "active": false,
    "components": [{"type": "UINotify", "notify": "QuestGroup", "questGroupId": {"groupId": 1}}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("late"));
  Frame();
  engine::SceneObject& badge = *engine::World::Get().FindObject("Group");
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(7), 2);
  EXPECT_FALSE(badge.ActiveSelf()) << "no subscription before its first showing";
  // The rewards were ready before the badge listened, so on its first showing it has to look at
  // the present state, not wait for a notice.
  badge.SetActive(true);
  Frame();
  EXPECT_TRUE(badge.ActiveSelf());
  badge.Destroy();
  Frame();
  UserQuest::DoClaim(QuestOf(11), 1);  // a notice after the badge is gone reaches nothing
  UserQuest::DoClaim(QuestOf(12), 1);
}

TEST_F(UINotifyTest, ABadgeLetsGoOfThePartItHeardAlsoWhenTheStoreHasSinceForgottenIt) {
  LoadBadges();
  // Holding the part keeps it alive after DeleteAll, so its observer list can still be read at the
  // end.
  std::shared_ptr<UserQuest> heard = UserQuest::Ins();
  ASSERT_FALSE(heard->provider.ObserversByScope("1").empty());
  orvix::LocalData::DeleteAll();
  // The badge must leave the part it subscribed to; one fetched anew at this point could be a
  // different object.
  engine::World::Get().FindObject("Group")->Destroy();
  Frame();
  // The Quest badge is still alive, so an empty list also shows that it listens under another
  // scope than the group's "1".
  EXPECT_TRUE(heard->provider.ObserversByScope("1").empty());
}

}  // namespace
