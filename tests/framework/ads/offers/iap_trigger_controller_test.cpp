/*
 * Drives the trigger controller through its whole cycle: triggers are written as JSON and loaded,
 * actions raise their progress, and entering a location offers a package from those that are due.
 * Most tests call the shared controller directly and read the result from a listener's log and
 * from the progress and eventCount of the trigger data. A trigger is due once progress reaches
 * frequences while eventCount is below sessionEvent; firing clears the first and raises the
 * second. One test goes through CoreHandler instead, to fix the order of quests, triggers and
 * event.
 */
#include "framework/ads/offers/iap_trigger_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/ads/offers/iap_trigger_listener.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/quests/user_quest.h"
#include "logged_errors.h"

namespace orvix {
namespace {

// The JSON in the tests repeats these action and location ids as literals (71, 72, 5003), so a
// change here has to be made there as well.
constexpr int kWin = 71;
constexpr int kLose = 72;
constexpr int kShop = 5003;
// No trigger written in these tests uses this location, which makes it the place where nothing may
// fire.
constexpr int kHome = 5004;
// Two stats of the shipped user properties, and the shipped coins (200 at the start).
constexpr int kLevel = 1945832593;
constexpr int kMissionPass = 667217632;
constexpr int kCoin = 1001;

// Notes every package offered to it; a failing one throws instead, as a broken shop would.
class OfferLog : public IAPTriggerListener {
 public:
  // The throw comes before the package is noted, so offered holds only offers that went through.
  // The location is cleared before the nested entry; otherwise an offer made inside that entry
  // would enter again in turn.
  void OnIAPTrigger(std::shared_ptr<IAPPackageId> iapPackageId) override {
    if (fail) throw std::runtime_error("the shop is broken");
    offered.push_back(iapPackageId->id);
    if (reenter == 0) return;
    int location = reenter;
    reenter = 0;
    IAPTriggerController::Ins()->OnEnterLocation(location);
  }

  std::vector<int> offered;
  bool fail = false;
  // The location to enter again from within the next offer, as a popup marking that location would.
  int reenter = 0;
};

// Runs a check when the scope it is bound to is told.
struct QuestWatch {
  std::function<void()> check;
  void Heard(BaseUserData&) { check(); }
};

class IAPTriggerControllerTest : public player_test::PlayerTest {
 protected:
  // The package asset with these triggers (a JSON list), read by a fresh Init.
  IAPTriggerController& WithTriggers(const std::string& triggers) {
    // The order counts: the file is written first, Reload then reads it, and Init builds the
    // trigger data from the reloaded asset. Since the controller is shared, Init is also what sets
    // progress and eventCount back to 0.
    WriteContent("GameAssets/IAPPackageAsset.json", R"({"triggers": )" + triggers + "}");
    IAPPackageAsset::Reload();
    IAPTriggerController& controller = *IAPTriggerController::Ins();
    controller.Init();
    return controller;
  }
  // Adding the component is enough to join the controller's listeners, so no test has to register
  // one to be heard. The reference is good only until the owning object is destroyed.
  OfferLog& AddListener(const std::string& name = "Offers") {
    return engine::World::Get().CreateObject(name).AddComponent<OfferLog>();
  }
  // Goes straight to the controller, past the quests and the game action event. Only the action id
  // matters to these triggers: the 100 does not scale the count, as one call adds one for each
  // time a trigger lists the action.
  static void Act(int actionId, int times = 1) {
    for (int i = 0; i < times; ++i) IAPTriggerController::Ins()->OnUserAction(ActionData(actionId, 5, 6, 7), 100);
  }
  static void Enter(int location) { IAPTriggerController::Ins()->OnEnterLocation(location); }
  // Names the triggers that are due at a location, in the controller's order. Asking does not fire
  // them, so it can be called between steps without changing the outcome.
  static std::vector<std::string> Actives(int location) {
    std::vector<std::string> names;
    for (const auto& data : IAPTriggerController::Ins()->GetActives(location)) names.push_back(data->ToString());
    return names;
  }
};

TEST_F(IAPTriggerControllerTest, FiresOnceTheCountIsReachedAndOnlyAsOftenAsTheRunAllows) {
  IAPTriggerController& controller = WithTriggers(R"([
      {"id": 1, "name": "once", "locationId": 5003, "frequences": 3, "sessionEvent": 1, "actions": [71],
       "nonTargetedPackageIds": [{"groupId": 5001, "id": 11}]},
      {"id": 2, "name": "twice", "locationId": 5003, "frequences": 2, "sessionEvent": 2, "actions": [72],
       "nonTargetedPackageIds": [{"groupId": 5001, "id": 22}]}])");
  OfferLog& log = AddListener();

