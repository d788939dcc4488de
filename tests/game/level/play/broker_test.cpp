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

class Watcher : public orvix::IObserver {
 public:
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override {
    subjects.push_back(&data);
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

TEST_F(BrokerTest, TheUprightWaveRunsWithOrWithoutACallbackAndPassesTheTray) {
  LoadLevel(level_test::Tuning());
  auto laid = LayOut({1, 2, 3});
  laid[0]->Owner().SetLocalEulerAngles({30, 40, 20});
  laid[1]->Owner().SetLocalEulerAngles({30, 40, 20});
  Manager().inGame = true;
  laid[2]->OnPointerClick(false);
  Settle(1);
  laid[1]->Owner().SetLocalEulerAngles({30, 40, 20});
  laid[1]->rigid->SetKinematic(true);
  laid[0]->rigid->SetKinematic(true);
  bool done = false;
  GameBroker::ResetItemsRotate([&done] { done = true; });
  GameBroker::ResetItemsRotate();
  Frame(10);
  EXPECT_FALSE(done);
  Settle(0.5f);
  EXPECT_TRUE(done);
  for (ItemController* item : {laid[0], laid[1]}) {
    const glm::vec3 up = item->Owner().Up();
    EXPECT_NEAR(up.y, 1.f, 1e-3f) << "lying flat again";
  }
}

TEST_F(BrokerTest, LettingGoAfterTheHubIsGoneIsHarmless) {
  Watcher watcher;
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
  auto ignored = [collect](int id) { return std::ranges::count(collect->ignoreCurrencies, id) == 1; };
  GameBroker::Notify({"AddIngoredCurrency"});
  for (const auto& currency : {game::Decor::GetCurrency(), game::Hint::GetCurrency(), game::Shuffle::GetCurrency(),
                               game::Freeze::GetCurrency(), game::ThrowOut::GetCurrency()}) {
    ASSERT_TRUE(currency);
    EXPECT_TRUE(ignored(currency->Id())) << currency->Name();
  }
  EXPECT_FALSE(ignored(game::Coin::GetCurrency()->Id()));
  GameBroker::Notify({"RemoveIngoredCurrency"});
  EXPECT_FALSE(ignored(game::Hint::GetCurrency()->Id()));
}

}  // namespace
