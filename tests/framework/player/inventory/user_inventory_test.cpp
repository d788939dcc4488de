/*
 * Covers the local life of items and chest keys: creation from the asset, changes of amount,
 * variants, unlocking, and saving and loading. A record has one plain item under its own id, and
 * variants with other ids that are told apart by stat and enum values. Amount changes go through
 * the item or key, which clamps them, then raises events on the inventory and marks it dirty. The
 * later tests add a game's own item class, which has to be registered before the inventory makes
 * or reads its items.
 */
#include "framework/player/inventory/user_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/items/item_asset.h"
#include "framework/data/items/item_hooks.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/player/hub_fixture.h"
#include "logged_errors.h"

namespace player_test {
namespace {

using orvix::ChestKey;
using orvix::DistinctEnum;
using orvix::DistinctStat;
using orvix::Item;
using orvix::ItemAsset;
using orvix::StatValue;
using orvix::UnitApplyType;
using orvix::UserInventory;

class InventoryTest : public HubTest {
 protected:
  // Every item and key event of the inventory, as text, in order.
  std::vector<std::string>& Record() {
    // Call this once per test: each call adds another set of handlers, and events would then be
    // recorded twice. The handlers write into heard_, so a test clears that list through the
    // returned reference between steps.
    std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
    auto amount = [this](const char* what) {
      // The label is captured as a pointer, so it must outlive the handler; the string literals
      // passed here last for the whole program.
      return [this, what](Item& item, int change, UnitApplyType) {
        heard_.push_back(std::string(what) + " " + std::to_string(item.Id()) + " " + std::to_string(change));
      };
    };
    inventory->onItemAdded.Add(amount("added"));
    inventory->onItemRemoved.Add(amount("removed"));
    inventory->onItemUpdated.Add([this](Item& item) { heard_.push_back("updated " + std::to_string(item.Id())); });
    inventory->onItemCreated.Add([this](Item& item) { heard_.push_back("created " + std::to_string(item.Id())); });
    auto key = [this](const char* what) {
      return [this, what](ChestKey& chest, int change, UnitApplyType) {
        heard_.push_back(std::string(what) + " key " + std::to_string(chest.ChestId()) + " " + std::to_string(change));
      };
    };
    inventory->onChestKeyAdded.Add(key("added"));
    inventory->onChestKeyRemoved.Add(key("removed"));
    return heard_;
  }

  // Unlike the overload without arguments, this one looks up an item's asset record.
  static std::shared_ptr<orvix::ItemDetail> Record(int id) { return ItemAsset::Ins()->Find(id); }

