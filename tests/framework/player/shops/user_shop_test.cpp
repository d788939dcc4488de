/*
 * Runs UserShop against generated shop and layer content: making shops, drawing offers, timed
 * refills, purchases, saving and the player's remote document. The fixture writes the content
 * before a test asks for the part, and tests then move the clock, the frames and the fake backend
 * by hand. Login() makes the timed shops, and a refresh needs frames to finish, so results are
 * read after Frame(). Document tests call Bind() to load the document and Flush() before they read
 * what was stored.
 */
#include "framework/player/shops/user_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/definitions/shop_asset.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::ParseJson;
using engine::Value;

// Shop ids used by ShopAssetText(). An offer's id starts with the last digit of its shop's plus 71
// to 76, so 7203 belongs to shop 7002 and 7501 to shop 7005; 7291 and 7292 belong to 7002 too but
// come from the layer.
constexpr int kFixed = 7001;
constexpr int kTimedList = 7002;
constexpr int kTimedSlot = 7003;
constexpr int kFewMany = 7005;
constexpr int kOnlyOnes = 7006;
constexpr int kLayerGroup = 9000;
constexpr int kLayer = 9101;

// A coin offer unless `extra` names its own type.
std::string Item(int id, int shopId, const std::string& extra = "") {
  std::string text = R"({"id": )" + std::to_string(id) + R"(, "name": "I)" + std::to_string(id) + R"(", "shopId": )" +
                     std::to_string(shopId);
  // The quoted key is searched for, so an extra that brings its own type has to bring its
  // contentId as well, as offer 7104 does.
  if (extra.find("\"type\"") == std::string::npos) text += R"(, "type": "Currency", "contentId": 1001)";
  // The extra is pasted in after a comma and therefore has to be bare JSON members, without braces
  // or a leading comma.
  return text + (extra.empty() ? "" : ", " + extra) + "}";
}

// A fixed shop that takes sold-out offers away and is kept in the player's document (one offer free, one
// unlimited, one single, one random from a table that does not exist); timed shops: a list of 3 slots over two
// One and five Many offers, a slot shop over slots 1, 1, 2, 3, a list of 6 slots over three Many offers and one
// over One offers only; and a shop that is never made by itself. The timed list follows the content layers.
std::string ShopAssetText(const std::string& fixedExtra = "") {
  // A price value of 0 makes an offer free. Offer 7101 is free with a stock of 2, while 7102 is
  // free with the unlimited stock of -1; HaveFreeItem() treats the two differently.
  std::string items = Item(7101, kFixed, R"("quantity": 2, "price": {"currencyId": 1001, "value": 0})") + "," +
                      Item(7102, kFixed, R"("quantity": -1, "price": {"currencyId": 1001, "value": 0})") + "," +
                      Item(7103, kFixed, R"("quantity": 1)") + "," +
                      Item(7104, kFixed, R"("type": "Random", "contentId": 4242)") + fixedExtra;
  items += "," + Item(7201, kTimedList, R"("kind": "One")") + "," + Item(7202, kTimedList, R"("kind": "One")");
  for (int id = 7203; id <= 7207; ++id) items += "," + Item(id, kTimedList);
  // Offers 7301 and 7302 compete for slot 1, so a draw has to leave one of them out.
  items += "," + Item(7301, kTimedSlot, R"("slot": 1)") + "," + Item(7302, kTimedSlot, R"("slot": 1)") + "," +
           Item(7303, kTimedSlot, R"("slot": 2)") + "," + Item(7304, kTimedSlot, R"("slot": 3)");
  items +=
      "," + Item(7401, 7004) + "," + Item(7501, kFewMany) + "," + Item(7502, kFewMany) + "," + Item(7503, kFewMany);
  items += "," + Item(7601, kOnlyOnes, R"("kind": "One")") + "," + Item(7602, kOnlyOnes, R"("kind": "One")");
  // Periods are in minutes: 10 gives the 600 seconds the tests expect. Only shops 7001 and 7002
  // carry sync, which decides what a new document holds, and shop 7002 alone has its own
  // layerEnabled.
  return R"({"layerEnabled": true, "layerGroupId": 9000, "groups": [
      {"id": 7001, "name": "Fixed", "sync": true, "removeItemOutStock": true},
      {"id": 7002, "name": "List", "sync": true, "layerEnabled": true,
       "refreshConfig": {"enabled": true, "maxSlot": 3, "period": 10}},
      {"id": 7003, "name": "Slot", "type": "Slot", "refreshConfig": {"enabled": true, "period": 10}},
      {"id": 7004, "name": "Hidden", "activeOnLoad": false},
      {"id": 7005, "name": "Few", "refreshConfig": {"enabled": true, "maxSlot": 6, "period": 10}},
      {"id": 7006, "name": "Ones", "refreshConfig": {"enabled": true, "maxSlot": 6, "period": 10}}],
    "datas": [)" +
         items + "]}";
}

