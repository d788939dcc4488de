/*
 * Runs UserStore against generated package groups: activation, promotions, daily refills,
 * purchases, rolled rewards, saving and the player's remote document. The fixed group exists as
 * soon as the part is loaded, while refreshing groups appear with UpdateLogin() or
 * UpdateNewDayLogin() and a few frames. Tests move the clock to reach the next day and restart the
 * player to see what was kept. Document tests bind first, then Flush() before they read the stored
 * values.
 */
#include "framework/player/store/user_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/items/item_hooks.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;

// Group ids used by PackageAssetText(). Package ids follow the group: 51xx are in 5001, 52xx in
// 5002, 53xx in 5003 and 54xx in 5004.
constexpr int kFixed = 5001;
constexpr int kDaily = 5002;
constexpr int kFew = 5003;
constexpr int kAll = 5004;

// The product id is "p." and the package id, such as p.5102. The extra is pasted in after a comma,
// so it has to be bare JSON members.
std::string Package(int id, int groupId, const std::string& extra = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "P)" + std::to_string(id) + R"(", "groupId": )" +
         std::to_string(groupId) + R"(, "productId": "p.)" + std::to_string(id) + R"(")" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

// A fixed group (doubled first purchases, kept in the player's document) of a free single package in promotion
// for 300 minutes, one that waits to be activated, one of two coin bundles and one with a random item; daily
// groups: three packages of which two are always shown, one of three always shown, and one that shows all.
std::string PackageAssetText(const std::string& more = "") {
  std::string packages =
      Package(5101, kFixed,
              R"("quantity": 1, "free": true, "promotedOnActive": true, "promotionProductId": "p.sale",
                 "rewards": [{"id": 1, "currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}]}])") +
      "," + Package(5102, kFixed, R"("activeOnLoad": false)") + "," +
      Package(5103, kFixed, R"("useMultiRewards": true, "rewards": [
          {"id": 2, "currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]},
          {"id": 3, "currencies": [{"contentId": 1001, "amount": {"min": 20, "max": 20}}]}])") +
      "," + Package(5104, kFixed, R"("randomOnActive": true, "rewards": [
          {"id": 4, "items": [{"type": "Random", "contentId": 4300}]}])");
  packages +=
      "," + Package(5201, kDaily, R"("showAlways": true)") + "," + Package(5202, kDaily, R"("showAlways": true)");
  for (int id = 5203; id <= 5207; ++id) packages += "," + Package(id, kDaily);
  for (int id = 5301; id <= 5303; ++id) packages += "," + Package(id, kFew, R"("showAlways": true)");
  // The text in more is added at the very end and has to begin with its own comma.
  packages += "," + Package(5401, kAll) + "," + Package(5402, kAll) + more;
  // Group 5003 may show one package but has three that are always shown, which sets the two rules
  // against each other. Group 5004 has no limit and a period of two days; 5001 has no refresh at
  // all.
  return R"({"groups": [
      {"id": 5001, "name": "Fixed", "x2FirstBuy": true, "sync": true},
      {"id": 5002, "name": "Daily", "sync": true, "refreshConfig": {"enabled": true,
        "limit": {"type": "ByAmount", "value": 3}, "period": {"type": "Day", "duration": 1}}},
      {"id": 5003, "name": "Few", "refreshConfig": {"enabled": true,
        "limit": {"type": "ByAmount", "value": 1}, "period": {"type": "Day", "duration": 1}}},
      {"id": 5004, "name": "All", "refreshConfig": {"enabled": true, "period": {"type": "Day", "duration": 2}}}],
    "datas": [)" +
         packages + "]}";
}

// The random table 4300 always gives item 3101.
const char* const kItems = R"({"itemRandoms": [{"id": 4300, "name": "Table", "randoms": [{"contentId": 3101}]}]})";

std::vector<int> IdsOf(const std::vector<std::shared_ptr<InStorePackage>>& packages) {
  std::vector<int> ids;
  for (const auto& package : packages) ids.push_back(package->DetailId());
  return ids;
}

// Gives each test the package and item content above and short ways to start a new day, list a
// group and bind the document.
class UserStoreTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/IAPPackageAsset.json", PackageAssetText());
    WriteContent("GameAssets/ItemAsset.json", kItems);
    // Counts every item as unlocked, so that the table's item 3101 can be drawn. Tests that roll
    // or refill after a restart set the check again.
    SetUnlockedItemCheck([](int) { return true; });
  }
  static std::shared_ptr<UserStore> Part() { return UserStore::Ins(); }
  static std::vector<int> Offered(int groupId) {
    // The result is dereferenced, so the group has to have been made before this is called.
    std::vector<int> ids = IdsOf(*Part()->FindByGroup(groupId));
    return ids;
  }
  void NewDay() {
    Part()->UpdateNewDayLogin();
    // The refill runs over frames; without them a group would be read before its packages are
    // drawn.
    Frame(5);
  }
  std::shared_ptr<remotedata::FirestoreUserData> Bind() {
    Part()->CreateRemoteUpdater();
    return LoadDocument();
  }
};

