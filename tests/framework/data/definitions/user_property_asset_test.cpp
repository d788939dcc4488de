/*
 * Checks the player property schema in three settings: a small JSON file written by the test,
 * schemas built directly in code and seeded by Init, and the shipped content. The file-based tests
 * work on the shared asset that Ins returns, so content has to be written before Ins is first
 * asked for it. Lookups then go either through the asset by stat id or through its properties by
 * attribute name.
 */
#include "framework/data/definitions/user_property_asset.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"

namespace test_user_properties {

using orvix::UserPropertyAsset;
using orvix::UserPropertyDefinition;

class UserProperties : public testing_support::FrameworkTest {};

TEST_F(UserProperties, StatLookupsAreRememberedMissesIncluded) {
  WriteContent("GameAssets/UserPropertyAsset.json",
               R"({"properties": {"stats": [{"id": 7, "name": "Level", "initValue": 1}]}})");
  UserPropertyAsset* asset = UserPropertyAsset::Ins();
  ASSERT_NE(asset, nullptr);
  auto level = asset->FindStat(7);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(asset->FindStat(7), level);

  // This miss has to happen before stat 8 is added. It is what FindStat remembers, and the second
  // lookup below depends on it.
  EXPECT_EQ(asset->FindStat(8), nullptr);
  // Appends straight to the public list, so nothing tells FindStat about the new stat. The lookup
  // of 8 after this therefore still gives null although the list now holds it.
  asset->properties.stats.push_back(std::make_shared<orvix::StatDefinition>("Late"));
  asset->properties.stats.back()->id = 8;
  EXPECT_EQ(asset->FindStat(8), nullptr);
}

TEST_F(UserProperties, InitSeedsTheBuiltInsIntoAnEmptySchemaOnly) {
  UserPropertyDefinition schema;
  ASSERT_TRUE(schema.Init());
  ASSERT_EQ(schema.stats.size(), 1u);
  const orvix::StatDefinition& vip = *schema.stats[0];
  EXPECT_EQ(vip.name, "Vip");
  EXPECT_EQ(vip.displayName, "Vip");
  EXPECT_EQ(vip.initValue, orvix::StatValue(0));
  EXPECT_TRUE(vip.safe);
  EXPECT_FALSE(vip.deletable);
  EXPECT_TRUE(vip.sync);

  ASSERT_EQ(schema.attributes.size(), 3u);
  const char* names[] = {"UserId", "Name", "Language"};
  const bool synced[] = {false, true, true};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(schema.attributes[i]->name, names[i]);
    EXPECT_EQ(schema.attributes[i]->displayName, names[i]);
    EXPECT_EQ(schema.attributes[i]->type, orvix::AttributeType::String);
    EXPECT_FALSE(schema.attributes[i]->deletable);
    EXPECT_EQ(schema.attributes[i]->sync, synced[i]);
  }
  EXPECT_EQ(schema.attributes[2]->initValue.AsString(), "English");
  // One stat and three attributes make the four entries, so Init fills this combined list as well
  // as the two separate ones.
  EXPECT_EQ(schema.propertyDefinitions.size(), 4u);
  // Init returns whether it seeded anything. A second call finds the Vip stat, returns false and
  // adds no duplicate.
  EXPECT_FALSE(schema.Init());
  EXPECT_EQ(schema.stats.size(), 1u);

  // Any stat at all counts as seeded, even with the attributes missing.
  UserPropertyDefinition other;
  other.stats.push_back(std::make_shared<orvix::StatDefinition>("Level"));
  EXPECT_FALSE(other.Init());
  EXPECT_TRUE(other.attributes.empty());
}

TEST_F(UserProperties, ShippedSchemaHoldsTheGamesStatsAndAttributes) {
  UserPropertyAsset* asset = UserPropertyAsset::Ins();
  ASSERT_NE(asset, nullptr);
  // The counts are exact, so adding or removing a shipped stat or attribute needs a matching
  // change here.
  EXPECT_EQ(asset->properties.stats.size(), 36u);
  EXPECT_EQ(asset->properties.attributes.size(), 4u);
  EXPECT_EQ(asset->FindStat(153247474)->name, UserPropertyDefinition::kVip);
  EXPECT_EQ(asset->FindStat(1919949105)->type, orvix::StatValueType::Float);
  EXPECT_EQ(asset->properties.FindAttribute(UserPropertyDefinition::kLanguage)->initValue.AsString(), "English");
  EXPECT_FALSE(asset->properties.FindAttribute(UserPropertyDefinition::kUserId)->sync);
}

}  // namespace test_user_properties
