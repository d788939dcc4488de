/*
 * Checks that the chest and single reward popups book what they grant exactly once, however they
 * are closed. Load writes a known tuning and loads the scene; a test then shows a popup, lets time
 * run to a chosen point of the opening and reads the player's data. Rewards from a chest first
 * land in the pending stats of UserProperty. A level or star chest leaves them there, while a
 * bonus chest moves them into the real balances when it closes.
 */
#include "game/screens/results/chest_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/rewards/reward_records.h"
#include "framework/player/inventory/user_inventory.h"
#include "game/screens/results/chest_buttons.h"
#include "game/screens/results/show_reward_popup.h"
#include "game/screens/results/ui_chest_reward_slot.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "results_fixture.h"

namespace game {
namespace {

// One booster of a single kind, so that a draw is known: hints, 1 to 3 of them when random.
std::string Tuning(bool random) {
  // The isRandom flag decides which amount counts: false gives the reward's own single hint, true
  // a draw from 1 to 3.
  return std::string(R"({"levelChestCoin": 50, "starChestCoin": 100, "starChestAmount": 10, "levelChestStamp": 5,
    "chestConfigs": [{"id": 1, "randomChestType": "Coin"},
      {"id": 2, "randomChestType": "Booster", "amount": {"min": 1, "max": 3}, "isRandom": )") +
         (random ? "true" : "false") +
         R"(, "rewardDetail": {"id": 7, "currencies": [{"contentId": 1004, "amount": {"min": 1, "max": 1}}]}}]})";
}

std::shared_ptr<orvix::RewardDetail> Bundle() {
  auto detail = std::make_shared<orvix::RewardDetail>();
  auto coins = std::make_shared<orvix::CurrencyReward>();
  coins->contentId = 1001;
  // Both ends of the range are 30, so the tests can count on exactly that many coins.
  coins->amount = orvix::Range::By(30, 30);
  // A currency without a pending stat: booked by its id alone it would go looking for a stat of that id.
  auto life = std::make_shared<orvix::CurrencyReward>();
  life->contentId = 1002;
  life->amount = orvix::Range::By(1, 1);
  auto offers = std::make_shared<orvix::StatReward>();
  offers->contentId = UserProperty::kSpecialOfferCount;
  offers->value = 2;
  // The value is added to what the player has, so the test expects the old count plus 2 and not 2
  // itself.
  offers->applyType = orvix::ApplyType::Addition;
  detail->currencies = {coins, life};
  detail->stats = {offers};
  return detail;
}

class ChestPopupTest : public results_test::ResultsTest {
 protected:
  // The config is written before the scene loads, so the chests of the test find this tuning and
  // not the earlier one.
  void Load(bool random) {
    WriteContent("GameAssets/GameConfig.json", Tuning(random));
    LoadScene();
  }
  int Slots(const ChestPopup& popup) {
    int slots = 0;
    for (UIChestRewardSlot* slot : All<UIChestRewardSlot>()) {
      // The slot the popup itself refers to is left out even when active, or every count would be
      // one too high.
      if (slot->Owner().ActiveSelf() && &slot->Owner() != &popup.slot->Owner()) ++slots;
    }
    return slots;
  }
};

TEST_F(ChestPopupTest, ALevelChestLandsItsCoinsAndOneBoosterIntoThePendingStats) {
  Load(false);
  ChestPopup* popup = ChestPopup::Show(ChestRewardType::LEVEL, engine::Sequence(), 0);
  // Still before the opening at 2.3 s, so the pending coins have to be 0. Four seconds later both
  // rewards have landed, each in a slot of its own.
  Seconds(1);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 0) << "nothing is booked before the chest opens";
  Seconds(4);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 50);
  EXPECT_EQ(UserProperty::UserHint().AsInt(), 1);
  EXPECT_EQ(Slots(*popup), 2);
  EXPECT_EQ(popup->currentRewards.size(), 2u);
}

TEST_F(ChestPopupTest, ARandomBoosterDrawStaysInItsRange) {
  Load(true);
  for (int run = 0; run < 12; ++run) {
    // A star draw is its coins, here the first of the three amounts, followed by one booster. A
    // leaderboard draw with the same amounts comes out empty.
    ChestRewards drawn = DrawChestRewards(ChestRewardType::STAR, nullptr, {100, 50, 0});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].second, 100);
    EXPECT_GE(drawn[1].second, 1);
    EXPECT_LE(drawn[1].second, 3);
  }
  EXPECT_TRUE(DrawChestRewards(ChestRewardType::LEADERBOARD, nullptr, {100, 50, 0}).empty());
}