  // Leaves "once" at 2 of 3 and "twice" at 1 of 2. One more action of each kind then makes both
  // due, but only for the shop.
  Act(kWin, 2);
  Act(kLose);
  Enter(kShop);
  EXPECT_TRUE(log.offered.empty()) << "neither count is reached";
  Act(kWin);
  Act(kLose);
  Enter(kHome);
  EXPECT_TRUE(log.offered.empty()) << "a trigger fires at its own location only";
  EXPECT_EQ(Actives(kShop), (std::vector<std::string>{"once", "twice"}));

  Enter(kShop);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 22})) << "the second entry finds nothing due";
  EXPECT_TRUE(Actives(kShop).empty());

  // Ten wins raise the progress of "once", yet its single allowed firing is used up. The one loss
  // puts "twice" at 1 of 2, since firing had set it back to 0.
  Act(kWin, 10);
  Act(kLose);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 22})) << "one action since firing is not a new count";
  Act(kLose);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 22, 22}));
  // The progress of "twice" passes 2 again, but its eventCount already equals its sessionEvent of
  // 2.
  Act(kLose, 5);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 22, 22})) << "both are spent for this run";

  const IAPTriggerData& spent = *controller.triggerDatas.at(0);
  // Progress was cleared when the trigger fired, so the 10 comes entirely from the ten wins after
  // that.
  EXPECT_EQ(spent.progress, 10) << "counting goes on once spent";
  EXPECT_EQ(spent.eventCount, 1);
  EXPECT_FALSE(spent.Activable());
  EXPECT_EQ(controller.triggerDatas.at(1)->eventCount, 2);
}

TEST_F(IAPTriggerControllerTest, AnActionListedTwiceCountsTwiceAndADueTriggerIsListedOnce) {
  IAPTriggerController& controller = WithTriggers(R"([
      {"id": 1, "name": "double", "locationId": 5003, "frequences": 4, "sessionEvent": 3, "actions": [71, 71, 72],
       "nonTargetedPackageIds": [{"id": 11}]}])");
  // With actions 71, 71 and 72, one win adds 2. The second win brings 4 and the three losses 3
  // more, giving 7 against a frequences of 4, still with a single entry among the actives.
  Act(kWin);
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 2);
  EXPECT_TRUE(Actives(kShop).empty());
  Act(kWin);
  Act(kLose, 3);
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 7);
  EXPECT_EQ(Actives(kShop), (std::vector<std::string>{"double"}));
  // The per-action index keeps one entry for each listing, and that is how a single win comes to
  // count twice.
  EXPECT_EQ(controller.actionTriggerDatas.at(kWin).size(), 2u);

  Act(99);
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 7) << "an action no trigger lists does nothing";
  // Firing sets progress to 0 rather than taking off the 4 it needed, so the surplus of 3 is not
  // carried over.
  Enter(kShop);
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 0);
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 1);

  controller.Init();
  EXPECT_EQ(controller.triggerDatas.size(), 1u) << "a second Init starts afresh instead of adding";
  EXPECT_EQ(controller.actionTriggerDatas.at(kWin).size(), 2u);
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 0);
}

