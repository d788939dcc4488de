/*
 * Tests the wrapper that lets a property of any kind be read and edited through one set of
 * accessors. The wrapper has a slot for each kind of definition, and its type decides which slot
 * an accessor goes to. One table runs the accessors over the five kinds and an unknown one; the
 * other tests cover the sync switch and how ids are drawn when an entry is built.
 */
#include "framework/data/schema/property_definition.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

// One wrapped property with the values its accessors must give before anything is set.
struct AccessorCase {
  const char* label;
  PropertyDefinition property;
  int id;
  const char* valueType;
  const char* displayName;
  bool takesDisplay;  // whether DisplayName and DisplayIcon take a new value
};

// Builds new definitions on each call, so the setters in the test leave nothing behind for another
// caller.
std::vector<AccessorCase> AccessorCases() {
  auto stat = std::make_shared<StatDefinition>("Power");
  stat->id = 1;
  stat->type = StatValueType::Float;
  stat->displayName = "Power!";
  auto attribute = std::make_shared<AttributeDefinition>("Icon", AttributeType::Sprite);
  attribute->id = 2;
  attribute->displayName = "Face";
  auto reference = std::make_shared<ReferenceDefinition>("Parent");
  reference->id = 3;
  auto enumeration = std::make_shared<EnumPropertyDefinition>("Rarity");
  enumeration->id = 4;
  auto asset = std::make_shared<AssetReferenceDefinition>("Model");
  asset->id = 5;
  asset->type = AssetType::Sound;
  asset->displayName = "Clip";
  PropertyDefinition unknown;
  // A value outside the known kinds. The slots are filled all the same, so the test shows that the
  // type and not a slot's content decides the result.
  unknown.type = static_cast<PropertyType>(7);
  return {
      {"stat", PropertyDefinition(stat), 1, "Float", "Power!", true},
      {"attribute", PropertyDefinition(attribute), 2, "Sprite", "Face", true},
      {"reference", PropertyDefinition(reference), 3, "Item", "Item Id", false},
      {"enumeration", PropertyDefinition(enumeration), 4, "Enum", "", false},
      {"asset reference", PropertyDefinition(asset), 5, "Sound", "Clip", true},
      {"unknown kind", unknown, -1, "", "", false},
  };
}

TEST(PropertyDefinition, AccessorsReachTheDefinitionOfTheEntrysKind) {
  // Taken by non-const reference because the setters below change the entry. The loop keeps the
  // returned vector alive until it ends.
  for (AccessorCase& c : AccessorCases()) {
    SCOPED_TRACE(c.label);
    PropertyDefinition& property = c.property;
    EXPECT_EQ(property.Id(), c.id);
    EXPECT_EQ(property.ValueType(), c.valueType);
    EXPECT_EQ(property.DisplayName(), c.displayName);
    EXPECT_EQ(property.ColWidth(), 80);

    // Only the unknown kind expects -1. For it setters do nothing, and getters keep giving an
    // empty name and the width 80.
    bool known = c.id != -1;
    property.SetName("Renamed");
    EXPECT_EQ(property.Name(), known ? "Renamed" : "");
    property.SetColWidth(120);
    EXPECT_EQ(property.ColWidth(), known ? 120 : 80);
    property.SetDisplayName("Shown");
    // Kinds that do not take a display name keep their first one: the reference still says "Item
    // Id" and the enumeration stays empty.
    EXPECT_EQ(property.DisplayName(), c.takesDisplay ? "Shown" : c.displayName);
    property.SetDisplayIcon(engine::SpriteName{"icon"});
    EXPECT_EQ(property.DisplayIcon().name, c.takesDisplay ? "icon" : "");
  }
}

TEST(PropertyDefinition, SyncSwitchReachesOnlyStatsAndAttributes) {
  auto stat = std::make_shared<StatDefinition>("Power");
  PropertyDefinition statProperty(stat);
  EXPECT_TRUE(statProperty.Sync());
  statProperty.SetSync(false);
  // Read from the definition itself, to show the wrapper passes the change on and does not keep it
  // to itself.
  EXPECT_FALSE(stat->sync);

  auto attribute = std::make_shared<AttributeDefinition>("Title", AttributeType::String);
  // Must be set before the wrapping below, whose constructor takes the flag over from the
  // attribute.
  attribute->deletable = false;
  PropertyDefinition attributeProperty(attribute);
  EXPECT_FALSE(attributeProperty.deletable);
  attributeProperty.SetSync(false);
  EXPECT_FALSE(attribute->sync);

  PropertyDefinition reference(std::make_shared<ReferenceDefinition>("Parent"));
  // A reference starts with the switch off, unlike a stat, and reads back what was set.
  EXPECT_FALSE(reference.Sync());
  reference.SetSync(true);
  EXPECT_TRUE(reference.Sync());
}

TEST(PropertyDefinition, OnlyTextAttributesOtherThanTheUserIdOfferTheSyncSwitch) {
  struct Case {
    const char* name;
    AttributeType type;
    bool drawSync;
  };
  // The type alone does not decide: Title and UserId are both String, yet only Title offers the
  // switch.
  for (const Case& c : {Case{"Title", AttributeType::String, true}, Case{"UserId", AttributeType::String, false},
                        Case{"Face", AttributeType::Sprite, false}, Case{"Model", AttributeType::Template, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PropertyDefinition(std::make_shared<AttributeDefinition>(c.name, c.type)).drawSync, c.drawSync);
  }
}

TEST(PropertyDefinition, ANewEntryDrawsFiveIdsAndNothingFromTheGamesSequence) {
  engine::random::Seed(11);
  const std::uint32_t expected = engine::random::NextUInt();
  // The same seed again, so the next draw equals expected only if building the entry took no
  // number from this sequence.
  engine::random::Seed(11);
  PropertyDefinition property;
  EXPECT_EQ(engine::random::NextUInt(), expected) << "record ids have a generator of their own";
  EXPECT_EQ(property.type, PropertyType::Stat);
  std::set<int> ids{property.statDefinition->id, property.attributeDefinition->id, property.referenceDefinition->id,
                    property.assetReferenceDefinition->id, property.enumPropertyDefinition->id};
  // A set drops duplicates, so a size of 5 means the five definitions have different ids.
  EXPECT_EQ(ids.size(), 5u);

  // Wrapping a definition leaves the other slots empty, drawing nothing.
  PropertyDefinition wrapped(std::make_shared<ReferenceDefinition>());
  // The other slots hold definitions and not null, so they can be read, but their id stays 0.
  EXPECT_EQ(wrapped.statDefinition->id, 0);
  EXPECT_EQ(wrapped.enumPropertyDefinition->id, 0);
}

}  // namespace
}  // namespace orvix