TEST_F(ChestPopupTest, AChestClosedBeforeItOpensStillBooksEverythingOnce) {
  Load(false);
  ChestPopup* popup = ChestPopup::Show(ChestRewardType::STAR, engine::Sequence(), 0);
  Seconds(0.5f);
  // The chest would open only at 2.3 s, so nothing has landed and the close has to book it all.
  // The second call finds everything booked and must add nothing.
  popup->Hide();
  popup->Hide();
  Seconds(0.5f);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 100);
  EXPECT_EQ(UserProperty::UserHint().AsInt(), 1);
  // Far past the moment when the rewards would have landed, to show that the opening was really
  // called off.
  Seconds(5);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 100) << "nothing lands a second time";
  EXPECT_EQ(UserProperty::UserHint().AsInt(), 1);
}

TEST_F(ChestPopupTest, AChestClosedWhileItsRewardsFlyBooksTheRestOnce) {
  Load(false);
  ChestPopup* popup = ChestPopup::Show(ChestRewardType::LEVEL, engine::Sequence(), 0);
  // Open at 2.3 s and 0.3 s later the first slot lands: its coins are booked, the booster is still to come.
  Seconds(2.65f);
  ASSERT_EQ(UserProperty::UserCoin().AsInt(), 50);
  ASSERT_EQ(UserProperty::UserHint().AsInt(), 0);
  popup->Hide();
  Seconds(3);
  // Still 50 and not 100: the close books only what had not landed yet, here the one hint.
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 50);
  EXPECT_EQ(UserProperty::UserHint().AsInt(), 1);
}

TEST_F(ChestPopupTest, GivenRewardsAreBookedByTheirKindAndABonusChestCollectsOnClose) {
  Load(false);
  Life::SetValue(2);  // below full, so the granted life shows
  const double lives = Life::Value();
  const int offers = UserProperty::SpecialOfferCount().AsInt();
  UserProperty::SetUserDecor(3);  // an earlier win's pending decor
  ChestPopup* popup = ChestPopup::Show(ChestRewardType::BONUS, Bundle(), engine::Sequence());
  Seconds(4);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 30);
  EXPECT_EQ(Life::Value(), lives + 1) << "a life is a currency without a pending stat";
  EXPECT_EQ(UserProperty::SpecialOfferCount().AsInt(), offers + 2);
  // Read before the close, since it is the close that moves the 3 pending pieces, left from before
  // this chest, along with the chest's own 30 coins.
  const double decor = Decor::Value();
  popup->Hide();
  Seconds(0.5f);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 0) << "a bonus chest moves every pending reward at once";
  EXPECT_EQ(Decor::Value(), decor + 3);
}

// Hats of two colours behind one random table, and a chest of 50 to 100 coins whose keys can be given too.
constexpr const char* kHatItems = R"({"definitions": [{"id": 1, "name": "Hat"}],
  "items": [{"id": 301, "name": "Red hat", "definitionId": 1, "icon": "icon_gift"},
    {"id": 302, "name": "Blue hat", "definitionId": 1, "icon": "icon_gift"}],
  "itemRandoms": [{"id": 901, "name": "Hat box", "randoms": [{"contentId": 301}, {"contentId": 302}]}]})";
