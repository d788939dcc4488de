/*
 * Checks the registry that stands between the player's gains and the handlers that play them.
 * After Init a gain becomes a pending request, filed by kind, and observers of that kind are
 * notified by its scope name. Consumers look requests up with a flag that says whether to take
 * them out or leave them in place. Playback switches are kept apart from the requests, so turning
 * them changes nothing that is pending.
 */
#include "framework/panels/collect/collecting_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/rewards/consumed_rewards.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

using Heard = std::vector<std::string>;

// Notes each scope it is told about.
class Watcher : public IObserver {
 public:
  void OnNotify(IObservable&, std::span<const std::string> scopes) override {
    for (const std::string& scope : scopes) heard.push_back(scope);
  }
  Heard heard;
};

class CollectingManagerTest : public player_test::PlayerTest {
 protected:
  // Init is left to the tests, because some of them need a registry that does not listen to the
  // player's data yet.
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [
      {"id": 5, "name": "Coin", "icon": "coin"}, {"id": 6, "name": "Gem", "icon": "gem"}]})");
    WriteContent("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 1, "name": "Tile"}, {"id": 2, "name": "Card"}],
      "items": [{"id": 101, "name": "Panda", "definitionId": 1, "icon": "panda"},
                {"id": 102, "name": "Fox", "definitionId": 1, "icon": "fox"},
                {"id": 201, "name": "Ace", "definitionId": 2, "icon": "card"}]})");
    WriteContent("GameAssets/ChestAsset.json", R"({"chests": [{"id": 9, "name": "Gold", "keyIcon": "key"}]})");
    WriteContent("GameAssets/UserPropertyAsset.json",
                 R"({"properties": {"stats": [{"id": 40, "name": "Stars", "displayIcon": "star"}]}})");
    registry_ = CollectingManager::Ins();
  }

  // A change of the player's currency, as a grant or a purchase makes it.
  static void Change(int currencyId, double amount) {
    UserCurrency::Get(currencyId)->AddValue(amount, false, UnitApplyType::Single);
  }
  // Gains of the player's inventory.
  static void Gain(int itemId, int amount) {
    UserInventory::FindOrCreate<Item>(itemId)->AddAmount(amount, UnitApplyType::Single);
  }
  static void GainKeys(int chestId, int amount) {
    UserInventory::FindOrCreateChestKey(chestId)->AddAmount(amount, UnitApplyType::Bundle);
  }
  // Keeps the order of the list, so the comparisons also check that requests stay in the order
  // they were filed.
  static std::vector<std::int64_t> Amounts(const std::vector<std::shared_ptr<CollectItem>>& items) {
    std::vector<std::int64_t> amounts;
    for (const auto& item : items) amounts.push_back(item->amount);
    return amounts;
  }

  CollectingManager* registry_ = nullptr;
};