  std::vector<std::string> heard_;
};

TEST_F(InventoryTest, AFreshPlayerHasThePlainItemOfEveryActiveRecordAtItsStartingAmount) {
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  std::vector<int> ids;
  for (const auto& [id, item] : inventory->items) ids.push_back(id);
  // The lists are compared in order, so this also relies on items being walked by ascending id.
  EXPECT_EQ(ids, (std::vector<int>{101, 102, 201, 202})) << "the inactive Owl gets none";
  EXPECT_EQ(UserInventory::Find(101)->Amount(), 4);
  EXPECT_FALSE(UserInventory::Find(101)->Locked());
  EXPECT_TRUE(UserInventory::Find(201)->Locked()) << "stickers open with progress";
  EXPECT_EQ(UserInventory::Find(202)->GetStat(11), StatValue(2)) << "a savable stat is copied from the record";
  // Avatars have no stats, and a stat the item lacks reads as -1.
  EXPECT_EQ(UserInventory::Find(101)->GetStat(11), StatValue(-1));
  EXPECT_EQ(UserInventory::Find(103), nullptr);

  // Only the random tables ask through the hook: locked stickers cannot be drawn yet.
  EXPECT_FALSE(orvix::HoldsUnlockedItem(201));
  EXPECT_TRUE(orvix::HoldsUnlockedItem(101));
  // An item the player does not hold counts as not unlocked, the same answer as for a locked one.
  EXPECT_FALSE(orvix::HoldsUnlockedItem(103));
}

TEST_F(InventoryTest, AmountsClampToZeroAndTheCapacityAndReportTheActualChange) {
  std::vector<std::string>& heard = Record();
  struct Case {
    int item;
    std::int64_t before;
    int add;
    std::int64_t after;
    std::vector<std::string> events;
  };
  // Events carry the change that took effect, not the one asked for. Panda at 4 with capacity 5
  // gains 1 of the 3 added, and Fox at 3 loses 3 of the 10 taken. When nothing changes, the added
  // event is left out but the updated event still comes.
  const std::vector<Case> cases = {
      {101, 4, 3, 5, {"added 101 1", "updated 101"}},
      {102, 3, 1'000'000, 1'000'003, {"added 102 1000000", "updated 102"}},  // capacity 0: no limit
      {102, 3, -10, 0, {"removed 102 -3", "updated 102"}},
      {101, 5, 2, 5, {"updated 101"}},  // absorbed completely
  };
  for (const Case& c : cases) {
    std::shared_ptr<Item> item = UserInventory::Find(c.item);
    item->SetAmount(c.before);
    // Setting the starting amount may raise events of its own, so the list and the dirty flag are
    // reset between it and the change under test.
    heard.clear();
    UserInventory::Ins()->dirty = false;
    item->AddAmount(c.add, UnitApplyType::Bundle);
    EXPECT_EQ(item->Amount(), c.after) << c.item << " + " << c.add;
    EXPECT_EQ(heard, c.events) << c.item << " + " << c.add;
    // The inventory is marked dirty even when the capacity absorbed the whole change.
    EXPECT_TRUE(UserInventory::Ins()->dirty);
  }
}

TEST_F(InventoryTest, ChestKeysNeverGoBelowZeroAndAZeroChangeOnlyNotifies) {
  std::vector<std::string>& heard = Record();
  std::shared_ptr<ChestKey> key = UserInventory::FindOrCreateChestKey(6401);
  EXPECT_EQ(UserInventory::FindChestKey(6401), key);
  EXPECT_EQ(UserInventory::FindChestKey(6402), nullptr);
  int notified = 0;
  // The handler binds to an object and a member function, so this small type carries a reference
  // to the counter. It must stay alive while the handler can still be called.
  struct Watch {
    int& count;
    void Seen(orvix::BaseUserData&) { ++count; }
  } watch{notified};
  // A key's scope is its chest id as text. The count of 3 below equals the number of AddAmount
  // calls, so subscribing this way adds no call of its own.
  UserInventory::Ins()->Subscribe("6401", orvix::BaseUserData::Handler::Bind(watch, &Watch::Seen), false);

  // The amount goes 0, 2, 0, 0. Taking 5 from 2 stops at 0 and reports -2, and the change of 0
  // raises no key event but still notifies the scope.
  key->AddAmount(2, UnitApplyType::Bundle);
  key->AddAmount(-5, UnitApplyType::Single);
  key->AddAmount(0, UnitApplyType::Single);
  EXPECT_EQ(key->Amount(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"added key 6401 2", "removed key 6401 -2"}));
  EXPECT_EQ(notified, 3);
}

TEST_F(InventoryTest, VariantsAreFoundByTheirValuesAndSurviveASaveAndReload) {
  std::vector<std::string>& heard = Record();
  const std::vector<DistinctStat> rare{{11, 3}};
  const std::vector<DistinctStat> epic{{11, 4}};
  const std::vector<DistinctEnum> blue{{21, 2}};
  std::shared_ptr<Item> first = UserInventory::FindOrCreate(Record(201), rare, blue);
  std::shared_ptr<Item> second = UserInventory::FindOrCreate(201, epic);
  // Variants of one record get ids of their own, apart from each other and from the plain item's
  // 201.
  EXPECT_NE(first->Id(), second->Id());
  EXPECT_NE(first->Id(), 201);
  // The same values find the variant made above instead of making another.
  EXPECT_EQ(UserInventory::FindOrCreate(201, rare, blue), first);
  EXPECT_EQ(UserInventory::FindByDetail(201, rare, {{{21, 3}}}), nullptr) << "the enum value differs";
  // Leaving the enum values out of the search matches on the stats alone, so the blue variant is
  // found.
  EXPECT_EQ(UserInventory::FindByDetail(201, rare), first);
  EXPECT_EQ(UserInventory::FindByDetail(201, {}, blue), UserInventory::Find(201))
      << "without stat values the plain item is the answer";
  EXPECT_TRUE(heard.empty()) << "variants are made silently";

  // An inactive record has no plain item: a search without values makes it once, not a variant each time.
  std::shared_ptr<Item> owl = UserInventory::FindOrCreate(103, std::span<const DistinctStat>());
  EXPECT_EQ(owl->Id(), 103);
  EXPECT_EQ(UserInventory::FindOrCreate(103, std::span<const DistinctStat>()), owl);

  first->AddAmount(2, UnitApplyType::Single);
  // Ids are noted before the restart, because the item pointers belong to the inventory that was
  // in use before it.
  int firstId = first->Id();
  int secondId = second->Id();
  UserInventory::Ins()->Save();
  RestartPlayer();
  EXPECT_EQ(UserInventory::Find(firstId)->Amount(), 2);
  EXPECT_EQ(UserInventory::Find(firstId)->GetEnum(21), 2);
  EXPECT_EQ(UserInventory::FindByDetail(201, epic)->Id(), secondId) << "the variant lists are rebuilt at load";
  EXPECT_EQ(UserInventory::FindByDetail(201, rare, blue)->Id(), firstId);
}

TEST_F(InventoryTest, UnknownRecordsAreRefusedAndATakenCustomIdKeepsTheItemThere) {
  // The message is part of what is checked, and EXPECT_THROW looks only at the type, hence the try
  // block. The failure line is reached only when nothing is thrown.
  try {
    UserInventory::FindOrCreate(999);
    ADD_FAILURE() << "no record 999";
  } catch (const orvix::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Can not FindOrCreate. ItemDetailId 999 is not exist in assets");
  }
  EXPECT_THROW(UserInventory::Create(999, 5), orvix::NullReferenceError);
  try {
    UserInventory::FindOrCreate(std::shared_ptr<orvix::ItemDetail>(), std::vector<DistinctStat>{{11, 1}});
    ADD_FAILURE() << "no record";
  } catch (const orvix::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Can not FindOrCreate. ItemDetail is null.");
  }

  std::shared_ptr<Item> custom = UserInventory::Create(201, 7000);
  custom->AddAmount(3, UnitApplyType::Single);
  testing_support::ExpectLoggedError("Item with Id 7000 exists");
  // Id 7000 is already taken by a Strawberry, so asking for a Lemon there logs an error and
  // returns the existing item. Its amount of 3 and its record 201 stay as they were.
  EXPECT_EQ(UserInventory::Create(202, 7000), custom);
  EXPECT_EQ(UserInventory::Find(7000)->Amount(), 3);
  EXPECT_EQ(UserInventory::Find(7000)->DetailId(), 201);
}

TEST_F(InventoryTest, AConditionUnlocksTheLockedItemsItGuardsAndNothingElse) {
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  std::vector<std::string>& heard = Record();
  // The variant shares record 201, so it starts locked behind the same condition as the plain
  // item.
  auto variant = UserInventory::FindOrCreate(201, std::vector<DistinctStat>{{11, 3}});
  inventory->dirty = false;
  auto* condition = orvix::UnlockContentAsset::Ins()->FindCondition(601).get();

  // Condition 601 opens Strawberry only. The plain item and its variant are returned in that
  // order, while Lemon waits for condition 602.
  UserInventory::ItemList unlocked = inventory->UnlockItems(condition);
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0]->Id(), 201);
  EXPECT_EQ(unlocked[1], variant);
  EXPECT_FALSE(UserInventory::Find(201)->Locked());
  EXPECT_TRUE(UserInventory::Find(202)->Locked());
  EXPECT_TRUE(orvix::HoldsUnlockedItem(201));
  EXPECT_EQ(heard, (std::vector<std::string>{"updated 201", "updated " + std::to_string(variant->Id())}));

  inventory->dirty = false;
  // A call that unlocks nothing leaves the dirty flag as it found it. Setting it would cause a
  // needless save, and clearing it would lose one that is pending, so both directions are checked.
  EXPECT_TRUE(inventory->UnlockItems(condition).empty()) << "already open";
  EXPECT_FALSE(inventory->dirty);
  inventory->dirty = true;
  EXPECT_TRUE(inventory->UnlockItems(nullptr).empty());
  EXPECT_TRUE(inventory->dirty) << "a pending save stays pending";
}

