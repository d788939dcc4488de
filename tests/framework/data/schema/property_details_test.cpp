/*
 * Tests the details that are built from property definitions: which values they start with, and
 * how an enumeration is found through its id. Enumerations live in the shared GameDefinitionAsset,
 * so the fixture gives it an empty file and each test adds the ones it needs. The order matters
 * there, because an enum detail takes its name from the enumeration when it is built.
 */
#include "framework/data/schema/property_details.h"

#include <gtest/gtest.h>

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/schema/record_json.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

class PropertyDetails : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // An empty object lets the asset load without bringing any enumerations of its own.
    WriteContent("GameAssets/GameDefinitionAsset.json", "{}");
  }
  // Returns the asset's own list, so adding or clearing here changes what definitions find.
  std::vector<std::shared_ptr<EnumDefinition>>& Enums() { return GameDefinitionAsset::Ins()->enums; }
  std::shared_ptr<EnumDefinition> AddEnum(int id, std::vector<std::string> values) {
    // Each enumeration gets the same name; lookups in these tests tell them apart by id.
    auto definition = std::make_shared<EnumDefinition>("Rarity");
    definition->id = id;
    definition->stringList = std::move(values);
    Enums().push_back(definition);
    return definition;
  }
};

TEST_F(PropertyDetails, DetailsStartFromTheirDefinition) {
  StatDefinition stat("Power");
  stat.initValue = StatValue(2.5f);
  stat.distinct = true;
  StatDetail statDetail(stat);
  EXPECT_EQ(statDetail.id, stat.id);
  EXPECT_EQ(statDetail.ToString(), "Power");
  EXPECT_EQ(statDetail.value, StatValue(2.5f));
  EXPECT_TRUE(statDetail.distinct);
  // Built from a name alone, there is no definition to take a start value from, so it is 0.
  EXPECT_EQ(StatDetail("Speed").value, StatValue(0));

  // An attribute starts as a text whatever its type, and its detail copies the whole value.
  AttributeDefinition attribute("Face", AttributeType::Sprite);
  EXPECT_EQ(attribute.initValue.Type(), AttributeType::String);
  attribute.initValue = AttributeValue(engine::SpriteName{"smile"});
  EXPECT_EQ(AttributeDetail(attribute).value, attribute.initValue);

  ReferenceDefinition reference("Parent");
  reference.itemDefinitionId = 9;
  ReferenceDetail referenceDetail(reference);
  EXPECT_EQ(referenceDetail.itemDefinitionId, 9);
  // The definition says which kind of item may be referred to, here 9. No item is chosen yet,
  // which -1 stands for.
  EXPECT_EQ(referenceDetail.referenceId, -1);
}

TEST_F(PropertyDetails, AnEnumDetailStartsAtTheFirstValueAndSavesItsPrivateId) {
  // Must come before the detail below is built, since that reads the first value, "A".
  AddEnum(77, {"A", "B"});
  EnumPropertyDefinition property("Rarity");
  property.definitionId = 77;
  EnumDetail detail(property);
  EXPECT_EQ(detail.ToString(), "A");
  EXPECT_EQ(detail.Id(), property.id);
  EXPECT_FALSE(detail.distinct);

  auto copy = testing_support::ReadRecord<EnumDetail>(engine::ToJson(testing_support::WriteRecord(detail)));
  EXPECT_EQ(copy->Id(), property.id);
  EXPECT_EQ(copy->name, "A");
  // Compares pointers: the reloaded detail finds the enumeration in the asset again and does not
  // carry a copy.
  EXPECT_EQ(copy->Definition(), Enums()[0]);
}

TEST_F(PropertyDetails, AMissingEnumerationLeavesTheNameEmpty) {
  AddEnum(78, {});
  // 77 does not exist and 78 exists without values. Both leave the name empty, and each logs one
  // warning.
  for (int definitionId : {77, 78}) {
    EnumPropertyDefinition property("Rarity");
    property.definitionId = definitionId;
    EXPECT_EQ(EnumDetail(property).name, "");
  }
  EXPECT_EQ(testing_support::LoggedWarnings().size(), 2u);
}

TEST_F(PropertyDetails, EnumerationLookupRetriesUntilFoundThenKeepsIt) {
  EnumPropertyDefinition property("Rarity");
  property.definitionId = 12;
  // A miss is not remembered, so the same property can find the enumeration once it has been
  // added.
  EXPECT_EQ(property.Definition(), nullptr);
  AddEnum(5, {"x"});
  std::shared_ptr<EnumDefinition> wanted = AddEnum(12, {"y"});
  AddEnum(12, {"z"});
  // Two enumerations have id 12, and the first one added wins.
  EXPECT_EQ(property.Definition(), wanted);
  Enums().clear();
  // The list is empty by now, so this answer can come only from what the property kept.
  EXPECT_EQ(property.Definition(), wanted);
}

TEST_F(PropertyDetails, AStatListCloneCopiesTheValues) {
  StatListDetail list("Levels");
  list.values = {StatValue(1), StatValue(2)};
  std::shared_ptr<StatListDetail> copy = list.Clone();
  copy->values.push_back(StatValue(3));
  EXPECT_EQ(copy->name, "Levels");
  // The third value went to the copy alone, so the two lists are separate.
  EXPECT_EQ(list.values.size(), 2u);
}

}  // namespace
}  // namespace orvix