// One layer that replaces the timed list's offers with two of its own.
const char* const kLayers = R"({"groups": [{"id": 9000, "name": "Level", "statId": 9000}],
  "datas": [{"id": 9101, "name": "Layer", "groupId": 9000, "requireValue": 0, "shops": [{"shopId": 7002,
    "shopItems": [{"id": 7291, "name": "L1", "shopId": 7002, "type": "Currency", "contentId": 1001, "quantity": 4},
                  {"id": 7292, "name": "L2", "shopId": 7002, "type": "Currency", "contentId": 1001}]}]}]})";

// Keeps the order of the shop's list. Tests on randomly drawn offers sort the ids before they
// compare them.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<ShopItem>>& items) {
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item->DetailId());
  return ids;
}

// Gives each test the shop content above and short ways to log in, restart, choose the layer and
// bind the document.
class UserShopTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/ShopAsset.json", ShopAssetText());
    WriteContent("GameAssets/LayerAsset.json", kLayers);
  }
  // Asks Ins() on every call instead of keeping a pointer, so the helpers can be used again after
  // RestartPlayer().
  static std::shared_ptr<UserShop> Part() { return UserShop::Ins(); }
  static std::shared_ptr<Shop> ShopOf(int id) { return Part()->Find(id); }
  // The login step, with its refreshes run to their end.
  void Login() {
    Part()->UpdateLogin();
    Frame(10);
  }
  // Saves before the content changes, so that the restarted player loads shops made under the old
  // definitions against the new ones.
  void RestartWith(const std::string& asset) {
    Part()->Save();
    WriteContent("GameAssets/ShopAsset.json", asset);
    RestartPlayer();
  }
  // Puts the layer straight into the shared map of active layers. It has to run before Login(),
  // whose draw reads it.
  static void UseLayer() {
    LayerHelper::activeLayers()[kLayerGroup] = LayerAsset::Ins()->FindLayer(kLayerGroup, kLayer);
  }
  static int WarningsWith(const std::string& text) {
    int count = 0;
    // Adds 0 or 1 for each line, so a line that holds the text twice still counts once.
    for (const std::string& line : testing_support::LoggedWarnings()) count += line.find(text) != line.npos;
    return count;
  }
  // Binds the shops to the player's document and loads it.
  std::shared_ptr<remotedata::FirestoreUserData> Bind() {
    Part()->CreateRemoteUpdater();
    return LoadDocument();
  }
};

TEST_F(UserShopTest, ANewPlayerHasTheFixedShopWithItsOffersAndTheTimedShopsComeAtTheFirstLogin) {
  std::shared_ptr<UserShop> part = Part();
  // Asking for the part already makes the fixed shop, and its offer 7104 looks for the absent
  // table at that moment, which logs the one warning.
  EXPECT_EQ(WarningsWith("random table 4242"), 1);
  EXPECT_EQ(IdsOf(part->FindShopItems(kFixed)), (std::vector<int>{7101, 7102, 7103}))
      << "the random offer drew nothing and is left out";
  EXPECT_EQ(part->Find(kTimedList), nullptr);
  EXPECT_EQ(part->Find(7004), nullptr);
  // An unknown shop id gives an empty list, not an error.
  EXPECT_TRUE(part->FindShopItems(424242).empty());
  EXPECT_EQ(part->FindShopItems(kFixed)[0]->Quantity(), 2);
  EXPECT_FALSE(ShopOf(kFixed)->RefreshEnabled());

  Login();
  ASSERT_NE(ShopOf(kTimedList), nullptr);
  EXPECT_EQ(ShopOf(kTimedList)->ShopItems().size(), 3u);
  // Ten minutes are 600 seconds; the tolerance of one second allows for time passing since the
  // login.
  EXPECT_NEAR(ShopOf(kTimedList)->LastSeconds(), 600, 1);
  EXPECT_EQ(part->Find(7004), nullptr);
  // Six shops are defined and 7004 stays unmade, which leaves five.
  EXPECT_EQ(part->Shops().size(), 5u);
}