TEST_F(UserStoreTest, TheFixedGroupIsMadeAtLoadWithItsPackagesActivatedAsTheirDefinitionsSay) {
  std::shared_ptr<UserStore> part = Part();
  EXPECT_EQ(Offered(kFixed), (std::vector<int>{5101, 5102, 5103, 5104}));
  EXPECT_EQ(part->FindGroup(kDaily), nullptr) << "refreshing groups wait for the login";
  // Asking for the active packages of a group that is not made throws, whereas FindGroup() gives
  // null.
  EXPECT_THROW(part->FindActiveInGroup(kDaily), NullReferenceError);

  std::shared_ptr<InStorePackage> promoted = part->Find(5101);
  EXPECT_TRUE(promoted->Active());
  EXPECT_TRUE(promoted->InPromotion());
  // The promotion lasts 300 minutes from activation, which is 18000 seconds.
  EXPECT_NEAR(promoted->PromotionLastSeconds(), 300 * 60, 1);
  // While the promotion runs the sale product is the one to buy; a package outside a promotion,
  // like 5102 below, uses its own product id.
  EXPECT_EQ(promoted->AvailableProductId(), "p.sale");
  EXPECT_TRUE(part->HaveFreePackage(kFixed));

  std::shared_ptr<InStorePackage> waiting = part->Find(5102);
  EXPECT_FALSE(waiting->Active());
  // A package that was not activated has an end time one day before today, so it is never in
  // promotion and its remaining seconds are negative.
  EXPECT_EQ(waiting->PromotionEndTime(), Now().Date().AddDays(-1));
  EXPECT_FALSE(waiting->InPromotion());
  EXPECT_LT(waiting->PromotionLastSeconds(), 0);
  EXPECT_EQ(IdsOf(part->FindActiveInGroup(kFixed)), (std::vector<int>{5101, 5103, 5104}));

  std::vector<std::string> heard;
  part->Subscribe("5102", LogTo("5102", heard), false);
  int updates = 0;
  part->onPackageUpdated.Add([&updates](InStorePackage&) { ++updates; });
  EXPECT_EQ(part->FindAndActive(5102), waiting);
  EXPECT_TRUE(waiting->Active());
  EXPECT_EQ(waiting->AvailableProductId(), "p.5102");
  // The second call takes the path of an already active package, so the notice and the update
  // event still count one each below.
  EXPECT_EQ(part->FindAndActive(5102), waiting);
  EXPECT_EQ(heard.size(), 1u) << "an active package is returned without a notice";
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(part->FindAndActive(999), nullptr);
}

TEST_F(UserStoreTest, ANewDayDrawsTheAlwaysShownPackagesFirstThenOthersUpToTheLimit) {
  // The last place is drawn at random, so ten days are played to check that the order and the
  // limits hold in each of them.
  for (int round = 0; round < 10; ++round) {
    NewDay();
    std::vector<int> daily = Offered(kDaily);
    ASSERT_EQ(daily.size(), 3u);
    EXPECT_EQ(daily[0], 5201);
    EXPECT_EQ(daily[1], 5202);
    // Two of the three places go to 5201 and 5202, which leaves one for a package from 5203 to
    // 5207.
    EXPECT_GE(daily[2], 5203);
    EXPECT_EQ(Offered(kFew), (std::vector<int>{5301, 5302, 5303})) << "always shown, even beyond the limit";
    EXPECT_EQ(Offered(kAll), (std::vector<int>{5401, 5402}));
    // Due again only the next day.
    SetClock(Now().Date().AddDays(1).AddSeconds(3600));
  }
  // The rounds run from the 2nd to the 11th at a period of two days, so the group refills on the
  // 2nd, 4th, 6th, 8th and 10th, and the next deadline is the 12th.
  EXPECT_EQ(Part()->FindGroup(kAll)->refreshTime.LocalTime(), DateTime::FromCivil(2026, 3, 12))
      << "refilled every second day, the last time on the 10th";
}

