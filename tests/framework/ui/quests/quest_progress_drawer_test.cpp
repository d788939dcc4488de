/*
 * Checks the drawer that announces quest progress, from the player's actions through the waiting
 * queue to the quest on show. Actions move quests, the drawer code queues the ones to announce,
 * and the drawer takes them one at a time, each after the last has closed. The scene is loaded by
 * the tests and not by SetUp, because one of them needs quests to queue while no drawer exists.
 */
#include "framework/ui/quests/quest_progress_drawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/surfaces/drawers.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/quests/quest_fixture.h"
#include "logged_errors.h"

namespace {

using orvix::ActionDefinition;
using orvix::QuestProgressDrawer;
using orvix::UserQuest;
using quest_test::GroupJson;
using quest_test::QuestJson;
using quest_test::Requires;

constexpr int kUse = ActionDefinition::kUseCurrency;

class QuestProgressDrawerTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // 11 and 12 need 4 uses of currency 7, 13 is silent, 14 is done at the first use of any currency.
    WriteQuests(GroupJson(1), QuestJson(11, 1, Requires(kUse, 4, 7) + R"(, "displayName": "Quest/Eleven")") + "," +
                                  QuestJson(12, 1, Requires(kUse, 4, 7)) + "," +
                                  QuestJson(13, 1, Requires(kUse, 4, 7) + R"(, "silent": true)") + "," +
                                  QuestJson(14, 1, Requires(kUse, 1)));
    // The drawer starts inactive, so it becomes visible only by being opened.
    WriteContent("scenes/main.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "QuestProgress", "active": false,
        "components": [{"type": "RectTransform"}, {"type": "Drawer", "seconds": 0.1},
          {"type": "QuestProgressDrawer", "titleText": "Title", "progressIndicator": "Bar"}],
        "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                      {"type": "LocalizedText"}]},
                     {"name": "Bar", "components": [{"type": "ProgressBar", "speed": 2}]}]}]}]})");
    Part();
    QuestProgressDrawer::Init();
    QuestProgressDrawer::Init();  // a second call listens no twice
  }
  void LoadMain() {
    // A failed assertion returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(engine::scene::LoadScene("main"));
    Frame();
  }
  // Needs LoadMain first: the result of Find is dereferenced unchecked.
  static engine::Drawer& Drawer() { return *engine::Drawers::Find("QuestProgress"); }
  static int Shown() {
    std::shared_ptr<orvix::Quest> quest = QuestProgressDrawer::CurrentQuest();
    // 0 stands for no quest on show, so a failed comparison prints an id instead of crashing.
    return quest ? quest->DetailId() : 0;
  }
  static float Bar() { return Drawer().Owner().Find("Bar")->GetComponent<engine::ProgressBar>()->Value(); }
};

TEST_F(QuestProgressDrawerTest, ShowsEachMovedQuestInTurnWithItsBarRunningFromTheOldProgress) {
  LoadMain();
  // Currency 8 counts for quest 14, which takes any currency, but not for those that need currency
  // 7.
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(8), 1);  // 14 completes: shown, as it was open before
  Frame(60);
  EXPECT_EQ(Shown(), 14);
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(7), 3);  // 11 and 12 move; 13 is silent, 14 was done
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 2u) << "the drawer is busy with 14";
  // Long enough for 14 to close and 11 to open and run its bar to 3 / 4, which is 0.75.
  Frame(120 + 20);
  EXPECT_EQ(Shown(), 11);
  EXPECT_NEAR(Bar(), 0.75f, 1e-4) << "from 1 of 4 to 3 of 4 once open";
  while (Drawer().IsVisible()) Frame();
  // 11 has left the queue and 12 still waits; it is taken within the next two frames.
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 1u);
  Frame(2);
  EXPECT_EQ(Shown(), 12);
  EXPECT_TRUE(Drawer().IsVisible());
}

TEST_F(QuestProgressDrawerTest, QuestsWaitForTheDrawerAndABatchBeyondCapacityIsDropped) {
  UserQuest::DoAction(ActionDefinition::UseCurrencyAction(7), 1);
  // 11, 12 and 14 moved and wait here; 13 is silent and is not queued.
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 3u);
  // Seven more on top of the three make ten in the queue. The same quest repeated still counts
  // each time.
  QuestProgressDrawer::QuestList ten(7, QuestOf(11));
  QuestProgressDrawer::Open(ten);
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 10u);
  // The limit looks at what already waits, not at the total after adding: ten accept this batch of
  // three and end at 13, after which the single quest below is dropped.
  QuestProgressDrawer::Open({QuestOf(11), QuestOf(12), QuestOf(12)});
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 13u) << "ten waiting still take a batch";
  QuestProgressDrawer::Open({QuestOf(12)});
  EXPECT_EQ(QuestProgressDrawer::PendingQuests().size(), 13u);
  std::vector<std::string> warnings = testing_support::LoggedWarnings();
  EXPECT_NE(std::ranges::find(warnings, "QuestProgress does not configured!!"), warnings.end());
  // The dropped batch was the last thing to happen, so its warning is the last one logged.
  EXPECT_EQ(warnings.back(),
            "PendingQuests reaches capacity (10). Perhaps game does not config Quest Progress Drawer.");

  LoadMain();
  // Called without quests, this adds nothing and lets the waiting queue start now that a drawer
  // exists; 11 was queued first.
  QuestProgressDrawer::Open();
  Frame(2);
  EXPECT_EQ(Shown(), 11);
}

}  // namespace
