/*
 * Tests GameBroker as the hub between a level and those who listen to it: who is told, at what
 * moment and with what argument. Two small recorders play the two kinds of subscriber, an observer
 * that gets the subject with its scopes and a bound method that gets the GameManager. They live on
 * the test's stack, so each test unsubscribes them before it ends, or the hub could be left with a
 * handler to a dead object. Further tests cover the upright wave, the change of scene and the
 * currencies kept from flying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/currency.h"
#include "game/level/play/check_ingame_collect.h"
#include "game/state/currency_facade.h"
#include "level_fixture.h"

namespace {

using game::GameBroker;
using game::GameManager;
using game::ItemController;

// Keeps the subject and the scopes of one notification at the same index of its two vectors, so a
// test can check both together.
class Watcher : public orvix::IObserver {
 public:
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override {
    subjects.push_back(&data);
    // The span does not own its strings, so they are copied here to stay readable after the
    // notification has returned.
    told.emplace_back(scopes.begin(), scopes.end());
  }
  std::vector<orvix::IObservable*> subjects;
  std::vector<std::vector<std::string>> told;
};

class Listener {
 public:
  void OnEnter(GameManager& manager) { entered.push_back(&manager); }
  std::vector<GameManager*> entered;
};

class BrokerTest : public level_test::LevelTest {};

TEST_F(BrokerTest, SubscribersAreToldAtOnceWhenALevelControllerExistsAndWithItAfterwards) {
  Listener early;
  // The last argument asks for a call right at the subscription, which needs a level controller to
  // hand over. Without one, early hears nothing now but stays subscribed for later.
  GameBroker::Subscribe("EnterLevel", GameBroker::Handler::Bind(early, &Listener::OnEnter), true);
  EXPECT_TRUE(early.entered.empty()) << "no level controller yet";

  LoadLevel(level_test::Tuning());
  Listener late;
  GameBroker::Subscribe("EnterLevel", GameBroker::Handler::Bind(late, &Listener::OnEnter), true);
  ASSERT_EQ(late.entered.size(), 1u);
  EXPECT_EQ(late.entered[0], &Manager());

  Watcher watcher;
  GameBroker::Subscribe(watcher, {"Match", "Pause"});
  ASSERT_EQ(watcher.told.size(), 1u) << "observers are told at once, always";
  EXPECT_EQ(watcher.told[0], (std::vector<std::string>{"Match", "Pause"}));

  GameBroker::Notify({"EnterLevel"});
  GameBroker::Notify({"Pause"});
  // The single call to early comes from the EnterLevel sent above, so loading the level sent none
  // by itself. The two calls to late are the one at its subscription and this one.
  EXPECT_EQ(early.entered.size(), 1u);
  EXPECT_EQ(late.entered.size(), 2u);
  ASSERT_EQ(watcher.told.size(), 2u);
  EXPECT_EQ(watcher.subjects[1], static_cast<orvix::IObservable*>(&Manager()));

  GameBroker::Unsubscribe("EnterLevel", GameBroker::Handler::Bind(late, &Listener::OnEnter));
  GameBroker::Unsubscribe(watcher);
  GameBroker::Notify({"EnterLevel", "Pause"});
  EXPECT_EQ(late.entered.size(), 2u) << "a newly made handler for the same method removes it";
  EXPECT_EQ(watcher.told.size(), 2u);
  GameBroker::Unsubscribe("EnterLevel", GameBroker::Handler::Bind(early, &Listener::OnEnter));
}

TEST_F(BrokerTest, ScopesWithoutALevelStillReachTheirSubscribers) {
  Listener listener;
  GameBroker::Subscribe("UpdateLife", GameBroker::Handler::Bind(listener, &Listener::OnEnter), false);
  GameBroker::Notify({"UpdateLife"});
  EXPECT_EQ(listener.entered.size(), 1u);
  GameBroker::Unsubscribe("UpdateLife", GameBroker::Handler::Bind(listener, &Listener::OnEnter));
}

TEST_F(BrokerTest, TheUprightWaveRunsLeftToRightWithOrWithoutACallbackAndPassesTheTray) {
  LoadLevel(level_test::Tuning());
  auto laid = LayOut({1, 2, 3});
  Manager().inGame = true;
  laid[2]->OnPointerClick(false);
  Settle(1);
  const glm::vec3 tilted(30, 40, 20);
  for (ItemController* item : laid) item->Owner().SetLocalEulerAngles(tilted);
  laid[1]->Owner().SetPosition({4, 0.4f, 5});
  // A kinematic body is not turned by gravity or contacts, so a change in the tilt of these two
  // can only come from the wave.
  laid[1]->rigid->SetKinematic(true);
  laid[0]->rigid->SetKinematic(true);
  bool done = false;
  GameBroker::ResetItemsRotate([&done] { done = true; });
  // The second wave, without a callback, starts while the first is still running. The first one's
  // callback must be called all the same.
  GameBroker::ResetItemsRotate();
  // Of the chain's 0.2 s the one at x -4 waits 0.03 s and the one at x 4 waits 0.17 s; a turn takes 0.1 s.
  Frame(9);
  // The left item needs 0.03 s of waiting and 0.1 s of turning, 0.13 s in all, and is done by now.
  // The right one needs 0.17 s and 0.1 s, so it is still tilted.
  EXPECT_NEAR(laid[0]->Owner().Up().y, 1.f, 1e-3f) << "the left one first";
  EXPECT_LT(laid[1]->Owner().Up().y, 0.99f);
  EXPECT_FALSE(done);
  Settle(0.5f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(laid[1]->Owner().Up().y, 1.f, 1e-3f);
  EXPECT_LT(laid[2]->Owner().Up().y, 0.99f) << "the tray's item stays as it is";
}

TEST_F(BrokerTest, TheNextScenesLevelReplacesTheOneThatWentWithItsScene) {
  LoadLevel(level_test::Tuning());
  EXPECT_EQ(GameBroker::GetGameManager(), &Manager());
  LoadLevel(level_test::Tuning());
  // Manager() now belongs to the second scene, so a hub that still held the first scene's manager
  // would fail here.
  EXPECT_EQ(GameBroker::GetGameManager(), &Manager());
}

TEST_F(BrokerTest, LettingGoAfterTheHubIsGoneIsHarmless) {
  Watcher watcher;
  // No level is loaded, so this subscription is not answered at once, unlike the one in the first
  // test. That is why told must still be empty at the end.
  GameBroker::Subscribe(watcher, {"Match"});
  GameBroker::Ins()->Owner().Destroy();
  Frame();
  GameBroker::Unsubscribe(watcher);
  GameBroker::Notify({"Match"});
  EXPECT_TRUE(watcher.told.empty());
}

TEST_F(BrokerTest, TheBoosterShopKeepsItsGainsFromFlyingAndThenLetsThemFlyAgain) {
  engine::World::Get().CreateObject("Check").AddComponent<game::CheckIngameCollect>();
  orvix::CollectingManager* collect = orvix::CollectingManager::Ins();
  // Exactly one entry is asked for, so a currency that was put on the list twice would fail as
  // well.
  auto ignored = [collect](int id) { return std::ranges::count(collect->ignoreCurrencies, id) == 1; };
  GameBroker::Notify({"AddIngoredCurrency"});
  for (const auto& currency : {game::Decor::GetCurrency(), game::Hint::GetCurrency(), game::Shuffle::GetCurrency(),
                               game::Freeze::GetCurrency(), game::ThrowOut::GetCurrency()}) {
    ASSERT_TRUE(currency);
    EXPECT_TRUE(ignored(currency->Id())) << currency->Name();
  }
  // Coin is not one of the booster currencies, and this shows that the scope adds those and not
  // every currency.
  EXPECT_FALSE(ignored(game::Coin::GetCurrency()->Id()));
  GameBroker::Notify({"RemoveIngoredCurrency"});
  EXPECT_FALSE(ignored(game::Hint::GetCurrency()->Id()));
}

}  // namespace
