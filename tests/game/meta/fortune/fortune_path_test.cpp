/*
 * Checks the fortune path, where a win streak reaches targets that open chests, from the saved
 * record up to the bars and popups. Three saved numbers drive it: the current streak, the next
 * target and the end of the six-node path, beside lists of the chests taken. A chest is opened by
 * bringing the streak to the target and calling CheckFortuneReward, which grants the reward and
 * moves the target on by three. Tests that open a chest call LoadUi first, because the grant goes
 * through the reward popup. Others cover the resets after a loss and at midnight, the bar's
 * mapping and movement, and the way from the path popup into a level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/level/config/game_config.h"
#include "game/meta/fortune/fortune_handler.h"
#include "game/meta/fortune/fortune_path_popup.h"
#include "game/meta/fortune/ui_fortune_path_progress_bar.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/meta/meta_fixture.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/show_reward_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Offers two kinds of handler: a bare one for the reward rules, and the instantiated bar with its
// nodes for what is drawn.
class FortunePathTest : public meta_test::MetaTest {
 protected:
  static UserSaveData& Record() { return *UserSaveData::Ins(); }
  // Returns -1 when there is no reward, so that a chest which pays 0 coins can be told apart from
  // no chest at all.
  static int CoinsOf(const std::shared_ptr<orvix::RewardDetail>& reward) {
    return reward && !reward->Rewards().empty() ? reward->Rewards().front().Amount() : -1;
  }
  // One chest as the level-complete popup opens it: the target reached, granted (through the reward popup, so a test
  // that opens one loads the popups first), the target moved on.
  struct Opened {
    int id;
    int coins;
  };
  // The index is read before the grant, because CheckFortuneReward moves on to the next chest. For
  // a new player this gives id 0, sets the streak to 3 and leaves the target at 6.
  Opened OpenChest(FortuneHandler& handler) {
    int next = FortuneHandler::GetFortuneIndex();
    UserProperty::SetCurFortuneStreak(UserProperty::maxFortuneStreak().AsInt());
    return {next, CoinsOf(handler.CheckFortuneReward({}))};
  }
  FortuneHandler& BareHandler() { return engine::World::Get().CreateObject("Handler").AddComponent<FortuneHandler>(); }
  // The template brings the progress bar and the reward nodes, so the streak and target a test
  // wants to see must be set before this call.
  FortuneHandler& PathBar() {
    return *engine::scene::Instantiate("meta/fortune_path_bar", &Canvas()).GetComponent<FortuneHandler>();
  }
  static std::vector<std::string> Labels(const FortuneHandler& handler) {
    std::vector<std::string> labels;
    for (const auto& node : handler.rewards) labels.push_back(node->fortuneIndexText->GetText());
    return labels;
  }
  static std::string ChestText(const UIFortuneReward& node) { return node.uiReward->amountText->GetText(); }
};

TEST_F(FortunePathTest, EachTargetOpensTheNextChestWithItsFirstTimePayAndTheCycleStartsAgainAfterTheLast) {
  LoadUi();
  FortuneHandler& handler = BareHandler();
  std::vector<Opened> opened;
  // Six openings go once through the five configured chests and one step into the next cycle.
  for (int chest = 0; chest < 6; ++chest) opened.push_back(OpenChest(handler));
  const int ids[] = {0, 1, 2, 3, 4, 0};
  const int coins[] = {60, 100, 150, 250, 0, 20};  // a fifth chest pays nothing the first time; chest 0 again: base
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(opened[i].id, ids[i]);
    EXPECT_EQ(opened[i].coins, coins[i]);
  }
  // The target starts at 3 and moves by 3 with each of the six chests, which makes 21.
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3 + 6 * 3);
  // The cycle list was emptied after the fifth chest and holds just the new chest 0, while the two
  // lists below keep all five ids and take no second 0.
  EXPECT_EQ(*Record().preFortuneStreak, std::vector<int>{0});
  EXPECT_EQ(*Record().fortuneRewarded, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(*Record().preFortuneFirstReward, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(GameConfig::Ins()->fortuneConfigs[0]->firstReward->Rewards().front().Amount(), 60)
      << "the designer's record is never changed";
}

TEST_F(FortunePathTest, AChestsFirstTimePayIsSavedWithItsChoice) {
  LoadUi();
  // The reward popup is never collected before the restart, so the lists checked below must have
  // been saved when the chest was chosen.
  OpenChest(BareHandler());
  RestartGame();
  EXPECT_EQ(*Record().preFortuneStreak, std::vector<int>{0});
  EXPECT_EQ(*Record().fortuneRewarded, std::vector<int>{0}) << "closed while the chest is presented, it pays no more";
  EXPECT_EQ(*Record().preFortuneFirstReward, std::vector<int>{0});
}

TEST_F(FortunePathTest, RemoteAmountsReplaceTheFirstTimePayOfTheFirstFourChestsAndTheBasePayOfAll) {
  LoadUi();
  // Nothing is set for the second and third chest, so those keep 100 and 150. The normal amount
  // replaces the base pay of 20.
  remoteInts_ = {
      {"fortune_path_reward_first", 70}, {"fortune_path_reward_fourth", 300}, {"fortune_path_reward_normal", 25}};
  FortuneHandler& handler = BareHandler();
  std::vector<int> coins;
  for (int chest = 0; chest < 7; ++chest) coins.push_back(OpenChest(handler).coins);
  // The fifth chest still pays 0 the first time. The last two openings are chests 0 and 1 again,
  // now at the base pay of 25.
  EXPECT_EQ(coins, (std::vector<int>{70, 100, 150, 300, 0, 25, 25}));
  EXPECT_EQ(FortuneHandler::GetFirstRewardValue(3, 0), 300);
  EXPECT_EQ(FortuneHandler::GetFirstRewardValue(2, 0), 150);
  EXPECT_EQ(FortuneHandler::GetFirstRewardValue(4, 0), 0);
  EXPECT_EQ(FortuneHandler::GetFirstRewardValue(0, 1), 70) << "the remote key wins whatever the default";
}

TEST_F(FortunePathTest, ALossBreaksTheStreakAndTheCycleButTodaysFirstTimePaysStayPaid) {
  LoadUi();
  FortuneHandler& handler = BareHandler();
  // Opening chest 0 moves the target to 6 and uses up its first-time pay, which gives the loss
  // something to undo and something to keep.
  OpenChest(handler);
  UserProperty::SetCurFortuneStreak(5);
  UserProperty::SetLastFortuneProgress(0.6667f);
  Record().EnterGame();

  // Puts the streak, the target and the path's end back to 0, 3 and 6, the values a new player
  // has, and empties the cycle list. The day's list of rewarded chests stays, which is why chest 0
  // comes next but pays 20 and not 60.
  UIFortuneTime::ResetWhenLose();
  EXPECT_FALSE(Record().inGameOnExit);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3);
  EXPECT_EQ(UserProperty::customFortuneStreak().AsInt(), 6);
  EXPECT_EQ(UserProperty::LastFortuneProgress().AsFloat(), 0.f);
  EXPECT_TRUE(Record().preFortuneStreak->empty());
  RestartGame();
  EXPECT_EQ(FortuneHandler::GetFortuneIndex(), 0) << "a game closed right after the loss starts a fresh cycle too";
  // The popups are loaded again after the restart, since opening a chest needs the reward popup.
  LoadUi();
  Opened again = OpenChest(BareHandler());
  EXPECT_EQ(again.id, 0);
  EXPECT_EQ(again.coins, 20) << "chest 0 has paid its first-time reward today";
}

TEST_F(FortunePathTest, ANewDayStartsTheWholePathAfreshAndTheTimerCountsToTheNext) {
  UserSaveData& record = Record();
  // An end time one second in the past makes the saved path yesterday's. It is set before the
  // timer is instantiated, because showing the timer is what starts the new day.
  record.fortunePathTime->localTime = Now().AddSeconds(-1);
  record.preFortuneStreak = std::vector<int>{0, 1};
  record.fortuneRewarded = std::vector<int>{0, 1};
  record.preFortuneFirstReward = std::vector<int>{0, 1};
  UserProperty::SetCurFortuneStreak(7);
  UserProperty::SetMaxFortuneStreak(9);
  UserProperty::SetCustomFortuneStreak(12);
  LoadUi();
  UIFortuneTime& timer = *engine::scene::Instantiate("meta/fortune_time", &Canvas()).GetComponent<UIFortuneTime>();

  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3);
  EXPECT_EQ(UserProperty::customFortuneStreak().AsInt(), 6);
  EXPECT_TRUE(record.preFortuneStreak->empty());
  EXPECT_TRUE(record.fortuneRewarded->empty());
  // Unlike the two lists above, this one survives the change of day.
  EXPECT_EQ(*record.preFortuneFirstReward, (std::vector<int>{0, 1})) << "kept for good";
  EXPECT_EQ(record.fortunePathTime->LocalTime(), engine::DateTime::FromCivil(2026, 3, 3, 0, 0));
  // Fourteen hours are left until midnight, so the fixture's clock stands at 10:00 on 2 March. The
  // label cuts off the minute already begun and reads 13h 59m.
  EXPECT_NEAR(timer.Seconds(), 14 * 3600, 1);
  EXPECT_EQ(timer.timeText->GetText(), "13h 59m");

  // Shown again the same day, it leaves the streak alone.
  UserProperty::SetCurFortuneStreak(2);
  UserProperty::SetLastFortuneProgress(0.6667f);
  // Switching the object off and on shows the timer again; its end time is still ahead, so nothing
  // may be reset.
  timer.Owner().SetActive(false);
  timer.Owner().SetActive(true);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 2);

  // Left in the background overnight, its count-down stood still: back in front, it starts the new day.
  engine::World::Get().SendPause(true);
  // The clock passes midnight while the game is paused, so the return to the front has to notice
  // it. At 6:00 the next midnight is 18 hours away.
  SetClock(engine::DateTime::FromCivil(2026, 3, 3, 6, 0));
  engine::World::Get().SendPause(false);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);
  EXPECT_EQ(UserProperty::LastFortuneProgress().AsFloat(), 0.f) << "the next win's bar starts from an empty path";
  EXPECT_EQ(record.fortunePathTime->LocalTime(), engine::DateTime::FromCivil(2026, 3, 4, 0, 0));
  EXPECT_NEAR(timer.Seconds(), 18 * 3600, 1);
}

// One sample: where the nodes sit on the bar, the share of the streak that is done, and the fill
// that should be drawn for it.
struct AdjustCase {
  std::vector<float> notes;
  float p;
  float shown;
};

// The streak advances in equal steps but the nodes are spaced unevenly, so the share is mapped
// piece by piece. With three nodes 0.5 means one and a half steps, halfway between 0.2 and 0.5,
// hence 0.35. With six nodes 0.75 means four and a half steps, halfway between 0.6 and 0.8. Values
// outside 0 to 1 are clamped, and without nodes the share is returned as it is.
TEST_F(FortunePathTest, TheBarMeetsEachNodeExactlyWhenTheStreakDoes) {
  const std::vector<float> three = {0.2f, 0.5f, 1.f};
  const std::vector<float> six = {0.1f, 0.2f, 0.3f, 0.6f, 0.8f, 1.f};
  const AdjustCase cases[] = {
      {three, 0.5f, 0.35f}, {three, 1.f / 3, 0.2f}, {three, 2.f / 3, 0.5f},  {three, 0, 0},
      {three, 1, 1},        {three, 1.5f, 1},       {three, -0.5f, 0},       {six, 3.f / 6, 0.3f},
      {six, 4.f / 6, 0.6f}, {six, 0.75f, 0.7f},     {{0.5f, 1}, 0.3f, 0.3f}, {{}, 0.3f, 0.3f},
  };
  UIFortunePathProgressBar& bar = engine::World::Get().CreateObject("Bar").AddComponent<UIFortunePathProgressBar>();
  for (const AdjustCase& adjust : cases) {
    SCOPED_TRACE(testing::Message() << adjust.notes.size() << " nodes at " << adjust.p);
    bar.notePercents = adjust.notes;
    EXPECT_NEAR(bar.AdjustPercent(adjust.p), adjust.shown, 1e-5f);
  }
}

TEST_F(FortunePathTest, ReachedNodesShowTheirMarkAtOnceOrGrowItAtTheEndOfAMove) {
  LoadUi();
  UserProperty::SetCurFortuneStreak(0);
  FortuneHandler& handler = PathBar();
  Frame();  // started: the bar stands at the last value
  UIFortunePathProgressBar& bar = *handler.uIProgressBar;
  auto mark = [&bar](int node) { return bar.noteRewards[node]->reachNote.Get(); };
  // One third is exactly the first of three nodes, so its mark and text colour change at once
  // while the second node stays unmarked.
  bar.SetPercent(1.f / 3);
  EXPECT_TRUE(Shown(mark(0)));
  EXPECT_FALSE(mark(1)->ActiveSelf());
  EXPECT_EQ(bar.noteRewards[0]->fortuneIndexText->color, bar.noteRewards[0]->reachTextColor);

  // The move lasts 0.3 seconds. The samples fall at 0.2, still on the way, at 0.35, just arrived
  // with the mark still growing, and at 0.95, when everything has settled.
  bar.SetPercent(1.f, 0.3f, 0, nullptr);
  Seconds(0.2f);
  EXPECT_FALSE(mark(2)->ActiveSelf()) << "marked when the bar arrives";
  Seconds(0.15f);
  EXPECT_TRUE(mark(2)->ActiveSelf());
  EXPECT_LT(mark(2)->LocalScale().x, 1.f);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(mark(1)));
  EXPECT_TRUE(Shown(mark(2)));
  EXPECT_EQ(bar.image->fillAmount, 1.f);

  // Going back to zero must take the marks away and restore the text colour, as the same nodes
  // serve the next stretch of the path.
  bar.SetPercent(0);
  EXPECT_FALSE(mark(0)->ActiveSelf());
  EXPECT_EQ(bar.noteRewards[0]->fortuneIndexText->color, bar.noteRewards[0]->notReachTextColor);
}

TEST_F(FortunePathTest, AnInverseBarFillsWhatIsLeftWhileMovingAsWellAsAtOnce) {
  LoadUi();
  FortuneHandler& handler = PathBar();
  Frame();
  UIFortunePathProgressBar& bar = *handler.uIProgressBar;
  bar.inverse = true;
  // An inverse bar fills one minus its value, so 0.25 is drawn as 0.75.
  bar.SetPercent(0.25f);
  EXPECT_NEAR(bar.image->fillAmount, 0.75f, 1e-4f);

  bar.SetPercent(2.f / 3, 0.3f, 0, nullptr);
  // Halfway through the move the fill has to lie strictly between its start of 0.75 and its end of
  // one third.
  Seconds(0.15f);
  EXPECT_GT(bar.image->fillAmount, 1.f / 3);
  EXPECT_LT(bar.image->fillAmount, 0.75f);
  Seconds(0.3f);
  EXPECT_NEAR(bar.image->fillAmount, 1.f / 3, 1e-4f) << "no jump to the other end when the move stops";

  // Zero is a special case: the plain rule would give a full bar.
  bar.SetPercent(0);
  EXPECT_EQ(bar.image->fillAmount, 0.f) << "an empty inverse bar shows nothing";
}

TEST_F(FortunePathTest, TheLevelCompleteBarNumbersItsNodesUpToTheTargetAndShowsTheNextChest) {
  LoadUi();
  FortuneHandler& opener = BareHandler();
  OpenChest(opener);  // chest 0 paid; the target is 6
  UserProperty::SetCurFortuneStreak(4);
  // The saved progress of 1 is what the last win left behind, and it is set before the bar is
  // made, as the bar starts from it.
  UserProperty::SetLastFortuneProgress(1.f);
  FortuneHandler& handler = PathBar();
  EXPECT_EQ(Labels(handler), (std::vector<std::string>{"4", "5", "6"}));
  EXPECT_EQ(ChestText(*handler.rewards[2]), "x100") << "chest 1's first-time pay";
  Frame();
  EXPECT_EQ(handler.uIProgressBar->percent, 0.f) << "a bar left full starts empty";

  UserProperty::SetCurFortuneStreak(5);
  handler.SetProgress();
  Seconds(0.4f);
  // The stretch runs from 3 to 6, so a streak of 5 is two of three steps. That is above 0.6, so
  // the second animation would be used.
  EXPECT_NEAR(UserProperty::LastFortuneProgress().AsFloat(), 2.f / 3, 1e-5f);
  EXPECT_NEAR(handler.uIProgressBar->percent, 0.6667f, 1e-4f);
  EXPECT_TRUE(handler.UseSecondFortuneTrigger());

  UserProperty::SetCurFortuneStreak(6);
  // The progress is set before the chest is checked, because the check moves the target on from 6.
  handler.SetProgress();
  std::shared_ptr<orvix::RewardDetail> reward = handler.CheckFortuneReward({});
  EXPECT_EQ(CoinsOf(reward), 100);
  handler.SetRewardStatus();
  // The check icon appears about two seconds after SetRewardStatus: not yet at 1.9, but at 2.1.
  Seconds(1.9f);
  EXPECT_FALSE(handler.rewards[2]->checkIcon->ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(handler.rewards[2]->checkIcon->ActiveSelf());
}

TEST_F(FortunePathTest, TheChestIsPresentedByTheRewardPopupWhichHoldsTheCallersSequence) {
  LoadUi();
  FortuneHandler& handler = PathBar();
  const std::pair<float, ShowRewardTrigger> cases[] = {{0.6f, ShowRewardTrigger::fortune1},
                                                       {1.f, ShowRewardTrigger::fortune2}};
  const int coins[] = {60, 100};
  const double before = Coin::Value();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The percentage is set by hand because it decides the animation: 0.6 takes the first, 1 the
    // second.
    handler.uIProgressBar->percent = cases[i].first;
    engine::Sequence caller = engine::tween::NewSequence();
    // Ten seconds is longer than the waits of this round together, so a sequence that isn't
    // playing has been held and has not simply run out.
    caller.AppendInterval(10);
    UserProperty::SetCurFortuneStreak(UserProperty::maxFortuneStreak().AsInt());
    std::shared_ptr<orvix::RewardDetail> reward = handler.CheckFortuneReward(caller);
    ShowRewardPopup* popup = ShowRewardPopup::Ins();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewarDetail, reward);
    EXPECT_EQ(CoinsOf(popup->rewarDetail), coins[i]);
    EXPECT_EQ(popup->chestRewardType, cases[i].second);
    EXPECT_FALSE(caller.IsPlaying()) << "held while the chest is presented";
    Seconds(3);
    popup->Collect();
    Seconds(1);
    EXPECT_TRUE(caller.IsPlaying()) << "given back once it closes";
    EXPECT_EQ(ShowRewardPopup::Ins(), nullptr);
    // The interval still has time left, so the sequence is ended here and does not run on into the
    // next round.
    caller.Kill();
  }
  // The two chests pay their first-time 60 and 100.
  EXPECT_EQ(Coin::Value(), before + 160) << "each chest granted once, when tapped";
}

TEST_F(FortunePathTest, TheSecondAnimationPresentsAChestOnlyAboveSixTenths) {
  FortuneHandler& handler = BareHandler();
  handler.uIProgressBar = engine::World::Get().CreateObject("Bar").AddComponent<UIFortunePathProgressBar>();
  // The comparison is strict: 0.6 itself stays with the first animation and 0.61 takes the second.
  const std::pair<float, bool> cases[] = {{0.6f, false}, {0.61f, true}, {0.f, false}, {1.f, true}};
  for (auto [percent, second] : cases) {
    handler.uIProgressBar->percent = percent;
    EXPECT_EQ(handler.UseSecondFortuneTrigger(), second) << percent;
  }
}

TEST_F(FortunePathTest, TheDaysPathShowsTheChestJustTakenAndTheChestsStillAhead) {
  LoadUi();
  FortuneHandler& opener = BareHandler();
  OpenChest(opener);
  OpenChest(opener);                                             // chests 0 and 1 paid; the target is 9
  // With an end time an hour ahead, opening the popup doesn't count as a new day, which would
  // reset the streak and the target set up here.
  Record().fortunePathTime->localTime = Now().AddSeconds(3600);  // the day's path is running
  UserProperty::SetCurFortuneStreak(7);
  UserProperty::SetLevel(7);
  FortunePathPopup* popup = FortunePathPopup::Show();
  Seconds(0.5f);
  FortuneHandler& path = *popup->fortuneHandler;
  // The path ended at 6 and the target is 9, so it moves on by six nodes and now runs from 7 to
  // 12.
  EXPECT_EQ(UserProperty::customFortuneStreak().AsInt(), 12) << "the six nodes move on once the target passes them";
  EXPECT_EQ(Labels(path), (std::vector<std::string>{"7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(ChestText(*path.rewards[2]), "x150") << "node 9 is ahead: chest 2";
  EXPECT_EQ(ChestText(*path.rewards[5]), "x250") << "node 12: the chest after it";
  // One win past 6 is one of six steps.
  EXPECT_NEAR(path.uIProgressBar->percent, 1.f / 6, 1e-4f);
  EXPECT_EQ(popup->playButton->Owner().GetComponentInChildren<engine::Text>(true)->GetText(), "Level 7");

  // Once node 9 is passed it shows the chest just taken at its first-time pay.
  UserProperty::SetCurFortuneStreak(9);
  // The labels on the chests are worked out again here. No further chest was opened, so the last
  // one taken is chest 1, with 100 coins.
  path.SetRewardDetail();
  EXPECT_EQ(ChestText(*path.rewards[2]), "x100");
}

TEST_F(FortunePathTest, OnlyOnePathPopupOpensAndDismissForgetsIt) {
  LoadUi();
  FortunePathPopup* popup = FortunePathPopup::Show();
  EXPECT_EQ(FortunePathPopup::Show(), popup);
  Seconds(0.5f);
  EXPECT_EQ(engine::World::Get().FindComponents<FortunePathPopup>(true).size(), 1u);
  // Dismiss clears the instance at once, while the object itself goes within the next half second.
  // A Show after that creates a new popup.
  FortunePathPopup::Dismiss();
  EXPECT_EQ(FortunePathPopup::Instance(), nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(engine::World::Get().FindComponents<FortunePathPopup>(true).empty());
  FortunePathPopup* again = FortunePathPopup::Show();
  ASSERT_NE(again, nullptr);
  Seconds(0.5f);
  again->playButton->Click();
  Seconds(0.5f);
  EXPECT_EQ(FortunePathPopup::Instance(), nullptr) << "play closes it";
}

TEST_F(FortunePathTest, PlayingFromThePathNeedsALifeUnlessUnlimitedLivesRun) {
  struct {
    int lives;
    int protectSeconds;
    bool needs;
  } const cases[] = {{0, 0, true}, {0, 600, false}, {1, 0, false}};
  for (const auto& lives : cases) {
    // AddValue takes a difference, so subtracting the current value brings the balance to exactly
    // the wanted number of lives.
    Life::AddValue(lives.lives - Life::Value(), true);
    // An end time of now means that no unlimited lives are running, while 600 seconds ahead lets a
    // player without lives go on.
    Record().healthProtectTime->localTime = Now().AddSeconds(lives.protectSeconds);
    EXPECT_EQ(FortunePathPopup::NeedsLives(), lives.needs) << lives.lives << " " << lives.protectSeconds;
  }
}

TEST_F(FortunePathTest, PlayFromThePathOpensTheLevelStartOrWithoutALifeTheLivesShop) {
  LoadUi();
  for (bool noLife : {true, false}) {
    SCOPED_TRACE(noLife);
    Life::AddValue((noLife ? 0 : 1) - Life::Value(), true);
    // Unlimited lives are switched off in both rounds, so the life count alone decides which popup
    // opens.
    Record().healthProtectTime->localTime = Now();
    FortunePathPopup* popup = FortunePathPopup::Show();
    Seconds(0.5f);
    popup->playButton->Click();
    Seconds(0.5f);
    std::vector<LevelPlayPopup*> starts = engine::World::Get().FindComponents<LevelPlayPopup>(true);
    EXPECT_EQ(ShopLifePopup::ins() != nullptr, noLife);
    ASSERT_EQ(starts.size(), noLife ? 0u : 1u);
    // Each round closes what it opened. The second round expects no lives shop, so one left over
    // from the first would fail it.
    if (noLife) {
      EXPECT_FALSE(ShopLifePopup::ins()->bg->ActiveSelf()) << "opened over home";
      ShopLifePopup::ins()->Hide();
    } else {
      EXPECT_TRUE(starts[0]->inHome);
      EXPECT_FALSE(starts[0]->isRestart);
      starts[0]->Hide();
    }
    Seconds(0.5f);
  }
}

TEST_F(FortunePathTest, LoadingTheChestsDrawsNothingFromTheGamesGenerator) {
  engine::random::Seed(11);
  const std::uint32_t expected = engine::random::NextUInt();
  engine::random::Seed(11);
  // The chest settings are read between seeding and drawing. If loading them drew even one number,
  // the value below would differ from the expected one.
  ASSERT_EQ(GameConfig::Ins()->fortuneConfigs.size(), 5u);
  EXPECT_EQ(engine::random::NextUInt(), expected) << "the same seed must build the same levels with or without chests";
}

TEST_F(FortunePathTest, ANewPlayerStartsOnTheShippedPathOfFourChests) {
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3);
  EXPECT_EQ(UserProperty::customFortuneStreak().AsInt(), 6);
  EXPECT_EQ(UserProperty::LBRewardCheckPoint().AsInt(), 100);
  EXPECT_EQ(UserProperty::Name(), "New Player");

  // Reads the content file that ships with the game, not the fixture's settings, which have five
  // chests and not four.
  std::ifstream file(std::filesystem::path(TESTS_SOURCE_DIR) / ".." / "content" / "GameAssets" / "GameConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  const engine::Value shipped = engine::ParseJson(text.str());
  const auto& chests = shipped["fortuneConfigs"].AsArray();
  ASSERT_EQ(chests.size(), 4u);
  for (std::size_t i = 0; i < chests.size(); ++i) {
    SCOPED_TRACE(i);
    // Each id must equal its place in the list, so reordering or removing an entry means
    // renumbering the rest.
    EXPECT_EQ(chests[i]["fortuneId"].AsInt(), static_cast<std::int64_t>(i)) << "ids index the list";
    // Looks at the lower bound of the first currency, so each first-time reward needs at least one
    // currency entry.
    auto coins = [&](const char* reward) {
      return chests[i][reward]["currencies"][std::size_t{0}]["amount"]["min"].AsInt();
    };
    EXPECT_GT(coins("firstReward"), coins("baseReward"));
  }
}

}  // namespace
}  // namespace game