TEST_F(UserStoreTest, ARefilledGroupIsAnnouncedBeforeItsNewDeadlineAndANotDueOneOnlyTellsItsScope) {
  std::shared_ptr<UserStore> part = Part();
  std::vector<DateTime> deadlines;
  std::vector<std::string> heard;
  part->Subscribe("Refresh5002", LogTo("Refresh5002", heard), false);
  part->Subscribe("5002", LogTo("5002", heard), false);
  // Reads the deadline inside the handler, because by the time NewDay() returns the group has
  // already moved on to the next one.
  part->onGroupRefreshed.Add([&deadlines](InStorePackageGroup& group) {
    if (group.Id() == kDaily) deadlines.push_back(group.refreshTime.LocalTime());
  });
  // A group that is just made starts with a deadline of now, which makes it due at once; this is
  // the value the handler has to see.
  const DateTime created = Now();
  NewDay();
  EXPECT_EQ(deadlines, std::vector<DateTime>{created}) << "announced with the deadline that has just passed";
  EXPECT_EQ(part->FindGroup(kDaily)->refreshTime.LocalTime(), Now().Date().AddDays(1));
  // The refill tells the group's scope both before and after the Refresh scope, so a listener on
  // "5002" hears it twice.
  EXPECT_EQ(heard, (std::vector<std::string>{"5002", "Refresh5002", "5002"}));

  heard.clear();
  const std::vector<int> offered = Offered(kDaily);
  // The deadline is now the next midnight, so this call is not due: it sends one notice and leaves
  // the packages alone.
  part->RefreshGroupAsync(part->FindGroup(kDaily));
  Frame(2);
  EXPECT_EQ(heard, std::vector<std::string>{"5002"});
  EXPECT_EQ(Offered(kDaily), offered);
  // The test's clock stands at 10:00, which leaves 14 hours until midnight.
  EXPECT_NEAR(part->FindGroup(kDaily)->LastSeconds(), 14 * 3600, 1);
}

TEST_F(UserStoreTest, ASameDayLoginRefillsOnlyMissingGroupsAndAddsNewPackagesToAnUnlimitedOne) {
  // The ordinary login is used here instead of NewDay(), so what gets filled is filled because it
  // was missing, not because a day went by.
  Part()->UpdateLogin();
  Frame(5);
  ASSERT_NE(Part()->FindGroup(kDaily), nullptr) << "a group the part lacks is made and filled";
  EXPECT_EQ(Offered(kDaily).size(), 3u);
  const std::vector<int> daily = Offered(kDaily);
  Part()->Save();

  // Adds one package to the group without a limit while the clock stays on the same day.
  WriteContent("GameAssets/IAPPackageAsset.json", PackageAssetText("," + Package(5403, kAll)));
  RestartPlayer();
  SetUnlockedItemCheck([](int) { return true; });
  std::vector<int> added;
  // Subscribed before the login, so that it hears every package the login adds; 5403 has to be the
  // only one.
  Part()->onPackageUpdated.Add([&added](InStorePackage& package) { added.push_back(package.DetailId()); });
  Part()->UpdateLogin();
  Frame(5);
  EXPECT_EQ(Offered(kDaily), daily) << "not refilled on the same day";
  EXPECT_EQ(added, std::vector<int>{5403});
  // The new package goes behind the ones already on offer, which are kept.
  EXPECT_EQ(Offered(kAll), (std::vector<int>{5401, 5402, 5403}));
}

