/*
 * Checks how the inventory and the player's cloud document are brought into line. A document
 * without items is filled with the local ones, while one that has them overwrites the local values
 * without events. After loading, each change queues a write for its own entry, under a path such
 * as Items.201. The inventory is bound before the document loads, and the queued requests show
 * what would be sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"

namespace player_test {
namespace {

using engine::ParseJson;
using orvix::DistinctStat;
using orvix::StatValue;
using orvix::UnitApplyType;
using orvix::UserInventory;

class InventoryCloudTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    UseCloud(true);
  }

  // Call this before LoadDocument, so that the inventory is already bound when the loaded document
  // is handed out.
  std::shared_ptr<UserInventory> Bound() {
    std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
    inventory->CreateRemoteUpdater();
    return inventory;
  }
};

TEST_F(InventoryCloudTest, ANewDocumentGetsEveryItemAndKeyAsTheyStandAndPlayWritesEachChangedEntry) {
  std::shared_ptr<UserInventory> inventory = Bound();
  // Changes before the document has loaded are kept locally and write nothing.
  UserInventory::Find(101)->AddAmount(-1, UnitApplyType::Single);
  UserInventory::FindOrCreateChestKey(6401)->AddAmount(2, UnitApplyType::Bundle);

  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  // Two requests carry everything, one whole map for Items and one for ChestKeys, rather than one
  // request per entry. The changes made earlier are included: Panda's 4 is already 3.
  EXPECT_EQ(document->requests.Size(), 2u);
  EXPECT_EQ(Text(Queued(*document, "ChestKeys")), R"({"6401":{"ChestId":6401,"Amount":2}})");
  const engine::Value* items = Queued(*document, "Items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(Text(items->Find("101")), R"({"Id":101,"DetailId":101,"Amount":3,"Locked":false,"Stats":{}})");
  EXPECT_EQ(Text(items->Find("201")), R"({"Id":201,"DetailId":201,"Amount":0,"Locked":true,"Stats":{"11":1}})");
  // Cleared so that the requests found below come from the single changes that follow.
  document->requests.Clear();

  // 2.9 is cut down to 2, not rounded to 3.
  UserInventory::Find(201)->SetStat(11, StatValue(2.9f));
  auto variant = UserInventory::FindOrCreate(202, std::vector<DistinctStat>{{11, 5}});
  variant->AddAmount(4, UnitApplyType::Bundle);
  // Owl is inactive and has no item yet. Creating it is enough to queue its entry, even with an
  // amount of 0.
  UserInventory::FindOrCreate(103, std::span<const DistinctStat>());
  UserInventory::FindChestKey(6401)->AddAmount(-1, UnitApplyType::Single);
  EXPECT_EQ(Text(Queued(*document, "Items.201")),
            R"({"Id":201,"DetailId":201,"Amount":0,"Locked":true,"Stats":{"11":2}})")
      << "a float stat is written as a whole number";
  EXPECT_EQ(
      Text(Queued(*document, "Items." + std::to_string(variant->Id()))),
      R"({"Id":)" + std::to_string(variant->Id()) + R"(,"DetailId":202,"Amount":4,"Locked":true,"Stats":{"11":5}})")
      << "a variant the document lacked is written whole";
  EXPECT_EQ(Text(Queued(*document, "Items.103")), R"({"Id":103,"DetailId":103,"Amount":0,"Locked":false,"Stats":{}})");
  EXPECT_EQ(Text(Queued(*document, "ChestKeys.6401")), R"({"ChestId":6401,"Amount":1})");
  EXPECT_EQ(document->Items->Find("103")->Amount, 0) << "a created item joins the loaded record";
}

TEST_F(InventoryCloudTest, AnExistingDocumentSetsAmountsLocksStatsAndKeysSilently) {
  // Strawberry starts locally as locked with Rarity 1, so its lock, stat and amount all differ
  // from the document. Stat 12 and item 555 are unknown locally and must not be created by the
  // load.
  backend_.documents->Put(kDocument, ParseJson(R"({
    "Items": {"201": {"Id": 201, "DetailId": 201, "Amount": 7, "Locked": false, "Stats": {"11": 3, "12": 9}},
              "555": {"Id": 555, "DetailId": 555, "Amount": 1, "Locked": false}},
    "ChestKeys": {"6401": {"ChestId": 6401, "Amount": 4}}
  })"));
  std::shared_ptr<UserInventory> inventory = Bound();
  int updates = 0;
  inventory->onItemUpdated.Add([&updates](orvix::Item&) { ++updates; });
  inventory->dirty = false;

  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  auto strawberry = UserInventory::Find(201);
  EXPECT_EQ(strawberry->Amount(), 7);
  EXPECT_FALSE(strawberry->Locked());
  EXPECT_EQ(strawberry->GetStat(11), StatValue(3));
  EXPECT_EQ(strawberry->GetStat(12), StatValue(-1)) << "only stats the item has are taken";
  EXPECT_EQ(UserInventory::Find(555), nullptr) << "an entry without a local item is passed over";
  EXPECT_EQ(UserInventory::FindChestKey(6401)->Amount(), 4);
  // Taking values from the document raises no item event and queues nothing, so what was just read
  // is not written straight back.
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(document->requests.Empty());
}

TEST_F(InventoryCloudTest, ADocumentWithoutItemsIsFilledAsANewOne) {
  // The document exists but has no Items, and that absence is what makes the inventory fill it.
  backend_.documents->Put(kDocument, ParseJson(R"({"LoginDay": 3})"));
  Bound();
  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_NE(Queued(*document, "Items"), nullptr);
  EXPECT_NE(Queued(*document, "ChestKeys"), nullptr);
  // These are the plain items 101, 102, 201 and 202; the inactive 103 has none to send.
  EXPECT_EQ(document->Items->Size(), 4u);
}

}  // namespace
}  // namespace player_test
