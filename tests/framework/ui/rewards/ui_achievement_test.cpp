/*
 * Runs the achievement widget and its group against a small set of JSON content written for each
 * test. SetUp stores the achievement asset and the cell templates, the tests instantiate them by
 * path, and UserAchievement hands out the achievements that are bound with SetData. After that a
 * cell redraws from its achievement without being bound again, which is how a claim or a reached
 * stat shows on it. The last test reads the listener list itself to see that a destroyed cell has
 * left it.
 */
#include "framework/ui/rewards/ui_achievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/achievements/user_achievement.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/quests/user_quest.h"
#include "framework/ui/rewards/ui_achievement_group.h"

namespace orvix {
namespace {

// The JSON in Achievement() spells this id out as its statId, so the two must change together;
// otherwise SetStat below would move a stat that no achievement here requires.
constexpr int kLevelStat = 1945832593;

// The name carries the required value, so a test can tell from the title alone which achievement a
// cell shows. The reward's min and max are both 30, which leaves a single amount to expect.
std::string Achievement(int id, int groupId, int require) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "Reach )" + std::to_string(require) + R"(", "groupId": )" +
         std::to_string(groupId) +
         R"(, "description": "Clear levels", "icon": "icon_star",
    "removeOnClaimed": false, "require": {"statId": 1945832593, "value": )" +
         std::to_string(require) +
         R"(}, "reward": {"currencies": [{"contentId": 1001, "amount": {"min": 30, "max": 30}}]}})";
}

// Five achievements of group 6801 (the first met at level 1), one of group
// 6802.
std::string AchievementAsset() {
  std::string datas;
  // The first requirement is 1 instead of 10 * 0, so ids 6811 to 6815 require 1, 10, 20, 30 and
  // 40. The comma goes before each entry except the first, which keeps the array valid JSON.
  for (int i = 0; i < 5; ++i) datas += (i ? "," : "") + Achievement(6811 + i, 6801, i == 0 ? 1 : 10 * i);
  return R"({"groups": [{"id": 6801, "name": "Levels"}, {"id": 6802, "name": "One"}], "datas": [)" + datas + "," +
         Achievement(6821, 6802, 3) + "]}";
}

// The component's fields refer to the child objects by name, so renaming a child also means
// changing its field here and the paths the tests read, such as Progress/Text.
constexpr const char* kCell =
    R"({"name": "Achievement", "components": [{"type": "RectTransform"},
  {"type": "UIAchievement", "titleText": "Title", "descriptionText": "Desc", "claimedText": "Claimed",
   "icon": "Icon", "progress": "Progress", "rewardContainer": "Rewards", "claimButton": "Claim"}],
 "children": [
  {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Desc", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Claimed", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "UIProgress", "progressText": "Text"}],
   "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "Rewards", "components": [{"type": "RectTransform"}, {"type": "UIRewardDetail"}],
   "children": [{"template": "test/reward_cell"}]},
  {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";

// Puts `items` cells into the group from the start, so a test can begin with fewer or more widgets
// than the group has achievements.
std::string Group(int groupId, int items) {
  std::string children;
  for (int i = 0; i < items; ++i) children += std::string(i ? "," : "") + R"({"template": "test/achievement"})";
  return R"({"name": "Group", "components": [{"type": "RectTransform"},
    {"type": "UIAchievementGroup", "groupId": {"groupId": )" +
         std::to_string(groupId) + R"(}}], "children": [)" + children + "]}";
}

class UIAchievementTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/AchievementAsset.json", AchievementAsset());
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("templates/test/achievement.json", kCell);
  }
  static std::string TextOf(const UIAchievement& cell, const std::string& child) {
    return rewards_test::TextOf(cell.Owner(), child);
  }
  // An object marked for destruction can still be listed among the children, so those are left out
  // of the count.
  static int LiveChildren(const engine::SceneObject& object) {
    int alive = 0;
    for (const auto& child : object.Children()) alive += child->IsDestroying() ? 0 : 1;
    return alive;
  }
};