TEST_F(UserStoreTest, AGrantIsCountedAndSavedAndUsesUpALimitedStock) {
  std::shared_ptr<UserStore> part = Part();
  std::shared_ptr<InStorePackage> single = part->Find(5101);
  std::vector<std::string> heard;
  part->Subscribe("5101", LogTo("5101", heard), false);
  part->Subscribe("5001", LogTo("5001", heard), false);
  // The count has to be still 0 at the first grant, since a group with doubled first purchases
  // depends on it.
  EXPECT_EQ(single->PurchaseCount(), 0) << "the first grant of a doubling group finds no purchase yet";
  // The package has a stock of 1, so this one grant sells it out.
  part->UpdateBuyPackage(single);
  EXPECT_EQ(single->Quantity(), 0);
  EXPECT_TRUE(single->OutStock());
  EXPECT_FALSE(single->Available());
  // Package 5101 is the only free one in the group, and a sold-out package does not count as free.
  EXPECT_FALSE(part->HaveFreePackage(kFixed));
  EXPECT_EQ(single->PurchaseCount(), 1);
  // The package's scope is told before its group's.
  EXPECT_EQ(heard, (std::vector<std::string>{"5101", "5001"}));
  EXPECT_FALSE(part->dirty) << "saved at once";

  std::shared_ptr<InStorePackage> unlimited = part->Find(5103);
  part->UpdateBuyPackage(unlimited);
  // A null package is ignored: the total below is 2, not 3.
  part->UpdateBuyPackage(nullptr);
  // A quantity of -1 means unlimited and is not lowered, but the purchase is still counted.
  EXPECT_EQ(unlimited->Quantity(), -1);
  EXPECT_EQ(unlimited->PurchaseCount(), 1);
  EXPECT_EQ(part->TotalBuy(), 2);

  // There is no Save() before this restart, so the values below show that each grant saved itself.
  RestartPlayer();
  EXPECT_EQ(Part()->TotalBuy(), 2);
  EXPECT_EQ(Part()->Find(5101)->Quantity(), 0);
  // Being sold out does not make a package inactive, so 5101 is still found.
  EXPECT_EQ(IdsOf(Part()->FindActiveInGroup(kFixed)), (std::vector<int>{5101, 5103, 5104})) << "still listed";
}

TEST_F(UserStoreTest, ActivationRollsOwnRewardsThatAreShownGrantedAndKept) {
  std::shared_ptr<InStorePackage> multi = Part()->Find(5103);
  // The definition has two bundles of one currency reward each, and the package keeps the reward
  // of one of them.
  ASSERT_EQ(multi->rewards.size(), 1u);
  // Both bundles have equal bounds, so the minimum alone tells which one was chosen: 10 or 20.
  const int amount = static_cast<int>(multi->RewardDetail()->currencies.at(0)->amount.min);
  EXPECT_TRUE(amount == 10 || amount == 20);
  // Compares pointers: the package must own its reward, or a roll on the player's package would
  // change the shared definition.
  EXPECT_NE(multi->rewards[0], multi->Detail()->rewards[0]->currencies[0]) << "a copy, not the definition's";

  std::shared_ptr<InStorePackage> random = Part()->Find(5104);
  ASSERT_NE(random->RewardDetail(), nullptr);
  ASSERT_EQ(random->RewardDetail()->items.size(), 1u);
  EXPECT_EQ(random->RewardDetail()->items[0]->type, ItemRewardType::Specific) << "the rolled copy, not the table";
  EXPECT_EQ(random->RewardDetail()->items[0]->contentId, 3101);
  // The definition still names the table, so the next activation can roll again.
  EXPECT_EQ(random->Detail()->rewards[0]->items[0]->type, ItemRewardType::Random);

  random->RefreshRewards();
  EXPECT_EQ(random->rewards.size(), 1u) << "rolled afresh, not added to the earlier roll";

  Part()->Save();
  RestartPlayer();
  ASSERT_EQ(Part()->Find(5104)->RewardDetail()->items.size(), 1u);
  EXPECT_EQ(Part()->Find(5104)->RewardDetail()->items[0]->contentId, 3101);
  // The bundle chosen before the restart comes back; a new roll on load could have turned 10 into
  // 20.
  EXPECT_EQ(Part()->Find(5103)->RewardDetail()->currencies.at(0)->amount.min, amount);
}