TEST_F(IAPTriggerControllerTest, ConditionsCombineByTheTriggerType) {
  // The player: level 7, mission pass 2, 200 coins less 0.4, which a condition reads as 199.
  ASSERT_TRUE(UserData::SetStat(kLevel, 7));
  ASSERT_TRUE(UserData::SetStat(kMissionPass, 2));
  // The fraction is cut off, not rounded: rounding would read 200, and the first case that
  // compares coins with 199 would no longer fire.
  UserCurrency::Get(kCoin)->SetValue(199.6);
  struct Case {
    const char* type;
    const char* conditions;
    bool fires;
  };
  // An empty list passes under both types, so "any" does not mean that at least one condition must
  // exist. The failing rows sit right at the limit: level 7 is neither greater nor less than 7,
  // and 199 is not at most 198. In the fifth row 7 > 7 fails, but 2 differs from 3, and one match
  // is enough.
  const Case cases[] = {
      {"AllConditionsMatched", "[]", true},
      {"AnyConditionMatched", "[]", true},
      {"AllConditionsMatched",
       R"([{"contentId": 1945832593, "compareType": "GreaterOrEqual", "value": 7},
           {"contentId": 1001, "compareType": "Equal", "value": 199, "scope": "UserCurrency"}])",
       true},
      {"AllConditionsMatched",
       R"([{"contentId": 1945832593, "compareType": "Greater", "value": 7},
           {"contentId": 1001, "compareType": "Equal", "value": 199, "scope": "UserCurrency"}])",
       false},
      {"AnyConditionMatched",
       R"([{"contentId": 1945832593, "compareType": "Greater", "value": 7},
           {"contentId": 667217632, "compareType": "NotEqual", "value": 3}])",
       true},
      {"AnyConditionMatched",
       R"([{"contentId": 1945832593, "compareType": "LessThan", "value": 7},
           {"contentId": 1001, "compareType": "LessOrEqual", "value": 198, "scope": "UserCurrency"}])",
       false},
      // A stat the player does not have reads as 0.
      {"AllConditionsMatched", R"([{"contentId": 424242, "compareType": "Equal", "value": 0}])", true},
      // A scope the controller does not know fails even a comparison that accepts everything.
      {"AnyConditionMatched", R"([{"contentId": 1945832593, "compareType": "None", "scope": 7}])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.conditions);
    WithTriggers(std::string(R"([{"name": "t", "locationId": 5003, "frequences": 1, "actions": [71],
        "nonTargetedPackageIds": [{"id": 11}], "triggerType": ")") +
                 c.type + R"(", "conditions": )" + c.conditions + "}]");
    OfferLog& log = AddListener();
    Act(kWin);
    Enter(kShop);
    EXPECT_EQ(log.offered.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(Actives(kShop).size(), c.fires ? 0u : 1u) << "a trigger that does not pass stays due";
    // The listener goes before the next case starts, and the frame lets the removal finish, so
    // each log sees only its own case. After this the reference must not be used.
    log.Owner().Destroy();
    Frame();
  }
}

TEST_F(IAPTriggerControllerTest, ACurrencyThatDoesNotExistFailsItsCondition) {
  // The comparison accepts any value, so only the missing currency can make this fail. That
  // differs from a missing stat, which reads as 0 and can still pass. With frequences left out,
  // one action is enough to be due.
  WithTriggers(R"([{"name": "ghost coins", "locationId": 5003, "actions": [71], "nonTargetedPackageIds": [{"id": 11}],
      "conditions": [{"contentId": 4242, "compareType": "None", "scope": "UserCurrency"}]}])");
  OfferLog& log = AddListener();
  Act(kWin);
  Enter(kShop);
  EXPECT_TRUE(log.offered.empty());
  EXPECT_EQ(Actives(kShop).size(), 1u);
}

TEST_F(IAPTriggerControllerTest, TargetedTriggersOfferOnlyTheFirstMatchingSegment) {
  ASSERT_TRUE(UserData::SetStat(kLevel, 3));
  // Segments are tried in order and the first match wins. At level 3 only "everyone" matches,
  // giving 34. At level 6 "payers" passes its level check but fails its second stat, so "mid"
  // gives 33. At level 12 "veterans" gives 31, although later segments match as well. Package 11
  // never appears, because a targeted trigger that has segments does not use the untargeted list.
  WithTriggers(R"([{"name": "targeted", "locationId": 5003, "sessionEvent": 5, "actions": [71],
      "userTargeted": true, "nonTargetedPackageIds": [{"id": 11}],
      "targetedContents": [
        {"name": "veterans", "userStats": [{"contentId": 1945832593, "compareType": "GreaterOrEqual", "value": 10}],
         "contents": [{"id": 31}]},
        {"name": "payers", "userStats": [{"contentId": 1945832593, "compareType": "GreaterOrEqual", "value": 5},
                                         {"contentId": 153247474, "compareType": "Equal", "value": 1}],
         "contents": [{"id": 32}]},
        {"name": "mid", "userStats": [{"contentId": 1945832593, "compareType": "GreaterOrEqual", "value": 5}],
         "contents": [{"id": 33}]},
        {"name": "everyone", "contents": [{"id": 34}]}]}])");
  OfferLog& log = AddListener();

  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{34})) << "a segment without stats matches";
  ASSERT_TRUE(UserData::SetStat(kLevel, 6));
  Act(kWin);
  Enter(kShop);
  ASSERT_TRUE(UserData::SetStat(kLevel, 12));
  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{34, 33, 31})) << "every stat of a segment must hold";
}