TEST_F(UIAchievementTest, ShowsTheAchievementAndOpensTheClaimOnlyWhileItIsMetAndUnclaimed) {
  auto& cell = *engine::scene::Instantiate("test/achievement").GetComponent<UIAchievement>();
  std::shared_ptr<orvix::Achievement> met = UserAchievement::Ins()->Find(6811);
  cell.SetData(met);
  EXPECT_EQ(TextOf(cell, "Title"), "Reach 1");
  EXPECT_EQ(TextOf(cell, "Desc"), "Clear levels");
  EXPECT_EQ(cell.icon->Sprite(), "icon_star");
  EXPECT_EQ(TextOf(cell, "Progress/Text"), "1 / 1");
  EXPECT_EQ(rewards_test::TextOf(cell.rewardContainer->UIRewards()[0]->Owner(), "Amount"), "30");
  EXPECT_TRUE(cell.claimButton->interactable);
  EXPECT_EQ(TextOf(cell, "Claimed"), "");

  // The claim goes through the player's achievements and not through the cell, so the checks below
  // pass only if the cell hears of the change by itself.
  UserAchievement::Ins()->Claim(met);
  EXPECT_EQ(TextOf(cell, "Claimed"), "Claimed") << "the cell follows its achievement";
  EXPECT_FALSE(cell.claimButton->interactable);

  cell.SetData(UserAchievement::Ins()->Find(6812));
  // The level stat still stands at 1, short of the 10 that 6812 requires.
  EXPECT_EQ(TextOf(cell, "Progress/Text"), "1 / 10");
  EXPECT_FALSE(cell.claimButton->interactable);
  UserData::SetStat(kLevelStat, 10);
  // The test notifies by hand after setting the stat, and the cell then finds 10 of 10 and opens
  // its button.
  UserAchievement::Ins()->Find(6812)->Notify();
  EXPECT_TRUE(cell.claimButton->interactable);
}

TEST_F(UIAchievementTest, AGroupCopiesItsFirstWidgetForMoreAchievementsAndDestroysTheSurplus) {
  // Two widgets for five achievements call for three copies; three widgets for one achievement
  // leave two to destroy.
  WriteContent("templates/test/five.json", Group(6801, 2));
  WriteContent("templates/test/one.json", Group(6802, 3));
  auto& five = *engine::scene::Instantiate("test/five").GetComponent<UIAchievementGroup>();
  auto& one = *engine::scene::Instantiate("test/one").GetComponent<UIAchievementGroup>();
  Frame();
  ASSERT_EQ(five.UIAchievements().size(), 5u);
  EXPECT_EQ(LiveChildren(five.Owner()), 5);
  std::vector<std::string> titles;
  // The titles are gathered in widget order, so the comparison covers the order of the
  // achievements as well as their presence.
  for (const auto& cell : five.UIAchievements()) titles.push_back(TextOf(*cell, "Title"));
  EXPECT_EQ(titles, (std::vector<std::string>{"Reach 1", "Reach 10", "Reach 20", "Reach 30", "Reach 40"}));
  EXPECT_EQ(LiveChildren(one.Owner()), 1);
  EXPECT_EQ(TextOf(*one.UIAchievements()[0], "Title"), "Reach 3");
}

TEST_F(UIAchievementTest, AWidgetBoundWhileHiddenStopsListeningWhenDestroyed) {
  auto& cell = *engine::scene::Instantiate("test/achievement").GetComponent<UIAchievement>();
  cell.Owner().SetActive(false);
  cell.SetData(UserAchievement::Ins()->Find(6811));
  // The scope is the achievement's id as text. The list is held by reference, so the check after
  // the destruction sees its current content and not a copy taken before.
  std::vector<IObserver*>& listeners = UserQuest::Ins()->provider.ObserversByScope("6811");
  // Without this check the final one would also pass for a widget that had never listened.
  ASSERT_EQ(listeners.size(), 1u);
  cell.Owner().Destroy();
  Frame();
  EXPECT_TRUE(listeners.empty()) << "a dead widget must not be told of its achievement";
}

}  // namespace
}  // namespace orvix