TEST_F(UserStoreTest, RollingNeverChangesTheDefinitionAndAMissingTableLeavesTheRewardRandom) {
  WriteContent("GameAssets/IAPPackageAsset.json",
               PackageAssetText("," + Package(5105, kFixed, R"("useMultiRewards": true, "randomOnActive": true,
                   "rewards": [{"id": 5, "items": [{"type": "Random", "contentId": 4300}]}, {"id": 6}])") +
                                "," + Package(5106, kFixed, R"("randomOnActive": true, "rewards": [
                   {"id": 7, "items": [{"type": "Random", "contentId": 4399}]}])")));
  // Restarts so that the part is made from the content just written, then sets the unlock check
  // again for the rolls below.
  RestartPlayer();
  SetUnlockedItemCheck([](int) { return true; });
  std::shared_ptr<IAPPackage> detail = Part()->Find(5105)->Detail();
  // Each activation draws one of the two bundles; the empty one comes up in some of them.
  for (int draw = 0; draw < 16; ++draw) {
    // Builds the package directly from the shared definition, so one draw after another could
    // damage it if rolling worked in place.
    InStorePackage package(*detail, Part()->FindGroup(kFixed));
    // The list is empty when bundle 6 was chosen, and the loop then has nothing to check.
    for (const std::shared_ptr<BaseReward>& reward : package.rewards) {
      EXPECT_EQ(std::dynamic_pointer_cast<ItemReward>(reward)->type, ItemRewardType::Specific);
    }
  }
  // Checked after all 16 draws: the definition has to be still random and still point to table
  // 4300.
  EXPECT_EQ(detail->rewards[0]->items[0]->type, ItemRewardType::Random);
  EXPECT_EQ(detail->rewards[0]->items[0]->contentId, 4300);

  // Table 4399 does not exist, so the reward cannot be rolled and is kept as it is instead of
  // being dropped.
  std::shared_ptr<InStorePackage> untabled = Part()->Find(5106);
  ASSERT_EQ(untabled->rewards.size(), 1u);
  auto kept = std::dynamic_pointer_cast<ItemReward>(untabled->rewards[0]);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->type, ItemRewardType::Random) << "left to be drawn when it is granted";
  EXPECT_EQ(kept->contentId, 4399);
}

TEST_F(UserStoreTest, WritesBeforeTheDocumentHasLoadedDoNothing) {
  UseCloud(true);
  RestartPlayer();
  // The updater exists but no document is loaded, so the refill, the grant, the activation and the
  // correction below have nothing to write to.
  Part()->CreateRemoteUpdater();
  EXPECT_NO_THROW(NewDay());
  EXPECT_NO_THROW(Part()->UpdateBuyPackage(Part()->Find(5103)));
  EXPECT_NO_THROW(Part()->FindAndActive(5102));
  EXPECT_NO_THROW(Part()->CorrectSyncStores());
  // The grant still counts on the device even though it could not be written.
  EXPECT_EQ(Part()->TotalBuy(), 1);
}

TEST_F(UserStoreTest, TheDocumentHoldsTheSynchronisedGroupsTheLivePurchaseCountAndARefillsNewDeadline) {
  UseCloud(true);
  RestartPlayer();
  SetUnlockedItemCheck([](int) { return true; });
  // Groups and one purchase are made before Bind(), so the new document has to take over what
  // already happened.
  NewDay();
  Part()->UpdateBuyPackage(Part()->Find(5103));
  std::shared_ptr<remotedata::FirestoreUserData> document = Bind();
  ASSERT_TRUE(document && document->Stores);
  // Four groups exist, but only 5001 and 5002 have sync set.
  EXPECT_EQ(document->Stores->Size(), 2u);
  Flush();
  Value stored = Stored();
  EXPECT_EQ(stored["TotalPurchase"], Value(1)) << "a new document starts from the purchases made";
  EXPECT_EQ(stored["Stores"]["5001"]["Packages"]["5103"]["PurchaseCount"], Value(1));
  EXPECT_EQ(stored["Stores"]["5002"]["Packages"].AsObject().size(), 3u);

  // The stock of 1 falls to 0 and the record stays with Quantity 0, unlike a sold-out offer of the
  // fixed shop, whose record is removed.
  Part()->UpdateBuyPackage(Part()->Find(5101));
  Flush();
  stored = Stored();
  EXPECT_EQ(stored["TotalPurchase"], Value(2));
  EXPECT_EQ(stored["Stores"]["5001"]["Packages"]["5101"]["Quantity"], Value(0));

  // A refill writes its group whole, and then again with the deadline it has moved to.
  SetClock(Now().Date().AddDays(1).AddSeconds(60));
  // The clock stands at one minute past midnight, so the daily groups are due.
  NewDay();
  Flush();
  const DateTime deadline = Part()->FindGroup(kDaily)->refreshTime.LocalTime();
  EXPECT_EQ(deadline, Now().Date().AddDays(1));
  // Both the document in memory and the stored one must show the new deadline, since a record
  // written only before the move would hold the one that has just passed.
  EXPECT_EQ(document->Stores->Find("5002")->NextRefreshTime.Local(), deadline);
  EXPECT_EQ(Stored()["Stores"]["5002"]["NextRefreshTime"], Value(remotedata::Timestamp(deadline).ToStored()));
  ASSERT_NE(Stored()["Stores"].Find("5003"), nullptr) << "every refill is written, kept in the document or not";
  EXPECT_EQ(Stored()["Stores"]["5003"]["NextRefreshTime"], Value(remotedata::Timestamp(deadline).ToStored()));

  // Takes the record away behind the part's back; the correction has to notice that a synchronised
  // group is missing and write it again.
  document->Stores->Erase("5002");
  Part()->CorrectSyncStores();
  EXPECT_TRUE(document->Stores->Contains("5002"));
}