TEST_F(UserShopTest, EachShopTypeDrawsItsOffers) {
  Login();
  // Draws are random, so the rules are checked over 20 of them; one lucky draw would prove little.
  for (int round = 0; round < 20; ++round) {
    std::vector<std::shared_ptr<ShopItem>> list = ShopOf(kTimedList)->ShopItems();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Detail()->kind, ShopItemKind::One) << "one One offer, first";
    EXPECT_EQ(list[1]->Detail()->kind, ShopItemKind::Many);
    EXPECT_EQ(list[2]->Detail()->kind, ShopItemKind::Many);
    EXPECT_NE(list[1]->DetailId(), list[2]->DetailId());

    std::set<int> slots;
    for (const auto& item : ShopOf(kTimedSlot)->ShopItems()) slots.insert(item->Detail()->slot);
    // The set shows that each slot is filled and the size below shows that none is filled twice,
    // although slot 1 has two candidates.
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(ShopOf(kTimedSlot)->ShopItems().size(), 3u);

    std::vector<int> few = IdsOf(ShopOf(kFewMany)->ShopItems());
    std::ranges::sort(few);
    EXPECT_EQ(few, (std::vector<int>{7501, 7502, 7503})) << "fewer candidates than slots: all of them";
    // The shop has six slots and two One offers, yet a single offer is drawn: the slots left over
    // are not filled with the other One offer.
    EXPECT_EQ(ShopOf(kOnlyOnes)->ShopItems().size(), 1u) << "never a second One offer";

    // The argument true forces a redraw before the deadline, so the clock can stand still between
    // rounds.
    for (int id : {kTimedList, kTimedSlot, kFewMany, kOnlyOnes}) ShopOf(id)->DoRefreshAsync(true);
    Frame(5);
  }
}

TEST_F(UserShopTest, ARefillComesWhenTheDeadlineIsReachedAndTheTickWaitsUntilItHasPassed) {
  Login();
  std::shared_ptr<Shop> shop = ShopOf(kTimedList);
  // Kept as a value, since the shop's own refreshTime moves on with the refill that the test
  // compares against it.
  const engine::DateTime deadline = shop->refreshTime.LocalTime();
  EXPECT_NEAR(deadline.SecondsSince(Now()), 600, 1);
  EXPECT_FALSE(shop->CanRefresh());
  std::vector<std::string> heard;
  Part()->Subscribe("7002", LogTo("7002", heard), false);

  shop->DoRefreshAsync(false);
  Frame(2);
  EXPECT_EQ(heard, std::vector<std::string>{"7002"}) << "not due: only the shop's scope is told";
  EXPECT_EQ(shop->refreshTime.LocalTime(), deadline);

  // At exactly the deadline CanRefresh() still says no while DoRefreshAsync(false) refills. The
  // two comparisons differ on purpose in this test, so changing either one to match the other
  // breaks it.
  SetClock(deadline);
  EXPECT_FALSE(shop->CanRefresh()) << "the tick waits until the deadline lies strictly behind";
  SetClock(deadline.AddSeconds(0.5));
  EXPECT_TRUE(shop->CanRefresh());
  SetClock(deadline);
  shop->DoRefreshAsync(false);
  Frame(2);
  EXPECT_EQ(shop->refreshTime.LocalTime(), deadline.AddSeconds(600)) << "a deadline equal to now refills";
  // One notice came from the call that was not due and one from the refill.
  EXPECT_EQ(heard.size(), 2u);
  // A refill marks the part as changed, so that the new offers and deadline get saved.
  EXPECT_TRUE(Part()->dirty);
}