TEST_F(IAPTriggerControllerTest, NoCandidateLeavesTheTriggerDueEvenWithUntargetedPackages) {
  IAPTriggerController& controller = WithTriggers(R"([
      {"name": "segments fail", "locationId": 5003, "actions": [71], "userTargeted": true,
       "nonTargetedPackageIds": [{"id": 11}],
       "targetedContents": [{"name": "rich", "userStats": [{"contentId": 1945832593, "compareType": "Greater",
                                                             "value": 50}], "contents": [{"id": 31}]}]},
      {"name": "untargeted empty", "locationId": 5003, "actions": [71]},
      {"name": "targeted without segments", "locationId": 5003, "actions": [71], "userTargeted": true,
       "nonTargetedPackageIds": [{"id": 12}]}])");
  OfferLog& log = AddListener();
  Act(kWin);
  Enter(kShop);
  // Only the third trigger finds a candidate. The first has a segment that does not match and the
  // second has no packages, so both keep their progress and spend no firing.
  EXPECT_EQ(log.offered, (std::vector<int>{12})) << "with no segments the untargeted list serves";
  EXPECT_EQ(Actives(kShop), (std::vector<std::string>{"segments fail", "untargeted empty"}));
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 1);
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 0);

  // No new action is needed, because the progress of 1 was kept. Package 12 is not offered again,
  // since its trigger went back to 0 when it fired.
  ASSERT_TRUE(UserData::SetStat(kLevel, 51));
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{12, 31})) << "it fires once the player joins the segment";
}

TEST_F(IAPTriggerControllerTest, ThePackageIsDrawnFromTheCandidates) {
  // The fixed seed makes the 300 draws repeatable. An even draw gives about 100 for each package,
  // so the bound of 60 leaves wide room while still catching a package that is hardly ever picked.
  // The sessionEvent of 1000 keeps the trigger from running out within the loop.
  engine::random::Seed(7);
  WithTriggers(R"([{"name": "pick", "locationId": 5003, "sessionEvent": 1000, "actions": [71],
      "nonTargetedPackageIds": [{"id": 11}, {"id": 12}, {"id": 13}]}])");
  OfferLog& log = AddListener();
  std::map<int, int> counts;
  for (int i = 0; i < 300; ++i) {
    Act(kWin);
    Enter(kShop);
  }
  for (int id : log.offered) counts[id] += 1;
  ASSERT_EQ(log.offered.size(), 300u);
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [id, count] : counts) {
    EXPECT_GE(id, 11);
    EXPECT_LE(id, 13);
    EXPECT_GT(count, 60) << "package " << id;
  }
}

TEST_F(IAPTriggerControllerTest, ListenersHearWhileEnabledInTheOrderTheyJoined) {
  WithTriggers(R"([{"name": "t", "locationId": 5003, "sessionEvent": 9, "actions": [71],
      "nonTargetedPackageIds": [{"id": 11}]}])");
  IAPTriggerController& controller = *IAPTriggerController::Ins();
  OfferLog& first = AddListener("First");
  OfferLog& second = AddListener("Second");
  // This listener joined when its component was added. Registering it again must neither add an
  // entry nor move it, as its place at index 0 shows below.
  controller.RegisterListener(first);
  EXPECT_EQ(controller.listeners.size(), 2u) << "no duplicates";

  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(first.offered.size(), 1u);
  EXPECT_EQ(second.offered.size(), 1u);
  EXPECT_EQ(controller.listeners.at(0).Get(), &first);

  // The offer made while the listener is disabled is not kept for it: its count stays at 1 here
  // and reaches only 2 after the next offer. Once enabled again, it is found behind the first
  // listener.
  second.Owner().SetActive(false);
  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(second.offered.size(), 1u) << "a disabled listener hears nothing";
  second.Owner().SetActive(true);
  EXPECT_EQ(controller.listeners.at(1).Get(), &second);
  // Destroying the object takes its listener out of the list, so the next entry reaches the
  // remaining one alone.
  first.Owner().Destroy();
  Frame();
  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(second.offered.size(), 2u);
  EXPECT_EQ(controller.listeners.size(), 1u);
}

TEST_F(IAPTriggerControllerTest, WithoutListenersADueTriggerStillFires) {
  IAPTriggerController& controller = WithTriggers(R"([{"name": "t", "locationId": 5003, "frequences": 2,
      "sessionEvent": 2, "actions": [71], "nonTargetedPackageIds": [{"id": 11}]}])");
  Act(kWin, 2);
  // The firing is spent although nobody hears it: progress returns to 0 and one of the two allowed
  // firings is gone.
  Enter(kShop);
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 0);
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 1);
  EXPECT_TRUE(Actives(kShop).empty());
}

