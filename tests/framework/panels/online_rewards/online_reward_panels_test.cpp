/*
 * Checks the home button and the reward panel against a ladder of two timed steps. SetUp loads a
 * scene with both widgets hidden and resets the day, and each test then moves the clock, switches
 * a widget on and reads its nodes. Time advances in two ways: Away shifts the clock without
 * frames, while Frame lets the count-down run on screen. The button claims through the player's
 * shared reward data, whereas the panel just reports which row was clicked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/panels/online_rewards/ui_online_reward.h"
#include "framework/panels/online_rewards/ui_online_reward_button.h"
#include "framework/panels/online_rewards/ui_online_reward_controller.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/online_rewards/user_online_reward.h"

namespace player_test {
namespace {

using orvix::UIOnlineReward;
using orvix::UIOnlineRewardButton;
using orvix::UIOnlineRewardController;
using orvix::UserOnlineReward;

// Steps of 5 and 15 minutes, paying 10 and 30 coins.
const char* const kOnlineRewards = R"({"onlineRewards": [
    {"id": 71, "minutes": 5, "rewards": [{"id": 711, "currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]}]},
    {"id": 72, "minutes": 15, "rewards": [{"id": 721, "currencies": [{"contentId": 1001, "amount": {"min": 30, "max": 30}}]}]}
]})";

// Both roots start inactive so that a test can move the clock before a widget is first enabled.
// Neither component names its button here: Home carries a Button on itself, and the row has one on
// its Claim child.
const char* const kScene = R"({"objects": [
  {"name": "Home", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIOnlineRewardButton", "countDownTime": "Time", "reward": "Reward", "highlightNode": "Ready"}],
   "children": [
    {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "UICountDownTime", "timeText": "."}]},
    {"name": "Reward", "template": "test/reward_cell"},
    {"name": "Ready", "components": [{"type": "RectTransform"}]}]},
  {"name": "Panel", "active": false, "components": [{"type": "RectTransform"}, {"type": "UIOnlineRewardController"}],
   "children": [
    {"name": "Row", "components": [{"type": "RectTransform"},
      {"type": "UIOnlineReward", "receivedNode": "Received", "highlightNode": "Highlight", "minuteText": "Minutes",
       "reward": "Reward", "countDownTime": "Time"}],
     "children": [
      {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Received", "components": [{"type": "RectTransform"}]},
      {"name": "Highlight", "components": [{"type": "RectTransform"}]},
      {"name": "Minutes", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Reward", "template": "test/reward_cell"},
      {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "UICountDownTime", "timeText": "."}]}]}]}
]})";

// The player's ladder for today, with the home button and the panel in a scene, both hidden at first.
class OnlineRewardPanelsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WriteContent("GameAssets/OnlineRewardAsset.json", kOnlineRewards);
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("scenes/online.json", kScene);
    ASSERT_TRUE(engine::scene::LoadScene("online"));
    // The reset is a task that needs frames to finish, so it is kept in a local, given six frames
    // and then checked. A fatal failure in SetUp makes googletest skip the test body.
    engine::Task<> reset = Part()->UpdateNewDayLogin();
    Frame(6);
    ASSERT_TRUE(reset.IsDone() && !reset.Failed());
  }

  static std::shared_ptr<UserOnlineReward> Part() { return UserOnlineReward::Ins(); }
  // The lookup has to find inactive objects too, because the tests use it to reach Home and Panel
  // before switching them on.
  static engine::SceneObject& Object(const char* path) { return *engine::World::Get().FindObject(path); }
  static UIOnlineRewardButton& Home() { return *Object("Home").GetComponent<UIOnlineRewardButton>(); }
  static UIOnlineRewardController& Panel() { return *Object("Panel").GetComponent<UIOnlineRewardController>(); }
  static bool Lit() { return Home().highlightNode->ActiveSelf(); }
  static bool Counting() { return Home().countDownTime->Owner().ActiveSelf(); }
  static double Coins() { return orvix::UserCurrency::Get(1001)->Value(); }
  // Play time passes without frames, as while the app is away.
  static void Away(double seconds) { SetClock(Now().AddSeconds(seconds)); }
};

TEST_F(OnlineRewardPanelsTest, TheButtonCountsDownToTheNextStepAndLightsWhenItIsDue) {
  // Three of the first step's five minutes pass, so 300 - 180 = 120 seconds remain, while
  // MaxSeconds keeps the step's full 300.
  Away(180);
  Object("Home").SetActive(true);
  Frame();
  EXPECT_FALSE(Lit());
  EXPECT_TRUE(Counting());
  EXPECT_NEAR(Home().countDownTime->Seconds(), 120, 1);
  EXPECT_EQ(Home().MaxSeconds, 300);
  ASSERT_TRUE(Home().reward->Reward());

  // This is 121 seconds at 60 frames a second, one more than was left to count.
  Frame(121 * 60);
  EXPECT_FALSE(Counting());
  EXPECT_TRUE(Lit());
}

// A step that fell due while the button was away is due at once when it comes back, though its count-down was
// left with seconds it can no longer count: the first click clears the first-time mark, the second claims.
TEST_F(OnlineRewardPanelsTest, AStepDueWhileTheButtonWasAwayIsClaimed) {
  Away(180);
  Object("Home").SetActive(true);
  Frame();
  Object("Home").SetActive(false);
  // With the earlier 180 seconds this makes 480 played, well past the 300 the first step needs.
  Away(300);
  Object("Home").SetActive(true);
  Frame();
  EXPECT_TRUE(Lit());
  EXPECT_FALSE(Counting());
  EXPECT_GT(Home().countDownTime->Seconds(), 0) << "a start with nothing left is ignored";

  // The starting balance is not set in this fixture, so payments are measured as differences.
  const double coins = Coins();
  Home().button->Click();
  EXPECT_FALSE(Part()->FirstTimeReceive());
  EXPECT_EQ(Coins(), coins) << "the first due click only clears the first-time mark";
  Home().button->Click();
  EXPECT_EQ(Coins(), coins + 10);
  EXPECT_EQ(Home().nextOnlineReward->Id(), 72);
  EXPECT_FALSE(Lit()) << "the next step starts from nothing";
  // 900 is the full 15 minutes. The 180 seconds played beyond the first step are not carried over;
  // if they were, 720 would remain.
  EXPECT_NEAR(Home().countDownTime->Seconds(), 900, 1);

  Home().button->Click();
  EXPECT_EQ(Coins(), coins + 10) << "a step not yet due pays nothing";
}

TEST_F(OnlineRewardPanelsTest, ThePanelHighlightsTheCurrentStepAndReportsEachClickOnce) {
  Object("Panel").SetActive(true);
  Frame();
  const auto& rows = Panel().Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->minuteText->GetText(), "Minute 5");
  EXPECT_EQ(rows[1]->minuteText->GetText(), "Minute 15");
  EXPECT_TRUE(rows[0]->highlightNode->ActiveSelf());
  EXPECT_FALSE(rows[1]->highlightNode->ActiveSelf());
  EXPECT_FALSE(rows[0]->button->interactable);
  EXPECT_NEAR(rows[1]->countDownTime->Seconds(), 300, 1) << "every row counts to the current step";

  Object("Panel").SetActive(false);
  Away(300);
  Object("Panel").SetActive(true);
  // The panel has been shown twice and is now refreshed twice more. If any of these added another
  // click handler to the row, clicked would hold 71 more than once.
  Part()->Notify();
  Part()->Notify();
  Frame();
  EXPECT_TRUE(rows[0]->button->interactable);
  EXPECT_FALSE(rows[1]->button->interactable);
  std::vector<int> clicked;
  Panel().OnOnlineRewardClicked.Add(
      [&clicked](UIOnlineReward& row) { clicked.push_back(row.GetOnlineReward()->Id()); });
  rows[0]->button->Click();
  EXPECT_EQ(clicked, std::vector<int>{71});
  EXPECT_FALSE(Part()->Rewards()[0]->Claimed()) << "the panel claims nothing itself";
}

TEST_F(OnlineRewardPanelsTest, WhenTheCountDownEndsOnScreenOnlyTheCurrentStepsRowIsDue) {
  Object("Panel").SetActive(true);
  Frame();
  const auto& rows = Panel().Rows();
  ASSERT_EQ(rows.size(), 2u);
  Away(300);
  // Away moves the clock without running frames, so the handler for the end of a count-down is
  // called by hand on each row.
  for (const auto& row : rows) row->HandleEndCountdown();
  EXPECT_TRUE(rows[0]->button->interactable);
  EXPECT_FALSE(rows[1]->button->interactable) << "the 15-minute row counted to the 5-minute step";
}

TEST_F(OnlineRewardPanelsTest, WithEveryStepClaimedNoRowIsLitOrClaimable) {
  Part()->DisableFirstTime();
  for (double minutes : {5, 15}) {
    // Played time starts again after a claim, so the second wait is the full 15 minutes and not
    // the 10 that separate the two steps.
    Away(minutes * 60);
    Part()->ClaimReward();
  }
  Object("Panel").SetActive(true);
  // Home is switched on here and has to switch itself off again for the last check to hold.
  Object("Home").SetActive(true);
  Frame();
  for (const auto& row : Panel().Rows()) {
    EXPECT_FALSE(row->highlightNode->ActiveSelf());
    EXPECT_FALSE(row->button->interactable);
    EXPECT_FALSE(row->countDownTime->Owner().ActiveSelf());
    EXPECT_TRUE(row->receivedNode->ActiveSelf());
  }
  EXPECT_FALSE(Object("Home").ActiveSelf()) << "no next step: the button hides";
}

}  // namespace
}  // namespace player_test