TEST_F(UserShopTest, ARefreshRunsOnceAtATimeAndAFailedDeadlineLeavesTheShopAsItWasAndRefreshable) {
  UseServerTimers(true);
  // With server timers the deadline comes from this call, so the canned answer has to be in place
  // before the login makes the shops.
  Answer("syncdate-pushseconds", R"([{"id": 7002, "seconds": 600}])");
  Login();
  std::shared_ptr<Shop> shop = ShopOf(kTimedList);
  ASSERT_EQ(shop->ShopItems().size(), 3u);

  SetClock(Now().AddSeconds(601));
  // Taken after the login, whose own calls must not count towards the refresh under test.
  const std::size_t calls = backend_.functions->calls.size();
  shop->DoRefreshAsync(true);
  EXPECT_TRUE(shop->Refreshing());
  // The 600 seconds are over by 601, so it is the running refresh that holds the tick back here,
  // not the deadline.
  EXPECT_FALSE(shop->CanRefresh());
  shop->DoRefreshAsync(true);
  Frame(10);
  EXPECT_FALSE(shop->Refreshing());
  EXPECT_EQ(backend_.functions->calls.size(), calls + 1) << "the second start did nothing";

  const std::vector<std::shared_ptr<ShopItem>> before = shop->ShopItems();
  // From here on the call for the new deadline fails, after the clock and the offers are already
  // set up for a normal refresh.
  backend_.functions->unreachable = true;
  shop->DoRefreshAsync(true);
  // Compares shared pointers, so the very same offer objects have to survive, not merely offers
  // with equal ids.
  EXPECT_EQ(shop->ShopItems(), before) << "the old offers stay while the deadline is on its way";
  Frame(10);
  EXPECT_EQ(WarningsWith("Shop 7002: refresh failed"), 1);
  EXPECT_FALSE(shop->Refreshing()) << "a failed call never stops the shop from refreshing";
  EXPECT_EQ(shop->ShopItems(), before);
}

TEST_F(UserShopTest, QuantitiesFallToZeroAndASoldOutOfferOfTheFixedShopStaysGone) {
  std::shared_ptr<Shop> shop = ShopOf(kFixed);
  std::vector<std::string> heard;
  Part()->Subscribe("7001", LogTo("7001", heard), false);
  Part()->Subscribe("7101", LogTo("7101", heard), false);
  Part()->Subscribe("7102", LogTo("7102", heard), false);

  // Offer 7101 is what counts here: its price is 0 and its stock is 2.
  EXPECT_TRUE(shop->HaveFreeItem()) << "a free offer with stock left";
  shop->FindShopItem(7102)->AddQuantity(-1);
  EXPECT_EQ(shop->FindShopItem(7102)->Quantity(), -1);
  EXPECT_TRUE(heard.empty()) << "unlimited stock changes nothing";

  shop->FindShopItem(7101)->AddQuantity(-1);
  // The stock goes from 2 to 1. The offer's own scope is told first and the shop's scope second.
  EXPECT_EQ(heard, (std::vector<std::string>{"7101", "7001"}));
  // Held by the test because the shop lets go of the offer once it is sold out, and its quantity
  // is read after that.
  std::shared_ptr<ShopItem> last = shop->FindShopItem(7101);
  // One is left and five are taken: the quantity stops at 0 instead of reaching -4, which matters
  // because -1 would mean unlimited.
  last->AddQuantity(-5);
  EXPECT_EQ(last->Quantity(), 0);
  EXPECT_EQ(shop->FindShopItem(7101), nullptr) << "sold out and taken away";
  EXPECT_EQ(heard.back(), "7001");
  EXPECT_FALSE(shop->HaveFreeItem()) << "an unlimited free offer does not count";

  Part()->Save();
  RestartPlayer();
  // Offer 7101 is still defined, but loading does not put it back into the saved shop.
  EXPECT_EQ(IdsOf(Part()->FindShopItems(kFixed)), (std::vector<int>{7102, 7103}));
}

