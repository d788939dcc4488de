/*
 * Tests how an object schema keeps two views of its properties: a typed list for each kind, and
 * one merged list over them. Loading fills the merged list from the typed ones, and saving goes
 * the other way, from the merged list. Most tests therefore write a schema out and read it again,
 * then compare the order of ids through MergedIds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/data/schema/base_object_definition.h"
#include "framework/data/schema/record_json.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

using testing_support::ReadRecord;
using testing_support::WriteRecord;

class ObjectSchema : public testing_support::FrameworkTest {};

// Authored with the kinds in an order other than the merged one, to show the merge groups them.
constexpr const char* kSchema = R"({
  "id": 40, "name": "Item",
  "enums": [{"id": 5, "name": "Rarity", "definitionId": 77}],
  "assetRefs": [{"id": 4, "name": "Model", "type": "Template"}],
  "refs": [{"id": 3, "name": "Parent", "itemDefinitionId": 9}],
  "attributes": [{"id": 2, "name": "Title"}, {"id": 6, "name": "UserId"}],
  "stats": [{"id": 1, "name": "Power", "sync": false}, {"id": 1, "name": "Speed"}]
})";

// Ids repeat across the list, since uniqueness is not enforced: kSchema gives 1 to two stats.
std::vector<int> MergedIds(const BaseObjectDefinition& schema) {
  std::vector<int> ids;
  for (const PropertyDefinition& property : schema.propertyDefinitions) ids.push_back(property.Id());
  return ids;
}

TEST_F(ObjectSchema, LoadingMergesTheKindsInTheirFixedOrder) {
  auto schema = ReadRecord<BaseObjectDefinition>(kSchema);
  // Stats give 1 and 1, attributes 2 and 6, then the reference 3, the asset reference 4 and the
  // enumeration 5, although the text lists them nearly the other way round.
  EXPECT_EQ(MergedIds(*schema), (std::vector<int>{1, 1, 2, 6, 3, 4, 5}));
  const std::vector<PropertyDefinition>& merged = schema->propertyDefinitions;
  // Compares pointers: the merged entry shares the stat object with the typed list, so a change
  // through one is seen through the other.
  EXPECT_EQ(merged[0].statDefinition, schema->stats[0]);
  EXPECT_FALSE(merged[0].Sync());
  EXPECT_EQ(merged[4].type, PropertyType::Reference);
  EXPECT_EQ(merged[5].type, PropertyType::AssetReference);
  EXPECT_EQ(merged[6].type, PropertyType::Enum);
}

TEST_F(ObjectSchema, FindersTakeTheFirstMatchByIdOrExactName) {
  auto schema = ReadRecord<BaseObjectDefinition>(kSchema);
  // Both stats have id 1, so the lookup by id gives Power, the first, and Speed can be reached
  // only by name.
  EXPECT_EQ(schema->FindStat(1)->name, "Power");
  EXPECT_EQ(schema->FindStat("Speed")->name, "Speed");
  EXPECT_EQ(schema->FindStat("speed"), nullptr);
  // Id 2 exists, but on an attribute. Each finder looks at its own kind alone.
  EXPECT_EQ(schema->FindStat(2), nullptr);
  EXPECT_EQ(schema->FindAttribute("UserId")->id, 6);
  EXPECT_EQ(schema->FindAttribute(1), nullptr);
  EXPECT_EQ(schema->FindRef(3)->itemDefinitionId, 9);
  EXPECT_EQ(schema->FindRef("Model"), nullptr);
  EXPECT_EQ(schema->FindEnum("Rarity")->definitionId, 77);
  EXPECT_EQ(schema->FindEnum(4), nullptr);
}

TEST_F(ObjectSchema, SavingFollowsTheMergedListAndDropsUnknownKinds) {
  auto schema = ReadRecord<BaseObjectDefinition>(kSchema);
  std::vector<PropertyDefinition>& merged = schema->propertyDefinitions;
  // The designer moves the enumeration first and the first stat last, and an entry of no known kind appears.
  std::rotate(merged.begin(), merged.end() - 1, merged.end());
  // The first rotation gave 5, Power, Speed, 2, 6, 3, 4. This one leaves 5 in front and moves
  // Power to the end: 5, Speed, 2, 6, 3, 4, Power.
  std::rotate(merged.begin() + 1, merged.begin() + 2, merged.end());
  PropertyDefinition unknown;
  unknown.type = static_cast<PropertyType>(9);
  merged.push_back(unknown);

  auto reloaded = ReadRecord<BaseObjectDefinition>(engine::ToJson(WriteRecord(*schema)));
  // The order between kinds is lost, as loading groups them again. The order within a kind
  // survives, so Speed now comes before Power.
  EXPECT_EQ(MergedIds(*reloaded), (std::vector<int>{1, 1, 2, 6, 3, 4, 5}));
  EXPECT_EQ(reloaded->stats[0]->name, "Speed");
  EXPECT_EQ(reloaded->stats[1]->name, "Power");
  // Eight entries were saved from, and the one of unknown kind is gone.
  EXPECT_EQ(reloaded->propertyDefinitions.size(), 7u);
}

TEST_F(ObjectSchema, ATypedListChangeSurvivesSavingOnlyAfterDoDeserialize) {
  auto schema = ReadRecord<BaseObjectDefinition>(kSchema);
  // Reaches the typed list only. The merged list, which saving follows, does not know the new
  // stat.
  schema->stats.push_back(std::make_shared<StatDefinition>("Luck"));
  EXPECT_EQ(ReadRecord<BaseObjectDefinition>(engine::ToJson(WriteRecord(*schema)))->FindStat("Luck"), nullptr);

  schema->stats.push_back(std::make_shared<StatDefinition>("Luck"));
  // Rebuilds the merged list from the typed ones, so Luck is now in what gets saved.
  schema->DoDeserialize();
  EXPECT_NE(ReadRecord<BaseObjectDefinition>(engine::ToJson(WriteRecord(*schema)))->FindStat("Luck"), nullptr);
}

TEST_F(ObjectSchema, CloneKeepsEverySavedFieldButTheId) {
  auto schema = ReadRecord<BaseObjectDefinition>(kSchema);
  std::shared_ptr<BaseData> copy = schema->Clone();
  auto* typed = dynamic_cast<BaseObjectDefinition*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed->id, schema->id);
  // The id is the one saved field expected to differ, so it is made equal before the two JSON
  // texts are compared whole.
  typed->id = schema->id;
  EXPECT_EQ(engine::ToJson(WriteRecord(*typed)), engine::ToJson(WriteRecord(*schema)));
  EXPECT_EQ(MergedIds(*typed), MergedIds(*schema));
  // The stats are copied too, so editing the clone leaves the source's stats alone.
  EXPECT_NE(typed->stats[0], schema->stats[0]);
}

}  // namespace
}  // namespace orvix