TEST_F(UserStoreTest, AnExistingDocumentSetsTheCountTheGroupsAndThePackagesItHolds) {
  UseCloud(true);
  RestartPlayer();
  SetUnlockedItemCheck([](int) { return true; });
  // Stored before Bind(), so that loading reads it. Package 5999 and group 5888 have no
  // definition, and 5205 is stored as inactive.
  backend_.documents->Put(kDocument, ParseJson(R"({"TotalPurchase": 7, "Stores": {
      "5001": {"Id": 5001, "LayerId": -1, "NextRefreshTime": "2026-03-01T00:00:00Z", "Packages": {
          "5102": {"Id": 5102, "Active": true, "Quantity": 3, "PurchaseCount": 2,
                   "PromotionEndTime": "2026-03-02T11:00:00Z"},
          "5999": {"Id": 5999, "Active": true, "Quantity": 1, "PurchaseCount": 1,
                   "PromotionEndTime": "2026-03-01T00:00:00Z"}}},
      "5002": {"Id": 5002, "LayerId": -1, "NextRefreshTime": "2026-03-03T00:00:00Z", "Packages": {
          "5205": {"Id": 5205, "Active": false, "Quantity": 0, "PurchaseCount": 1,
                   "PromotionEndTime": "2026-03-01T00:00:00Z"}}},
      "5888": {"Id": 5888, "LayerId": -1, "NextRefreshTime": "2026-03-03T00:00:00Z"}}})"));
  Bind();
  std::shared_ptr<UserStore> part = Part();
  EXPECT_EQ(part->TotalBuy(), 7);
  std::shared_ptr<InStorePackage> read = part->Find(5102);
  // The definition keeps 5102 inactive at load, so being active here comes from the record.
  EXPECT_TRUE(read->Active());
  EXPECT_EQ(read->Quantity(), 3);
  EXPECT_EQ(read->PurchaseCount(), 2);
  // The record's promotion ends at 11:00 and the test's clock stands at 10:00.
  EXPECT_TRUE(read->InPromotion());
  EXPECT_EQ(part->Find(5999), nullptr);
  // No login has run, so the daily group was made from its record.
  ASSERT_NE(part->FindGroup(kDaily), nullptr);
  EXPECT_EQ(part->FindGroup(kDaily)->refreshTime.LocalTime(), DateTime::FromCivil(2026, 3, 3));
  // The recorded package is taken as it is: the group is not filled up with 5201 and 5202,
  // although they are always shown in a refill.
  EXPECT_EQ(Offered(kDaily), std::vector<int>{5205});
  EXPECT_FALSE(part->Find(5205)->Active());
  EXPECT_EQ(part->FindGroup(5888), nullptr);
}

TEST_F(UserStoreTest, ADocumentThatNeverGotThePurchaseCountTakesThePlayers) {
  UseCloud(true);
  RestartPlayer();
  // Sets the count directly, to have purchases on the device without a grant that saves or writes.
  Part()->totalBuy = 2;
  backend_.documents->Put(kDocument, ParseJson(R"({"Stores": {}})"));
  Bind();
  // The document has no TotalPurchase, and reading that as 0 would wipe out the player's two
  // purchases.
  EXPECT_EQ(Part()->TotalBuy(), 2) << "not taken as none bought";
  Flush();
  // The device's count is also written back, so the next load finds it in the document.
  EXPECT_EQ(Stored()["TotalPurchase"], Value(2));
}

}  // namespace
}  // namespace orvix
