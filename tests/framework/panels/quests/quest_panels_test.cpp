/*
 * Checks how quest rows, their group panel and the points track follow the player's quest data.
 * SetUp writes four quests in one points group, Show builds the panel, and SetProgress changes a
 * quest and notifies the listeners. Claims then go through buttons or direct calls, and the tests
 * compare coins, points, row order and node states. Widgets read shared quest data that the tests
 * also change directly, so a change made that way is followed by a Notify with the matching keys
 * before the widgets are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/panels/quests/ui_quest.h"
#include "framework/panels/quests/ui_quest_group.h"
#include "framework/panels/quests/ui_quest_point_progress.h"
#include "framework/panels/quests/ui_quest_point_reward.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/quests/quest_fixture.h"

namespace quest_test {
namespace {

using orvix::UIQuest;
using orvix::UIQuestGroup;
using orvix::UIQuestPointReward;

constexpr int kGroup = 9001;
constexpr int kAction = 5555;

// A points group of four quests, each needing ten of an action and giving three points; steps pay 5 coins at 10
// points and 7 at 30.
constexpr const char* kGroupJson = R"({"id": 9001, "name": "G", "pointEnabled": true, "pointRewards": [
  {"point": 10, "reward": {"id": 9801, "name": "P10", "currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}]}},
  {"point": 30, "reward": {"id": 9802, "name": "P30", "currencies": [{"contentId": 1001, "amount": {"min": 7, "max": 7}}]}}]})";

// Two components without the surrounding brackets, so that the text can be spliced into a
// components array.
constexpr const char* kLabel = R"({"type": "RectTransform"}, {"type": "Text"})";

std::string Panel() {
  // The copy is a std::string because + cannot join a string literal to a const char*.
  const std::string label = kLabel;
  return R"({"name": "Quests", "components": [{"type": "RectTransform", "sizeDelta": [600, 800]},
  {"type": "UIQuestGroup", "groupId": {"groupId": 9001}, "questContainer": "Rows", "statusSorting": true,
   "pointProgress": "Track", "pointImage": "Track/Star"}],
 "children": [
  {"name": "Track", "components": [{"type": "RectTransform"},
    {"type": "UIQuestPointProgress", "progressText": "Count", "progressMeter": "Bar", "rewardContainer": "Steps"}],
   "children": [
    {"name": "Star", "components": [{"type": "RectTransform", "anchoredPosition": [200, 300]}, {"type": "Image"}]},
    {"name": "Count", "components": [)" +
         label + R"(]},
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "ProgressBar", "speed": 0}]},
    {"name": "Steps", "components": [{"type": "RectTransform", "sizeDelta": [300, 40]}],
     "children": [{"name": "Step", "components": [{"type": "RectTransform"},
       {"type": "UIQuestPointReward", "pointText": "Point", "lockNode": "Lock", "canClaimNode": "Can",
        "claimedNode": "Done", "button": "Button"}],
      "children": [
       {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "..", "method": "ClaimReward", "component": "UIQuestPointReward"}]}]},
       {"name": "Point", "components": [)" +
         label + R"(]},
       {"name": "Lock", "components": [{"type": "RectTransform"}]},
       {"name": "Can", "components": [{"type": "RectTransform"}]},
       {"name": "Done", "components": [{"type": "RectTransform"}]}]}]}]},
  {"name": "Rows", "components": [{"type": "RectTransform"}],
   "children": [{"name": "Row", "components": [{"type": "RectTransform"},
     {"type": "UIQuest", "nameText": "Name", "pointRewardText": "Points", "claimButton": "Claim",
      "hideClaimButtonWhenInProgress": true, "hideClaimButtonWhenClaimed": true, "claimedNode": "Done",
      "inProgressNode": "Busy"}],
    "children": [
     {"name": "Name", "components": [)" +
         label + R"(]},
     {"name": "Points", "components": [{"type": "RectTransform", "anchoredPosition": [-200, -300]}, {"type": "Text"}]},
     {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "Done", "components": [{"type": "RectTransform"}]},
     {"name": "Busy", "components": [{"type": "RectTransform"}]}]}]}]})";
}

class QuestPanelsTest : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    std::string quests;
    for (int id = 9101; id <= 9104; ++id) {
      if (!quests.empty()) quests += ",";
      // The last argument is a run of raw JSON fields, and the final quote closes displayName.
      // Each quest is complete at 10 and worth 3 points, so all four together give 12.
      quests += QuestJson(id, kGroup,
                          Requires(kAction, 10) + R"(, "point": 3, "pointEnabled": true, "displayName": "Quest )" +
                              std::to_string(id) + "\"");
    }
    WriteQuests(kGroupJson, quests);
    WriteContent("templates/test/quests.json", Panel());
  }

  UIQuestGroup& Show() {
    UIQuestGroup& panel = *engine::scene::Instantiate("test/quests").GetComponent<UIQuestGroup>();
    Frame(2);
    return panel;
  }
  // Writes the state directly, so nothing is paid, and leaving out claimed clears an earlier mark.
  // The quest and group ids go to Notify as string keys, which is how the listening widgets hear
  // of the change.
  static void SetProgress(int questId, int value, bool claimed = false) {
    QuestOf(questId)->SetProgress(value);
    QuestOf(questId)->claimed = claimed;
    Part()->Notify({std::to_string(questId), std::to_string(kGroup)});
  }
  // Rows are found by quest because sorting moves them about. The result is a reference and cannot
  // be empty, so a missing row throws, which googletest reports as a failure.
  static UIQuest& RowOf(UIQuestGroup& panel, int questId) {
    for (const auto& row : panel.listContainer.UIList()) {
      if (row && row->GetQuest()->DetailId() == questId) return *row;
    }
    throw std::runtime_error("no row for the quest");
  }
  // The displayed order is read from the container's children, not from the list. Each child must
  // be a row with a quest already bound.
  static std::vector<int> Order(UIQuestGroup& panel) {
    std::vector<int> ids;
    for (const auto& child : panel.questContainer->Children()) {
      ids.push_back(child->GetComponent<UIQuest>()->GetQuest()->DetailId());
    }
    return ids;
  }
  // Copies of the points icon flying over the panel.
  static int Flying(UIQuestGroup& panel) {
    int count = 0;
    for (const auto& child : panel.Owner().Children()) {
      // Whatever is active directly under the panel besides Track and Rows counts as an icon, so a
      // new child added to the template would have to be left out here too.
      if (child->Name() != "Track" && child->Name() != "Rows" && child->ActiveSelf()) ++count;
    }
    return count;
  }
  // These are plain pointers to the list's widgets, valid while the list keeps them. The steps
  // test holds them across several notifications.
  static std::vector<UIQuestPointReward*> Steps(UIQuestGroup& panel) {
    std::vector<UIQuestPointReward*> steps;
    for (const auto& step : panel.pointProgress->listContainer.UIList()) steps.push_back(step.Get());
    return steps;
  }
  static double Coins() { return orvix::UserCurrency::Get(1001)->Value(); }
};

TEST_F(QuestPanelsTest, RowsShowTheirQuestsAndSortClaimableFirstThenByProgressAndClaimedLast) {
  UIQuestGroup& panel = Show();
  ASSERT_EQ(panel.listContainer.UIList().size(), 4u);
  EXPECT_EQ(RowOf(panel, 9101).nameText->GetText(), "Quest 9101");
  EXPECT_EQ(RowOf(panel, 9101).pointRewardText->GetText(), "3");
  SetProgress(9101, 3);
  SetProgress(9102, 10);
  SetProgress(9103, 10, true);
  SetProgress(9104, 8);
  // 9102 is complete and unclaimed, so it leads; 9104 with 8 comes before 9101 with 3; 9103 has
  // full progress too, but its claim sends it to the end.
  EXPECT_EQ(Order(panel), (std::vector<int>{9102, 9104, 9101, 9103}));
}

TEST_F(QuestPanelsTest, TheClaimButtonShowsOnlyOnceTheQuestIsCompleteAndGoesOnceClaimed) {
  UIQuestGroup& panel = Show();
  UIQuest& row = RowOf(panel, 9101);
  struct Case {
    int progress;
    bool claimed;
    bool shown;
    bool busy;
  };
  // The cases run in order on the same row: 9 of 10 keeps it busy, 10 offers the claim, and
  // claiming takes the button away again. The template turns on both options that hide the button.
  for (Case c : {Case{9, false, false, true}, Case{10, false, true, false}, Case{10, true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.progress) + (c.claimed ? " claimed" : ""));
    SetProgress(9101, c.progress, c.claimed);
    EXPECT_EQ(row.claimButton->Owner().ActiveSelf(), c.shown);
    EXPECT_EQ(row.claimButton->interactable, c.progress >= 10 && !c.claimed);
    EXPECT_EQ(row.inProgressNode->ActiveSelf(), c.busy);
    EXPECT_EQ(row.claimedNode->ActiveSelf(), c.claimed);
  }
}

TEST_F(QuestPanelsTest, AClaimPaysTheQuestAndFliesItsThreePointsATenthOfASecondApart) {
  UIQuestGroup& panel = Show();
  std::vector<int> claimed;
  panel.onQuestClaimed = [&claimed](UIQuest& row) { claimed.push_back(row.GetQuest()->DetailId()); };
  SetProgress(9102, 10);
  const double coins = Coins();
  UIQuest& row = RowOf(panel, 9102);
  row.claimButton->Click();
  EXPECT_EQ(claimed, std::vector<int>{9102});
  EXPECT_EQ(panel.questClaimed.Get(), &row);
  EXPECT_TRUE(QuestOf(9102)->claimed);
  // The expected payment equals the quest's id, so the amount also shows which quest paid.
  EXPECT_EQ(Coins(), coins + 9102);
  EXPECT_EQ(panel.GetQuestGroup()->Point(), 3);
  EXPECT_EQ(panel.pointProgress->progressText->GetText(), "3/30");

  // All three copies are there at once, before a frame has run.
  EXPECT_EQ(Flying(panel), 3);
  Frame(37);  // 0.62 s: the first has landed
  EXPECT_EQ(Flying(panel), 2);
  // Six frames are 0.1 s, the gap between icons: the second has landed by frame 43 and the third
  // by frame 49.
  Frame(6);
  EXPECT_EQ(Flying(panel), 1);
  Frame(6);
  EXPECT_EQ(Flying(panel), 0);

  // The claim button is hidden by now, so the method is called directly to reach the row's own
  // check.
  row.DoClaim();
  EXPECT_EQ(claimed.size(), 1u) << "a claimed quest claims nothing more";
}

TEST_F(QuestPanelsTest, WithoutAutoConsumeTheRowOnlyTellsItsListeners) {
  UIQuestGroup& panel = Show();
  panel.autoConsumeReward = false;
  // The rows were built while the option was still on, so the group's refresh key is sent before
  // anything is claimed.
  Part()->Notify({"Refresh9001"});
  int told = 0;
  panel.onQuestClaimed = [&told](UIQuest&) { ++told; };
  SetProgress(9101, 10);
  const double coins = Coins();
  RowOf(panel, 9101).claimButton->Click();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(QuestOf(9101)->claimed);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Flying(panel), 0);
}

TEST_F(QuestPanelsTest, StepsStandAlongTheTrackUnlockWithThePointsAndAreClaimedOnce) {
  UIQuestGroup& panel = Show();
  std::vector<UIQuestPointReward*> steps = Steps(panel);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(panel.pointProgress->MaxRequired(), 30);
  Frame();
  auto centre = [](UIQuestPointReward* step) {
    return step->Owner().GetComponent<engine::RectTransform>()->WorldRect().Center().x;
  };
  const engine::CanvasRect track =
      panel.pointProgress->rewardContainer->GetComponent<engine::RectTransform>()->WorldRect();
  // The track is 300 wide, so 10 of 30 points stands at 100 and 30 of 30 at 300. Measuring from
  // its left edge keeps the panel's own position out of the result.
  EXPECT_FLOAT_EQ(centre(steps[0]) - track.min.x, 100) << "10 of 30 points, a third of the way";
  EXPECT_FLOAT_EQ(centre(steps[1]) - track.min.x, 300);
  EXPECT_EQ(steps[1]->pointText->GetText(), "30");
  EXPECT_TRUE(steps[0]->lockNode->ActiveSelf());

  const double coins = Coins();
  steps[0]->button->Click();
  // The click above goes through the onClick entry in the template; this call reaches ClaimReward
  // without the button, so both ways in are covered.
  steps[0]->ClaimReward();
  EXPECT_EQ(Coins(), coins) << "a step not reached pays nothing";

  // 12 points lie between the steps at 10 and 30, so one unlocks and the other stays locked once
  // the group's key is notified.
  panel.GetQuestGroup()->AddPoint(12);
  Part()->Notify({std::to_string(kGroup)});
  EXPECT_FALSE(steps[0]->lockNode->ActiveSelf());
  EXPECT_TRUE(steps[0]->canClaimNode->ActiveSelf());
  EXPECT_TRUE(steps[0]->button->interactable);
  EXPECT_TRUE(steps[1]->lockNode->ActiveSelf());
  EXPECT_FALSE(steps[1]->button->interactable);

  steps[0]->button->Click();
  EXPECT_EQ(Coins(), coins + 5);
  EXPECT_TRUE(steps[0]->claimedNode->ActiveSelf());
  EXPECT_FALSE(panel.GetQuestGroup()->CanClaim(10));

  // With the earlier 12 this adds up to 42 points, past the last step. It must unlock the second
  // step without reopening the first.
  panel.GetQuestGroup()->AddPoint(30);
  Part()->Notify({std::to_string(kGroup)});
  EXPECT_TRUE(steps[0]->claimedNode->ActiveSelf()) << "a claimed step stays claimed";
  EXPECT_FALSE(steps[0]->button->interactable);
  steps[0]->ClaimReward();
  EXPECT_EQ(Coins(), coins + 5);
  EXPECT_TRUE(steps[1]->canClaimNode->ActiveSelf());
}

TEST_F(QuestPanelsTest, ARowGivenItsQuestInTheSceneBindsItWhenEnabledAndHasNoWayToAPlace) {
  WriteContent("templates/test/row.json", R"({"name": "Row", "components": [{"type": "RectTransform"},
    {"type": "UIQuest", "questId": {"id": 9103, "groupId": 9001}, "nameText": "Name", "navigationButton": "Go"}],
   "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "Go", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
  // This row stands alone, with no UIQuestGroup above it, so its quest and group have to come from
  // the ids in questId.
  UIQuest& row = *engine::scene::Instantiate("test/row").GetComponent<UIQuest>();
  Frame(2);
  ASSERT_EQ(row.GetQuest(), QuestOf(9103));
  EXPECT_EQ(row.nameText->GetText(), "Quest 9103");
  EXPECT_FALSE(row.navigationButton->interactable) << "the quest has no place to go to";
  EXPECT_EQ(row.GetQuestGroup(), Part()->FindGroup(kGroup));
}

}  // namespace
}  // namespace quest_test
