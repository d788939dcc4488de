/*
 * Tests the item catalogue from loading through lookup, unlock content, enum values and widgets to
 * records made from a kind. Most tests share one small JSON catalogue that the fixture writes
 * before the asset is loaded, and it includes an orphan, a duplicate id, an inactive item and an
 * enum name that does not exist. Records keep some results after the first request, such as unlock
 * content, parsed enum values and the widget. Many tests therefore ask, change the source and ask
 * again, and their steps cannot be reordered. The last test loads a separate content set with real
 * icons.
 */
#include "framework/data/items/item_asset.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/data/items/ui_item_detail.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/data/values/invalid_cast.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace test_items {

// Colour is what the enum property of the stickers holds. Shape exists so that the same property
// can be read as the wrong type.
enum class Colour { None = 0, Red = 1, Blue = 2 };
enum class Shape { None = 0, Round = 1 };

// Records the record it was bound to.
class CardWidget : public orvix::UIItemDetail {
 public:
  static void Reflect(engine::TypeInfo<CardWidget>& type) { type.Base<orvix::UIItemDetail>(); }
  void SetItemDetail(std::shared_ptr<orvix::ItemDetail> detail) override { shown = std::move(detail); }
  std::shared_ptr<orvix::ItemDetail> shown;
};

// Reduces records to their ids in order, so a comparison also checks ordering and duplicates.
std::vector<int> Ids(const std::vector<std::shared_ptr<orvix::ItemDetail>>& records) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back(record->id);
  return ids;
}

class ItemCatalogue : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The template below names this type as a string, so it must be registered under exactly that
    // name before the template is made into an object.
    engine::types::Register<CardWidget>("test_items.CardWidget");
    // Enum values are stored in content as names, so the names have to be registered before Type
    // can parse them.
    engine::RegisterEnum<Colour>({{"None", Colour::None}, {"Red", Colour::Red}, {"Blue", Colour::Blue}});
    engine::RegisterEnum<Shape>({{"None", Shape::None}, {"Round", Shape::Round}});
    WriteContent("templates/items/card.json", R"({"name": "Card", "components": [{"type": "test_items.CardWidget"}]})");
    WriteContent("templates/items/plain.json", R"({"name": "Plain"})");
    // Kind 1 is not unlocked by progress, kind 2 is. Record 900 has no kind; the second 101 comes after the first.
    WriteContent("GameAssets/ItemAsset.json", R"({
      "definitions": [
        {"id": 1, "name": "Avatar", "uiTemplate": "items/card"},
        {"id": 2, "name": "Sticker", "unlockedByProgress": true, "uiTemplate": "items/plain",
         "enums": [{"id": 12, "name": "Colour", "definitionId": 40}]}
      ],
      "items": [
        {"id": 101, "name": "Panda", "definitionId": 1, "unlockContentId": 500},
        {"id": 201, "name": "Strawberry", "definitionId": 2, "unlockContentId": 500,
         "enums": [{"id": 12, "name": "Red", "definitionId": 40}]},
        {"id": 900, "name": "Orphan", "definitionId": 9},
        {"id": 102, "name": "Fox", "definitionId": 1, "active": false},
        {"id": 202, "name": "Lemon", "definitionId": 2, "unlockContentId": 501,
         "enums": [{"id": 12, "name": "Green", "definitionId": 40}]},
        {"id": 101, "name": "Later Panda", "definitionId": 1}
      ]
    })");
  }

  // Throws when the catalogue does not load, which ends the test with a clear message and lets
  // callers use a reference without checking it. The reference is to the shared asset, so changes
  // made through it are seen by later lookups.
  orvix::ItemAsset& Catalogue() {
    orvix::ItemAsset* asset = orvix::ItemAsset::Ins();
    if (!asset) throw std::runtime_error("no item catalogue");
    return *asset;
  }
};