// The coins are drawn from 50 to 100, so a test cannot know them beforehand and has to take the
// amount from the slot.
constexpr const char* kCoinChest = R"({"chests": [{"id": 9, "name": "Coin chest", "keyIcon": "icon_key",
  "content": {"currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 100}, "useRange": true}]}}]})";

// Three kinds of grant in one bundle: a draw from the hat table, keys for chest 9, and the same
// chest without useKey, which is opened on the spot. The hats and keys come in amounts of 1 to 9,
// so what is shown and what is booked would hardly agree by chance.
std::shared_ptr<orvix::RewardDetail> HatsAndChests() {
  auto detail = std::make_shared<orvix::RewardDetail>();
  auto hats = std::make_shared<orvix::ItemReward>();
  hats->type = orvix::ItemRewardType::Random;
  hats->contentId = 901;
  hats->amount = orvix::Range::By(1, 9);
  auto keys = std::make_shared<orvix::ChestReward>();
  keys->contentId = 9;
  keys->useKey = true;
  keys->amount = orvix::Range::By(1, 9);
  auto chest = std::make_shared<orvix::ChestReward>();
  chest->contentId = 9;
  detail->items = {hats};
  detail->chests = {keys, chest};
  return detail;
}

TEST_F(ChestPopupTest, GivenItemsKeysAndChestsLandExactlyAsTheirSlotsShowThem) {
  WriteContent("GameAssets/ItemAsset.json", kHatItems);
  WriteContent("GameAssets/ChestAsset.json", kCoinChest);
  // The new assets are written before the restart, so that the game starts with them. Load
  // follows, since it needs the running game for its scene.
  RestartWithContent();
  Load(false);
  // Hats and keys add up over all the runs, because the inventory keeps them from one chest to the
  // next.
  std::int64_t hats[2] = {0, 0};
  int keys = 0;
  int coins = 0;
  for (int run = 0; run < 4; ++run) {
    ChestPopup* popup = ChestPopup::Show(ChestRewardType::BONUS, HatsAndChests(), engine::Sequence());
    Seconds(3);
    // The chest opens into its coins; a drawn hat shows as the hat itself, not as the table.
    ASSERT_EQ(popup->currentRewards.size(), 3u);
    const auto& [hat, hatCount] = popup->currentRewards[2];
    ASSERT_EQ(hat.type, orvix::RewardType::Item);
    // The assertion also guards the index below: 301 counts into entry 0 and 302 into entry 1, and
    // another id would fall outside the array.
    ASSERT_TRUE(hat.item->contentId == 301 || hat.item->contentId == 302) << hat.item->contentId;
    hats[hat.item->contentId - 301] += hatCount;
    EXPECT_EQ(popup->currentRewards[0].first.type, orvix::RewardType::Chest);
    keys += popup->currentRewards[0].second;
    EXPECT_EQ(popup->currentRewards[1].first.type, orvix::RewardType::Currency);
    coins += popup->currentRewards[1].second;
    EXPECT_EQ(UserProperty::UserCoin().AsInt(), coins) << "the coins wait for their fly-in";
    popup->Hide();
    Seconds(1);
    coins = 0;  // a bonus chest moves them on at its close
  }
  for (int id : {301, 302}) {
    std::shared_ptr<orvix::Item> item = orvix::UserInventory::Find(id);
    // A hat that was never drawn has no entry in the inventory. The null then counts as 0, which
    // matches its untouched tally.
    EXPECT_EQ(item ? item->Amount() : 0, hats[id - 301]) << id;
  }
  EXPECT_EQ(orvix::UserInventory::FindChestKey(9)->Amount(), keys);
}

TEST_F(ChestPopupTest, TheCallersSequenceWaitsWhileTheChestIsOpen) {
  Load(false);
  int reached = 0;
  engine::Sequence sequence = engine::tween::NewSequence();
  // Left alone, the callback would run after 0.1 s. That it has not run after 3 s shows that the
  // open popup holds the sequence, and closing it lets the callback run once.
  sequence.AppendInterval(0.1f).AppendCallback([&reached] { ++reached; });
  ChestPopup* popup = ChestPopup::Show(ChestRewardType::LEADERBOARD, sequence, 40);
  Seconds(3);
  EXPECT_EQ(reached, 0);
  popup->Hide();
  Seconds(1);
  EXPECT_EQ(reached, 1);
}

TEST_F(ChestPopupTest, AChestButtonOpensOnlyWhenReadyAndOnlyOnce) {
  Load(false);
  engine::SceneObject& object = engine::World::Get().CreateObject("LevelChestButton");
  UILevelChest& chest = object.AddComponent<UILevelChest>();
  UserProperty::SetLevel(5);
  // The chest is due once five levels are done. At level 5 only four are, so the first try must do
  // nothing; at level 6 the fifth is done.
  Save().nextLevelChest = 5;
  chest.OpenChest();
  Frame();
  EXPECT_EQ(All<ChestPopup>().size(), 0u) << "four levels done of five";
  UserProperty::SetLevel(6);
  chest.OpenChest();
  chest.OpenChest();
  Frame();
  EXPECT_EQ(All<ChestPopup>().size(), 1u);
  // The goal moves on by the tuning's step of 5, from 5 to 10. If the second call had counted too,
  // it would stand at 15.
  EXPECT_EQ(Save().nextLevelChest, 10);
}

TEST_F(ChestPopupTest, TheStarAndInviteChestButtonsOpenAFullStarChestAndEmptyIt) {
  Load(false);
  engine::SceneObject& object = engine::World::Get().CreateObject("StarChests");
  // Both buttons draw on the same stars, so the invite chest has to behave just like the star
  // chest.
  UIChestButton* buttons[] = {&object.AddComponent<UIStarChest>(), &object.AddComponent<InviteChest>()};
  for (UIChestButton* button : buttons) {
    Save().star = 9;
    button->OpenChest();
    Frame();
    EXPECT_EQ(Open<ChestPopup>(), 0) << "nine stars of ten";
    Save().star = 10;
    button->OpenChest();
    button->OpenChest();
    Frame();
    ASSERT_EQ(Open<ChestPopup>(), 1);
    EXPECT_EQ(All<ChestPopup>()[0]->chestRewardType, ChestRewardType::STAR);
    // The stars are taken as the chest opens, so the second call in the same frame finds none left
    // and opens nothing.
    EXPECT_EQ(Save().star, 0);
    // Closed before the next button has its turn, so that the check at nine stars starts from no
    // open popup.
    All<ChestPopup>()[0]->Hide();
    Seconds(1);
  }
}

TEST_F(ChestPopupTest, TheSingleRewardPopupIsReusedAndGrantsOnce) {
  Load(false);
  const double coins = Coin::Value();
  ShowRewardPopup* first = ShowRewardPopup::Show(Bundle(), ShowRewardTrigger::fortune1, engine::Sequence());
  // The second call takes over the popup already there: its trigger replaces the first one, but
  // its bundle is not added on top.
  ShowRewardPopup* second = ShowRewardPopup::Show(Bundle(), ShowRewardTrigger::fortune2, engine::Sequence());
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->chestRewardType, ShowRewardTrigger::fortune2);
  Seconds(4);
  EXPECT_TRUE(second->containerButton->interactable);
  second->Collect();
  second->Collect();
  Seconds(1);
  // Two calls to Show and two to Collect still give 30 coins, not 60. They go straight to the real
  // balance, with no stop in the pending stats.
  EXPECT_EQ(Coin::Value(), coins + 30);
  EXPECT_EQ(ShowRewardPopup::Ins(), nullptr);
}

}  // namespace
}  // namespace game