TEST_F(UserShopTest, LoadDropsWhatLostItsDefinitionAndFallsBackWhenTheSavedLayerIsGone) {
  // Chosen before the login, so the first draw of the timed list already takes the layer's offers.
  UseLayer();
  Login();
  EXPECT_EQ(ShopOf(kTimedList)->layerId, kLayer);
  std::vector<int> layered = IdsOf(ShopOf(kTimedList)->ShopItems());
  // The layer has two offers for three slots, so both are drawn; their order is not fixed, hence
  // the sort.
  std::ranges::sort(layered);
  EXPECT_EQ(layered, (std::vector<int>{7291, 7292}));
  EXPECT_EQ(ShopOf(kTimedList)->FindShopItem(7291)->Quantity(), 4);
  // Offer 7203 belongs to the shop but not to the layer, so it shows what loading does with an
  // offer the bound layer does not list.
  ShopOf(kTimedList)->shopItems.Set(7203, std::make_shared<ShopItem>(ShopAsset::Ins()->FindItem(7203)));

  // The layer keeps its offers across a restart; an offer it does not list goes.
  Part()->Save();
  RestartPlayer();
  layered = IdsOf(ShopOf(kTimedList)->ShopItems());
  std::ranges::sort(layered);
  EXPECT_EQ(layered, (std::vector<int>{7291, 7292}));
  // The stock of 4 stands in the layer's definition, which shows that the loaded offer is bound to
  // the layer again.
  EXPECT_EQ(ShopOf(kTimedList)->FindShopItem(7291)->Detail()->quantity, 4);

  // The layer, one fixed offer and a whole shop vanish; the part is not lost.
  ShopOf(kTimedList)->shopItems.Set(7203, std::make_shared<ShopItem>(ShopAsset::Ins()->FindItem(7203)));
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 9000, "name": "Level", "statId": 9000}]})");
  std::string asset = ShopAssetText();
  // Cuts the exact group text out of the asset. If ShopAssetText() is worded differently, find()
  // returns npos and replace() throws std::out_of_range, so both have to change together.
  asset.replace(
      asset.find(R"({"id": 7005, "name": "Few", "refreshConfig": {"enabled": true, "maxSlot": 6, "period": 10}},)"),
      std::string(R"({"id": 7005, "name": "Few", "refreshConfig": {"enabled": true, "maxSlot": 6, "period": 10}},)")
          .size(),
      "");
  // The trailing comma goes with the offer so that the list stays valid JSON.
  asset.replace(asset.find(Item(7103, kFixed, R"("quantity": 1)") + ","),
                (Item(7103, kFixed, R"("quantity": 1)") + ",").size(), "");
  RestartWith(asset);
  EXPECT_EQ(ShopOf(kFewMany), nullptr);
  EXPECT_EQ(WarningsWith("layer 9101 is gone"), 1);
  EXPECT_EQ(IdsOf(Part()->FindShopItems(kFixed)), (std::vector<int>{7101, 7102}));
  // Offers 7291 and 7292 were defined by the lost layer and go with it; 7203, put in by hand
  // above, is the one the shop itself defines.
  EXPECT_EQ(IdsOf(ShopOf(kTimedList)->ShopItems()), std::vector<int>{7203}) << "bound to the shop's own offers";
  // A layerId of -1 means that the shop uses no layer.
  EXPECT_EQ(ShopOf(kTimedList)->layerId, -1);
  EXPECT_EQ(ShopOf(kTimedList)->FindShopItem(7203)->Detail(), ShopAsset::Ins()->FindItem(7203));
}

TEST_F(UserShopTest, WritesBeforeTheDocumentHasLoadedDoNothing) {
  UseCloud(true);
  RestartPlayer();
  // The updater is made but LoadDocument() is not called, so the refills, the purchase and the
  // correction below all run while there is no document to write to.
  Part()->CreateRemoteUpdater();
  EXPECT_NO_THROW(Login());
  EXPECT_NO_THROW(ShopOf(kFixed)->FindShopItem(7101)->AddQuantity(-1));
  EXPECT_NO_THROW(Part()->CorrectSyncShops());
}

TEST_F(UserShopTest, ANewDocumentHoldsTheSynchronisedShopsAndFollowsRefillsAndPurchases) {
  UseCloud(true);
  RestartPlayer();
  // Comes before Bind(), because a new document is filled from the shops that exist at that
  // moment.
  Login();
  std::shared_ptr<remotedata::FirestoreUserData> document = Bind();
  ASSERT_TRUE(document && document->Shops);
  // Five shops are made by now, but only 7001 and 7002 have sync set.
  EXPECT_EQ(document->Shops->Size(), 2u) << "the fixed shop and the timed list, not the unsynchronised ones";
  Flush();
  Value stored = Stored()["Shops"];
  // The record holds the stock left and a ContentId of -1 for an offer that was not drawn from a
  // random table.
  EXPECT_EQ(stored["7001"]["ShopItems"]["7101"], ParseJson(R"({"Id": 7101, "Quantity": 2, "ContentId": -1})"));
  EXPECT_EQ(stored["7002"]["ShopItems"].AsObject().size(), 3u);

  ShopOf(kFixed)->FindShopItem(7101)->AddQuantity(-1);
  // Stock 1 falls to 0 and the record goes, whereas 7101 goes from 2 to 1 and keeps its record
  // with the new quantity.
  ShopOf(kFixed)->FindShopItem(7103)->AddQuantity(-1);
  Flush();
  stored = Stored()["Shops"];
  EXPECT_EQ(stored["7001"]["ShopItems"]["7101"]["Quantity"], Value(1));
  EXPECT_EQ(stored["7001"]["ShopItems"].Find("7103"), nullptr) << "sold out and taken out of the record";

  // Every refill writes its shop whole, kept in the document or not.
  SetClock(Now().AddSeconds(601));
  // The ten minutes are over, so this refill is due without being forced. Shop 7003 has no sync
  // and was not in the document until now.
  ShopOf(kTimedSlot)->DoRefreshAsync(false);
  Frame(3);
  Flush();
  ASSERT_NE(Stored()["Shops"].Find("7003"), nullptr);
  EXPECT_EQ(Stored()["Shops"]["7003"]["ShopItems"].AsObject().size(), 3u);

  // A synchronised shop missing from the document is written at the next login.
  document->Shops->Erase("7002");
  Part()->CorrectSyncShops();
  EXPECT_TRUE(document->Shops->Contains("7002"));
}