TEST_F(ItemCatalogue, LoadingGathersRecordsByKindAndDropsOrphans) {
  orvix::ItemAsset& asset = Catalogue();
  // The order of the file is kept and both records with id 101 stay in the list. Only 900 is
  // dropped, because its kind 9 is not defined.
  EXPECT_EQ(Ids(asset.items), (std::vector<int>{101, 201, 102, 202, 101}));
  EXPECT_EQ(asset.Find(900), nullptr);
  // With two records under id 101, the earlier one in the file is found.
  EXPECT_EQ(asset.Find(101)->name, "Panda");
  EXPECT_FALSE(asset.Find(102)->active);
  EXPECT_EQ(asset.FindDefinition("Sticker")->id, 2);
  EXPECT_EQ(asset.FindDefinition(1)->name, "Avatar");
  // Names are matched with case.
  EXPECT_EQ(asset.FindDefinition("sticker"), nullptr);
  EXPECT_EQ(asset.Find(201)->Definition(), asset.FindDefinition(2));

  // Without a condition, inactive records and duplicates are included.
  EXPECT_EQ(Ids(asset.FindByDefinition(1)), (std::vector<int>{101, 102, 101}));
  // Only 102 is marked inactive, so the condition removes it and leaves both 101 records, which
  // are active by default.
  EXPECT_EQ(Ids(asset.FindByDefinition("Avatar", [](const orvix::ItemDetail& item) { return item.active; })),
            (std::vector<int>{101, 101}));
  // A null kind gives an empty list, not an error, and so does an id that no kind has.
  EXPECT_TRUE(asset.FindByDefinition(std::shared_ptr<orvix::ItemDefinition>()).empty());
  EXPECT_TRUE(asset.FindByDefinition(9).empty());

  // Each call hands out a list of its own.
  std::vector<std::shared_ptr<orvix::ItemDetail>> first = asset.FindByDefinition(2);
  first.clear();
  EXPECT_EQ(Ids(asset.FindByDefinition(2)), (std::vector<int>{201, 202}));
}

TEST_F(ItemCatalogue, UnlockConditionsFindOnlyKindsUnlockedByProgress) {
  orvix::ItemAsset& asset = Catalogue();
  orvix::BaseData condition;
  condition.id = 500;
  // Records 101 and 201 both name content 500, but only the kind of 201 is unlocked by progress,
  // so 101 is left out.
  EXPECT_EQ(Ids(asset.FindByUnlockCondition(condition)), (std::vector<int>{201}));
  condition.id = 7;
  EXPECT_TRUE(asset.FindByUnlockCondition(condition).empty());
}

TEST_F(ItemCatalogue, RemovingAKindsRecordsAndClearing) {
  orvix::ItemAsset& asset = Catalogue();
  asset.RemoveItemByDefinition(asset.FindDefinition(1));
  EXPECT_EQ(Ids(asset.items), (std::vector<int>{201, 202}));
  // Removing a kind's records takes them out of the item list only. The lists gathered by kind at
  // loading still hold all three, until Clear empties both.
  EXPECT_EQ(asset.FindByDefinition(1).size(), 3u);
  asset.Clear();
  EXPECT_TRUE(asset.items.empty());
  EXPECT_TRUE(asset.FindByDefinition(2).empty());
}

TEST_F(ItemCatalogue, UnlockContentIsLookedUpOnlyForKindsUnlockedByProgress) {
  // Content 500 is really there, so the null for the panda below cannot be put down to a missing
  // record.
  WriteContent("GameAssets/UnlockContentAsset.json",
               R"({"unlockContents": [{"id": 500, "type": "Item", "contentId": 201}]})");
  orvix::UnlockContentAsset& contents = *orvix::UnlockContentAsset::Ins();
  orvix::ItemAsset& asset = Catalogue();
  std::shared_ptr<orvix::ItemDetail> panda = asset.Find(101);
  EXPECT_EQ(panda->UnlockContent(), nullptr) << "content 500 exists, but the kind is not unlocked by progress";

  std::shared_ptr<orvix::ItemDetail> strawberry = asset.Find(201);
  std::shared_ptr<orvix::BaseData> content = strawberry->UnlockContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content, contents.FindContent(500));
  // With 500 gone a fresh lookup would find nothing, so the same pointer below can only come from
  // the record itself.
  contents.RemoveContent(500);
  EXPECT_EQ(strawberry->UnlockContent(), content) << "kept once found";

  // Content 501 is missing at first, and found once it is added.
  std::shared_ptr<orvix::ItemDetail> lemon = asset.Find(202);
  // Unlike a hit, a miss is not kept: the same call succeeds once content 501 has been added.
  EXPECT_EQ(lemon->UnlockContent(), nullptr);
  auto added = std::make_shared<orvix::UnlockContentDetail>("Lemon");
  added->id = 501;
  contents.AddContent(added);
  EXPECT_EQ(lemon->UnlockContent(), added);

  auto written = std::make_shared<orvix::BaseData>("Written");
  written->id = 77;
  // Setting content by hand works even for a kind that is not unlocked by progress, and it copies
  // the content's id, 77, into the record's saved field.
  panda->SetUnlockContent(written);
  EXPECT_EQ(panda->UnlockContent(), written);
  EXPECT_EQ(panda->unlockContentId, 77);
  // Clearing the content resets the saved id to -1, so the two do not drift apart.
  strawberry->SetUnlockContent(nullptr);
  EXPECT_EQ(strawberry->unlockContentId, -1);
}