TEST_F(IAPTriggerControllerTest, AListenerThatThrowsStopsThePassAndLeavesTheTriggerDue) {
  IAPTriggerController& controller = WithTriggers(R"([
      {"name": "first", "locationId": 5003, "actions": [71], "nonTargetedPackageIds": [{"id": 11}]},
      {"name": "second", "locationId": 5003, "actions": [71], "nonTargetedPackageIds": [{"id": 12}]}])");
  OfferLog& log = AddListener();
  log.fail = true;
  Act(kWin);
  // The exception leaves the controller in the middle of its pass, so "second" is not reached.
  // Progress and eventCount of "first" must still be untouched at that point, which is why the
  // later entry offers both packages without a new action.
  EXPECT_THROW(Enter(kShop), std::runtime_error);
  EXPECT_EQ(Actives(kShop), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(controller.triggerDatas.at(0)->progress, 1);
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 0);

  log.fail = false;
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 12}));
}

TEST_F(IAPTriggerControllerTest, EnteringTheLocationAgainWhileAnOfferIsPresentedFiresEachTriggerOnce) {
  IAPTriggerController& controller = WithTriggers(R"([
      {"name": "first", "locationId": 5003, "sessionEvent": 5, "actions": [71], "nonTargetedPackageIds": [{"id": 11}]},
      {"name": "second", "locationId": 5003, "sessionEvent": 5, "actions": [71],
       "nonTargetedPackageIds": [{"id": 12}]}])");
  OfferLog& log = AddListener();
  // The nested entry starts while "first" is still being offered and its listener has not
  // returned. "first" must be passed over there, and "second" may be offered by only one of the
  // two passes; otherwise 11 or 12 would appear twice.
  log.reenter = kShop;
  Act(kWin);
  Enter(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11, 12}));
  EXPECT_EQ(controller.triggerDatas.at(0)->eventCount, 1);
  EXPECT_EQ(controller.triggerDatas.at(1)->eventCount, 1);
  EXPECT_TRUE(Actives(kShop).empty());
}

TEST_F(IAPTriggerControllerTest, TheHubCountsActionsAfterTheQuestsAndBeforeItsEvent) {
  IAPTriggerController& controller = WithTriggers(R"([{"name": "t", "locationId": 5003, "frequences": 2,
      "actions": [71], "nonTargetedPackageIds": [{"id": 11}]}])");
  // A quest that counts the same action: its group's scope is told as soon as the quest has counted it.
  WriteContent("GameAssets/QuestAsset.json", R"({"groups": [{"id": 4001, "name": "G"}], "datas": [
      {"id": 4101, "name": "Q", "groupId": 4001,
       "require": {"action": {"id": 71, "actionParams": [{}, {}, {}]}, "count": 5}}]})");
  OfferLog& log = AddListener();
  std::vector<std::string> seen;
  // Reads both counters at the moment of the call, quest first and trigger second. "quests 1/0"
  // therefore means that the quest has counted the action and the trigger has not yet.
  auto note = [&](const std::string& who) {
    seen.push_back(who + " " + std::to_string(UserQuest::Ins()->Find(4101)->progress.value) + "/" +
                   std::to_string(controller.triggerDatas.at(0)->progress));
  };
  CoreHandler::OnGameActionEvent().Add([&](ActionData) { note("event"); });
  QuestWatch watch{[&] { note("quests"); }};
  // Subscribing adds no line of its own; the first entry in seen comes from the first action.
  UserQuest::Ins()->Subscribe("4001", BaseUserData::Handler::Bind(watch, &QuestWatch::Heard), false);

  CoreHandler::DoAction(ActionData(kWin), 1);
  CoreHandler::DoAction(ActionData(kWin), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"quests 1/0", "event 1/1", "quests 2/1", "event 2/2"}));
  CoreHandler::EnterLocation(kHome);
  EXPECT_TRUE(log.offered.empty());
  CoreHandler::EnterLocation(kShop);
  EXPECT_EQ(log.offered, (std::vector<int>{11}));
}

TEST_F(IAPTriggerControllerTest, TheShippedOfferComesUpWhenCoinsRunLow) {
  // Uses the shipped asset, so WithTriggers is not called. Action, count and location are read
  // from the trigger itself, while the expected package id is written out at the end.
  IAPTriggerController& controller = *IAPTriggerController::Ins();
  controller.Init();
  OfferLog& log = AddListener();
  const IAPTrigger& trigger = controller.triggerDatas.at(0)->Trigger();
  ASSERT_EQ(trigger.actions.size(), 1u);
  for (int i = 0; i < trigger.frequences; ++i) Act(trigger.actions[0]);
  Enter(trigger.locationId);
  EXPECT_TRUE(log.offered.empty()) << "the player still has 200 coins";
  // The first entry failed only on the coins and kept the progress, so lowering the balance is
  // enough for the next entry to offer the package.
  UserCurrency::Get(kCoin)->SetValue(40);
  Enter(trigger.locationId);
  EXPECT_EQ(log.offered, (std::vector<int>{5101}));
}

}  // namespace
}  // namespace orvix