TEST_F(UserShopTest, WithServerTimersANewDocumentHasTheServerKeepTheDeadlineOfEachSynchronisedShop) {
  UseCloud(true);
  UseServerTimers(true);
  RestartPlayer();
  Answer("syncdate-pushseconds", R"([{"id": 7001, "seconds": 60}])");
  // The user id becomes the key of the server call checked below, so it is set before the document
  // is bound.
  UserData::SetUserId("u1");
  // There is no Login() before this, so the timed list does not exist yet and the batch holds the
  // fixed shop alone.
  Bind();
  Frame(10);
  std::vector<Value> pushes;
  for (const auto& [name, data] : backend_.functions->calls) {
    if (name == "syncdate-pushseconds") pushes.push_back(data);
  }
  ASSERT_EQ(pushes.size(), 1u) << "one batch";
  EXPECT_EQ(engine::ToJson(pushes[0]["key"]), R"("u1")");
  EXPECT_EQ(pushes[0]["ids"], ParseJson("[7001]")) << "the fixed shop, the one synchronised shop made so far";
  EXPECT_EQ(pushes[0]["values"], ParseJson("[60]")) << "its period of one minute";
  EXPECT_EQ(WarningsWith("did not take its deadline"), 0);
}

TEST_F(UserShopTest, AnExistingDocumentSetsTheShopsItKnowsAndBringsBackTheOnesTheDeviceLacks) {
  UseCloud(true);
  RestartPlayer();
  // Stored before Bind(), so that loading finds a document and reads it instead of making a new
  // one. Records 7999 and 7888 have no definition, and 7301 belongs to another shop.
  backend_.documents->Put(kDocument, ParseJson(R"({"Shops": {
      "7001": {"Id": 7001, "NextRefreshTime": "2026-03-02T08:00:00Z", "LayerId": -1,
               "ShopItems": {"7101": {"Id": 7101, "Quantity": 1, "ContentId": -1},
                             "7999": {"Id": 7999, "Quantity": 1, "ContentId": -1}}},
      "7002": {"Id": 7002, "NextRefreshTime": "2026-03-02T12:00:00Z", "LayerId": -1,
               "ShopItems": {"7205": {"Id": 7205, "Quantity": 7, "ContentId": -1},
                             "7301": {"Id": 7301, "Quantity": 1, "ContentId": -1}}},
      "7888": {"Id": 7888, "NextRefreshTime": "2026-03-02T12:00:00Z", "LayerId": -1}}})"));
  Bind();
  // The document's stock of 1 replaces the 2 the device started with.
  EXPECT_EQ(ShopOf(kFixed)->FindShopItem(7101)->Quantity(), 1);
  EXPECT_EQ(ShopOf(kFixed)->FindShopItem(7103)->Quantity(), 1) << "an offer without a record is kept";
  EXPECT_EQ(ShopOf(kFixed)->FindShopItem(7999), nullptr);
  // Nobody logged in, so the shop was made from its record alone.
  ASSERT_NE(ShopOf(kTimedList), nullptr);
  EXPECT_EQ(IdsOf(ShopOf(kTimedList)->ShopItems()), std::vector<int>{7205}) << "only its own offers' records";
  EXPECT_EQ(ShopOf(kTimedList)->FindShopItem(7205)->Quantity(), 7);
  // The stored time is in UTC and is expected back as the same local hour, so the test relies on a
  // local time equal to UTC.
  EXPECT_EQ(ShopOf(kTimedList)->refreshTime.LocalTime(), engine::DateTime::FromCivil(2026, 3, 2, 12, 0));
  EXPECT_EQ(Part()->Find(7888), nullptr);
}

}  // namespace
}  // namespace orvix