TEST_F(ItemCatalogue, EnumValuesParseByNameAndKeepTheirType) {
  orvix::ItemAsset& asset = Catalogue();
  std::shared_ptr<orvix::ItemDetail> strawberry = asset.Find(201);
  EXPECT_EQ(strawberry->Type<Colour>(12), Colour::Red);
  // Changing the name after the first successful read has no effect on the result, because the
  // parsed value is kept.
  strawberry->GetEnumDetail(12)->name = "Blue";
  EXPECT_EQ(strawberry->Type<Colour>(12), Colour::Red);
  // The value was parsed as a Colour. Asking for it as another enum throws and does not parse the
  // name again.
  EXPECT_THROW(strawberry->Type<Shape>(12), orvix::InvalidCastError);
  // An id the record has no enum for gives the zero value and does not throw.
  EXPECT_EQ(strawberry->Type<Colour>(99), Colour::None);

  // A name that is not a value gives the zero value, and is parsed again on the next read.
  std::shared_ptr<orvix::ItemDetail> lemon = asset.Find(202);
  EXPECT_EQ(lemon->Type<Colour>(12), Colour::None);
  lemon->GetEnumDetail(12)->name = "Blue";
  EXPECT_EQ(lemon->Type<Colour>(12), Colour::Blue);
}

TEST_F(ItemCatalogue, UITemplateIsMadeOnceBoundAndRemadeWhenDestroyed) {
  orvix::ItemAsset& asset = Catalogue();
  std::shared_ptr<orvix::ItemDetail> panda = asset.Find(101);
  // The first request creates the widget from the kind's template, names it after the record and
  // hands the record to its UIItemDetail component. Later requests return the same object.
  engine::SceneObject* widget = panda->UITemplate();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->Name(), "Panda");
  EXPECT_EQ(widget->Parent(), &orvix::ItemDetail::EnsureTemplateContainer());
  // The container is kept when scenes change, and the widgets under it stay with it.
  EXPECT_TRUE(widget->Parent()->KeptAcrossLoads());
  EXPECT_EQ(widget->GetComponent<CardWidget>()->shown, panda);
  EXPECT_EQ(panda->UITemplate(), widget);

  // A frame is run after Destroy so that the old widget is really gone before the record is asked
  // for one again.
  widget->Destroy();
  Frame();
  engine::SceneObject* remade = panda->UITemplate();
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(remade->GetComponent<CardWidget>()->shown, panda);
  // One child means that the destroyed widget left the container and that just one replacement was
  // made.
  EXPECT_EQ(remade->Parent()->ChildCount(), 1);
}

TEST_F(ItemCatalogue, UITemplateWithoutItsWidgetIsAnError) {
  orvix::ItemAsset& asset = Catalogue();
  // The expected error is announced before the call that logs it. The sticker's template is a
  // plain object without components, so there is nothing to bind the record to.
  testing_support::ExpectLoggedError("has no UIItemDetail");
  EXPECT_EQ(asset.Find(201)->UITemplate(), nullptr);
  // This kind names no template at all, and its record gives null as well.
  orvix::ItemDefinition bare("Bare");
  orvix::ItemDetail unbound(bare);
  EXPECT_EQ(unbound.UITemplate(), nullptr);
}