TEST_F(CollectingManagerTest, CurrencyGainsMergeByCurrencyWhileItemAndKeyGainsStayApart) {
  Watcher watcher;
  // Subscribing through the provider brings no first notification, unlike Subcribe, so what is
  // heard comes from the gains alone.
  registry_->provider.Subscribe(watcher, {"Currency", "Item", "ChestKey"});
  registry_->Init();

  Change(5, 3.5);
  Change(6, 2);
  Change(5, 5);
  Change(5, -4);
  // Reporting the coin by hand while its latest change is a loss must add nothing: the sum stays 8
  // and no fourth notification is heard.
  registry_->OnCurrencyAdded(*UserCurrency::Get(5), UnitApplyType::Single);
  std::shared_ptr<CollectCurrency> coins = registry_->FindCurrency(5, false);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->amount, 8) << "each gain is truncated towards zero, then added";
  EXPECT_EQ(coins->icon.name, "coin");
  EXPECT_EQ(coins->type, CollectType::Currency);
  EXPECT_EQ(registry_->Find(CollectType::Currency, false)->size(), 2u);
  EXPECT_EQ(watcher.heard, (Heard{"Currency", "Currency", "Currency"})) << "a loss files nothing";

  // A pending sum stays at the end of the 64-bit range.
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // Gem already has 2 pending, so a plain addition would overflow; the sum must stop at the
  // maximum instead. The false files it without a notification.
  registry_->AddRequest(std::make_shared<CollectCurrency>(6, kMost, engine::SpriteName{"gem"}), false);
  EXPECT_EQ(registry_->FindCurrency(6, false)->amount, kMost);

  watcher.heard.clear();
  Gain(101, 2);
  Gain(201, 1);
  Gain(102, 3);
  Gain(102, -1);
  GainKeys(9, 4);
  GainKeys(9, -1);
  EXPECT_EQ(watcher.heard, (Heard{"Item", "Item", "Item", "ChestKey"}));
  // The card gained between the two tiles belongs to kind 2, so kind 1 gives 2 and 3 as separate
  // requests, and the losses leave no trace.
  std::optional<std::vector<std::shared_ptr<CollectItem>>> tiles = registry_->FindItems(1, false);
  ASSERT_TRUE(tiles);
  EXPECT_EQ(Amounts(*tiles), (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ((*tiles)[1]->icon.name, "fox");
  EXPECT_FALSE((*tiles)[0]->template_) << "a kind without a widget flies plain images";
  std::shared_ptr<CollectingManager::RequestList> keys = registry_->Find(CollectType::ChestKey, false);
  ASSERT_EQ(keys->size(), 1u);
  EXPECT_EQ(keys->front()->amount, 4);
  EXPECT_EQ(keys->front()->icon.name, "key");
}

TEST_F(CollectingManagerTest, TakingRequestsRemovesExactlyWhatWasTaken) {
  registry_->Init();
  Gain(101, 2);
  Gain(201, 1);
  Gain(102, 3);
  EXPECT_EQ(Amounts(*registry_->FindItems(1, true)), (std::vector<std::int64_t>{2, 3}));
  // An empty vector means that the item list exists but holds nothing of this kind; an empty
  // optional means that there is no item list at all. Callers have to tell the two apart.
  std::optional<std::vector<std::shared_ptr<CollectItem>>> none = registry_->FindItems(1, false);
  ASSERT_TRUE(none) << "the kind's list stays";
  EXPECT_TRUE(none->empty());
  registry_->RemoveItems(2);
  EXPECT_TRUE(registry_->Find(CollectType::Item, false)->empty());

  // Taking a whole kind leaves no entry; the next request makes a fresh list.
  std::shared_ptr<CollectingManager::RequestList> taken = registry_->Find(CollectType::Item, true);
  // Taking the whole kind hands over the list itself. A later gain must go into a new one, or it
  // would appear in the list that the taker already holds.
  EXPECT_EQ(registry_->Find(CollectType::Item, false), nullptr);
  EXPECT_FALSE(registry_->FindItems(1, false)) << "no item list at all";
  Gain(101, 1);
  EXPECT_NE(registry_->Find(CollectType::Item, false), taken);
  EXPECT_TRUE(taken->empty());

  Change(5, 1);
  Change(6, 1);
  registry_->RemoveCurrency(5);
  EXPECT_EQ(registry_->FindCurrency(5, false), nullptr);
  EXPECT_EQ(registry_->FindCurrency(6, true)->amount, 1);
  EXPECT_EQ(registry_->FindCurrency(6, false), nullptr);

  // Stats are filed by their handler; every request of a stat goes at once.
  EXPECT_EQ(registry_->FindStat(40, false), nullptr);
  // Unlike currencies, requests of one stat are not summed: 3 and 2 stay apart and FindStat
  // returns the first. RemoveStat drops both, while the request for stat 41 stays.
  registry_->AddRequest(std::make_shared<CollectStat>(40, 3), false);
  registry_->AddRequest(std::make_shared<CollectStat>(40, 2), false);
  registry_->AddRequest(std::make_shared<CollectStat>(41, 1), false);
  std::shared_ptr<CollectStat> stars = registry_->FindStat(40, false);
  EXPECT_EQ(stars->icon.name, "star");
  EXPECT_EQ(stars->amount, 3);
  EXPECT_TRUE(registry_->FindStat(41, false)->icon.name.empty()) << "a stat without a definition has no icon";
  registry_->RemoveStat(40);
  EXPECT_EQ(registry_->FindStat(40, false), nullptr);
  EXPECT_EQ(registry_->FindStat(41, true)->amount, 1);
  EXPECT_TRUE(registry_->Find(CollectType::Stat, false)->empty());
}

TEST_F(CollectingManagerTest, IgnoredCurrenciesFileNothingUntilTheyAreNoLongerIgnored) {
  registry_->Init();
  registry_->AddIgnoredCurrency(5);
  // Ignoring a currency twice keeps one entry, so a single removal is enough to hear its gains
  // again.
  registry_->AddIgnoredCurrency(5);
  EXPECT_EQ(registry_->ignoreCurrencies, std::vector<int>{5});
  Change(5, 10);
  Change(6, 1);
  EXPECT_EQ(registry_->FindCurrency(5, false), nullptr);
  EXPECT_NE(registry_->FindCurrency(6, false), nullptr);
  registry_->RemoveIgnoredCurrency(5);
  registry_->RemoveIgnoredCurrency(9);
  EXPECT_EQ(registry_->FindCurrency(5, false), nullptr) << "the dropped gain does not come back";
  // The result is 10 and not 20, because the gain made while the currency was ignored was dropped,
  // not held back.
  Change(5, 10);
  EXPECT_EQ(registry_->FindCurrency(5, false)->amount, 10);
}

TEST_F(CollectingManagerTest, OnlyChestRewardsAreFiledAndWithoutANotification) {
  Watcher watcher;
  registry_->Subcribe(watcher, CollectType::ChestKey);
  // Subcribe has just told the watcher once, so that entry is cleared to leave only what the
  // rewards might cause.
  watcher.heard.clear();
  registry_->AddRequest(StatConsumedReward(40, 2));
  registry_->AddRequest(ChestKeyConsumedReward({"key"}, std::make_shared<ChestDetail>("Gold"), 3));
  std::shared_ptr<CollectingManager::RequestList> keys = registry_->Find(CollectType::ChestKey, false);
  ASSERT_EQ(keys->size(), 1u);
  EXPECT_EQ(keys->front()->amount, 3);
  EXPECT_EQ(keys->front()->icon.name, "key");
  // The stat reward is skipped altogether: not even an empty list is created for its kind.
  EXPECT_EQ(registry_->Find(CollectType::Stat, false), nullptr);
  EXPECT_TRUE(watcher.heard.empty());
}

TEST_F(CollectingManagerTest, ObserversHearTheirKindsAndANewOneIsToldAtOnceAlone) {
  Watcher old, fresh;
  registry_->Subcribe(old, CollectType::Currency);
  EXPECT_EQ(old.heard, Heard{"Currency"}) << "told at once, though nothing is pending";
  registry_->Subcribe(fresh, CollectType::Currency);
  EXPECT_EQ(old.heard, Heard{"Currency"});
  EXPECT_EQ(fresh.heard, Heard{"Currency"});

  Watcher all;
  registry_->provider.Subscribe(all, {"Currency", "Item", "ChestKey", "Stat"});
  registry_->NotifyAll();
  EXPECT_EQ(all.heard, (Heard{"Currency", "Item", "ChestKey", "Stat"})) << "one notification a kind, in kind order";
  EXPECT_EQ(fresh.heard, (Heard{"Currency", "Currency"}));

  registry_->Unsubcribe(fresh);
  registry_->Notify(CollectType::Currency);
  EXPECT_EQ(fresh.heard.size(), 2u);
  // The old observer heard three: its own subscription, NotifyAll and the last Notify. The fresh
  // one had the first two and was unsubscribed before the third.
  EXPECT_EQ(old.heard.size(), 3u);
}

TEST_F(CollectingManagerTest, PlaybackSwitchesAreProcessWideAndPopsMustBePaired) {
  EXPECT_TRUE(registry_->AllowCollect());
  Watcher watcher;
  registry_->provider.Subscribe(watcher, {"Currency"});
  registry_->SetAllowCollect(false);
  registry_->SetAllowCollect(true);
  EXPECT_TRUE(watcher.heard.empty()) << "switching playback on does not notify";

  EXPECT_FALSE(registry_->AllowPopupCollect());
  CollectingManager::PushAllowPopup();
  EXPECT_TRUE(registry_->AllowPopupCollect());
  // Pushes are counted, so after two of them one pop still leaves popup playback allowed, and the
  // second ends it.
  CollectingManager::PushAllowPopup();
  CollectingManager::PopAllowPopup();
  EXPECT_TRUE(registry_->AllowPopupCollect());
  CollectingManager::PopAllowPopup();
  EXPECT_FALSE(registry_->AllowPopupCollect());
  // The exception is caught by hand so that its text can be compared too; reaching the line after
  // the pop means nothing was thrown.
  try {
    CollectingManager::PopAllowPopup();
    ADD_FAILURE() << "an unpaired pop";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "List is empty!");
  }
}

TEST_F(CollectingManagerTest, GainsFileNothingBeforeInitAndOneRequestEachAfterASecondInit) {
  Watcher watcher;
  registry_->provider.Subscribe(watcher, {"Currency", "Item", "ChestKey"});
  // These gains are lost for good, since Init does not look back: the coin request below holds 2,
  // not 4.
  Change(5, 2);
  Gain(101, 1);
  GainKeys(9, 1);
  EXPECT_TRUE(watcher.heard.empty());
  registry_->Init();
  // A second Init must not register the listeners again. If it did, each gain would be heard
  // twice, the coins would merge to 4, and the tile and key lists would hold two requests.
  registry_->Init();
  Change(5, 2);
  Gain(101, 1);
  GainKeys(9, 1);
  EXPECT_EQ(watcher.heard, (Heard{"Currency", "Item", "ChestKey"}));
  EXPECT_EQ(registry_->FindCurrency(5, false)->amount, 2);
  EXPECT_EQ(registry_->FindItems(1, false)->size(), 1u);
  EXPECT_EQ(registry_->Find(CollectType::ChestKey, false)->size(), 1u);
}

}  // namespace
}  // namespace orvix