TEST_F(InventoryTest, ItemsOfARemovedRecordAreDroppedAtTheNextLoadAndOldFilesGetTheirProtectedAmount) {
  // Gives Lemon an amount and saves it, so the file really holds an item whose record is then
  // removed.
  UserInventory::Find(202)->AddAmount(5, UnitApplyType::Single);
  UserInventory::Ins()->Save();
  WriteContent("GameAssets/ItemAsset.json", ItemAssetJson(false));
  RestartPlayer();
  EXPECT_EQ(UserInventory::Find(202), nullptr);
  EXPECT_NE(UserInventory::Find(201), nullptr);

  // A file written before the amount was protected holds the plain copy alone.
  auto old = std::make_shared<Item>();
  old->Init(*ItemAsset::Ins()->Find(101));
  // Without the protected amount, the plain value of 2 is the only source. InitSafeAmountIfNULL
  // rebuilds the protected one from it, so Amount gives 2 and not the starting 4 set by Init.
  old->safeAmount.reset();
  old->amount = 2;
  old->InitSafeAmountIfNULL();
  EXPECT_EQ(old->Amount(), 2);
}

}  // namespace
}  // namespace player_test

namespace game {

// A game's own item class, named after its kind.
class Sticker : public orvix::Item {
 public:
  // Listing the base brings in the fields of Item, and shine must be listed here to be written to
  // the save file and read back.
  static void Reflect(engine::TypeInfo<Sticker>& type) { type.Base<orvix::Item>().Field("shine", &Sticker::shine); }
  int shine = 0;
};

}  // namespace game