TEST_F(ItemCatalogue, ARecordMadeFromAKindTakesItsSchema) {
  // The kind's enum property refers to definition 40, so that definition must exist for the new
  // record to take its starting name.
  WriteContent("GameAssets/GameDefinitionAsset.json",
               R"({"enums": [{"id": 40, "name": "Colours", "stringList": ["Red", "Blue"]}]})");

  orvix::ItemDefinition kind("Sticker");
  kind.init = 3;
  kind.capacity = 50;
  auto rarity = std::make_shared<orvix::StatDefinition>("Rarity");
  // Only Rarity gets a starting value, so the check for 2 further down shows that the value was
  // carried over and is not a default.
  rarity->initValue = 2;
  auto level = std::make_shared<orvix::StatDefinition>("Level");
  auto caption = std::make_shared<orvix::AttributeDefinition>("Caption", orvix::AttributeType::String);
  auto pair = std::make_shared<orvix::ReferenceDefinition>("Pair");
  auto sound = std::make_shared<orvix::AssetReferenceDefinition>("Sound");
  auto colour = std::make_shared<orvix::EnumPropertyDefinition>("Colour");
  colour->definitionId = 40;
  kind.stats = {rarity, level};
  kind.attributes = {caption};
  kind.refs = {pair};
  kind.assetRefs = {sound};
  kind.enums = {colour};

  orvix::ItemDetail record(kind);
  EXPECT_EQ(record.name, "Sticker");
  EXPECT_EQ(record.definitionId, kind.id);
  // The record gets an id of its own and refers to its kind through definitionId.
  EXPECT_NE(record.id, kind.id);
  EXPECT_EQ(record.initAmount, 3);
  EXPECT_EQ(record.capacity, 50);
  ASSERT_EQ(record.stats.size(), 2u);
  // The record's stats keep the ids of the kind's definitions and their order. This is what allows
  // a definition to be passed to Stat, Attr and the other lookups.
  EXPECT_EQ(record.stats[0]->id, rarity->id);
  EXPECT_EQ(record.stats[1]->id, level->id);
  EXPECT_EQ(record.Stat(*rarity)->value, orvix::StatValue(2));
  EXPECT_EQ(record.Attr(*caption)->name, "Caption");
  // A new reference points at nothing until it is set, which is stored as -1.
  EXPECT_EQ(record.Reference(*pair)->referenceId, -1);
  EXPECT_EQ(record.GetAssetReference(*sound)->name, "Sound");
  // The starting name is the first entry in the string list of definition 40.
  EXPECT_EQ(record.GetEnumDetail(colour->id)->name, "Red");

  // A copy carries every saved value under a fresh id.
  auto copy = std::static_pointer_cast<orvix::ItemDetail>(record.Clone());
  EXPECT_NE(copy->id, record.id);
  // The ids are made equal on purpose, so that the comparison of the two saved forms covers
  // everything else.
  copy->id = record.id;
  engine::SaveContext save;
  const engine::TypeDesc& desc = *engine::types::Of<orvix::ItemDetail>();
  EXPECT_EQ(engine::ToJson(desc.SaveFields(copy.get(), save)), engine::ToJson(desc.SaveFields(&record, save)));
  EXPECT_EQ(copy->GetEnumDetail(colour->id)->name, "Red");

  record.RemoveStat(*rarity);
  record.RemoveEnum(*colour);
  // Removing the same enum again finds nothing and does no harm.
  record.RemoveEnum(*colour);
  EXPECT_EQ(record.Stat(rarity->id), nullptr);
  // Only Level is left, so removal goes by the definition's id and leaves the other stats alone.
  EXPECT_EQ(record.stats.size(), 1u);
  EXPECT_TRUE(record.enums.empty());
  EXPECT_EQ(record.ToString(), "Sticker");
}

// Pictures are checked against the built atlases, so a misspelt icon fails here.
// The test content set's catalogue, with its icons checked against the built atlases.
TEST_F(ItemCatalogue, TestCatalogueLoadsWithItsIcons) {
  // Points loading at the test content set and the built atlases in place of the fixture's files.
  // This has to come before the first call to Catalogue, which loads the asset.
  engine::content::SetRoots({testing_support::TestContentSet(), "content", "built"});
  engine::LoadSharedContent();
  ASSERT_TRUE(engine::HasSpriteLookup());
  orvix::ItemAsset& asset = Catalogue();
  ASSERT_FALSE(asset.definitions.empty());
  for (const auto& record : asset.items) {
    EXPECT_NE(record->Definition(), nullptr) << record->name;
    EXPECT_FALSE(record->icon.name.empty()) << record->name;
  }
  for (const auto& table : asset.itemRandoms) {
    for (const auto& entry : table->randoms) {
      // Entries of other types do not refer to items, so only those of type Item must resolve to
      // one.
      if (entry->type == orvix::RandomContentType::Item) EXPECT_NE(entry->Item(), nullptr) << table->name;
    }
  }
}

}  // namespace test_items