namespace player_test {
namespace {

using game::Sticker;

class ItemClassTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The name must equal the definition's name in the asset, here "Sticker", since that is how a
    // kind finds its class. Tests first use the inventory after this, so its items are made as the
    // registered class.
    engine::types::Register<Sticker>("Sticker");
  }
};

TEST_F(ItemClassTest, ItemsAreMadeAsTheClassTheirKindNamesAndSavedAndFoundAsIt) {
  auto strawberry = UserInventory::Find<Sticker>(201);
  ASSERT_NE(strawberry, nullptr);
  EXPECT_EQ(UserInventory::Find<Sticker>(101), nullptr) << "an avatar is a plain item";
  // The scope joins namespace and class with a dot.
  EXPECT_EQ(strawberry->TypeScope(), "game.Sticker");
  auto variant = UserInventory::FindOrCreate<Sticker>(201, std::vector<DistinctStat>{{11, 3}});
  ASSERT_NE(variant, nullptr);
  variant->shine = 7;
  // The three are Strawberry, Lemon and the variant made above.
  EXPECT_EQ(UserInventory::FindAll<Sticker>()->size(), 3u);
  EXPECT_EQ(UserInventory::FindAll<Sticker>([](const Sticker& sticker) { return sticker.shine == 7; })->size(), 1u);
  // A class that matches no kind gives an empty optional, while a known kind without items gives
  // an empty list, as at the end of this test.
  EXPECT_FALSE(UserInventory::FindAll<Item>().has_value()) << "no kind is named Item";
  UserInventory::Ins()->Save();

  RestartPlayer();
  // Registered again before the inventory is first used after the restart, so that saved stickers
  // can be read back as this class.
  engine::types::Register<Sticker>("Sticker");
  auto reloaded = UserInventory::Find<Sticker>(variant->Id());
  ASSERT_NE(reloaded, nullptr) << "read back as the game's class";
  EXPECT_EQ(reloaded->shine, 7);
  // Removes the plain items and the variants of this kind, and a search by values no longer finds
  // them either. Avatars are untouched.
  UserInventory::RemoveAll<Sticker>();
  EXPECT_EQ(UserInventory::Find(201), nullptr);
  EXPECT_EQ(UserInventory::FindByDetail(201, std::vector<DistinctStat>{{11, 3}}), nullptr);
  EXPECT_TRUE(UserInventory::FindAll<Sticker>()->empty());
  EXPECT_NE(UserInventory::Find(101), nullptr);
}

}  // namespace
}  // namespace player_test
