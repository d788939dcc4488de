/*
 * Tests the filters that pick items by stat or enum value, and the small id and value pairs saved
 * beside them. A filter holds its conditions twice, in an ordered list that is saved and in a map
 * for lookup, keyed by name for stats and by property id for enums. Several tests check what
 * happens to the two when keys repeat, when a condition is removed and when the filter is loaded.
 * The rest cover how one stat is compared and what the saved form contains.
 */
#include "framework/data/items/item_filter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/value.h"
#include "framework/data/items/distinct_values.h"
#include "framework/data/values/invalid_cast.h"
#include "framework/framework_test.h"

namespace {

using orvix::CompareFunc;
using orvix::StatValue;

class ItemFilters : public testing_support::FrameworkTest {};

// Tests one stat value against one bound. The stat is the left side of the comparison, so LessThan
// with 4 and 5 asks whether 4 is less than 5.
bool Passes(CompareFunc type, StatValue stat, StatValue bound) {
  orvix::StatFilter filter("Rarity");
  filter.type = type;
  filter.value = bound;
  orvix::StatDetail detail("Rarity");
  detail.value = stat;
  return filter.Satify(detail);
}

TEST_F(ItemFilters, StatTestComparesByItsKind) {
  struct Case {
    CompareFunc type;
    StatValue stat;
    StatValue bound;
    bool passes;
  };
  // Each ordering is tried at its boundary of 5 against 5. Equality looks at the number type as
  // well as the number, so the int 5 and the float 5 are not equal and NotEqual passes for them.
  // None lets everything through, even a float against an int.
  const Case cases[] = {
      {CompareFunc::LessThan, 4, 5, true},        {CompareFunc::LessThan, 5, 5, false},
      {CompareFunc::LessOrEqual, 4, 5, true},     {CompareFunc::LessOrEqual, 5, 5, true},
      {CompareFunc::LessOrEqual, 6, 5, false},    {CompareFunc::GreaterOrEqual, 5, 5, true},
      {CompareFunc::GreaterOrEqual, 4, 5, false}, {CompareFunc::Greater, 6, 5, true},
      {CompareFunc::Greater, 5, 5, false},        {CompareFunc::Equal, 5, 5, true},
      {CompareFunc::Equal, 5, 6, false},          {CompareFunc::Equal, 2.5f, 2.5f, true},
      {CompareFunc::Equal, 5, 5.f, false},        {CompareFunc::NotEqual, 5, 5, false},
      {CompareFunc::NotEqual, 5, 6, true},        {CompareFunc::NotEqual, 5, 5.f, true},
      {CompareFunc::NotEqual, 2.5f, 2.5f, false}, {CompareFunc::None, 2.5f, 9, true},
      {CompareFunc::None, -7, 9, true},
  };
  for (const Case& c : cases) {
    // All three inputs are printed on failure, since the loop gives no other hint about which row
    // failed.
    EXPECT_EQ(Passes(c.type, c.stat, c.bound), c.passes)
        << static_cast<int>(c.type) << " " << c.stat.ToString().value_or("?") << " "
        << c.bound.ToString().value_or("?");
  }
}

TEST_F(ItemFilters, OrderingTestsRefuseFloats) {
  // One float is enough to make an ordering test throw, on the stat's side here and on the bound's
  // side in the next line. Equal, NotEqual and None accept floats.
  EXPECT_THROW(Passes(CompareFunc::LessThan, 2.5f, 5), orvix::InvalidCastError);
  EXPECT_THROW(Passes(CompareFunc::Greater, 2, 5.f), orvix::InvalidCastError);
}

TEST_F(ItemFilters, SameNamedStatFiltersKeepTheLaterInTheMap) {
  orvix::ItemFilter filter(3002);
  auto first = std::make_shared<orvix::StatFilter>("Rarity");
  auto second = std::make_shared<orvix::StatFilter>("Rarity");
  filter.AddStatFilter(first);
  filter.AddStatFilter(second);
  // The list keeps both filters with the same name, while the map can hold one and keeps the
  // later.
  ASSERT_EQ(filter.StatFilters().size(), 2u);
  EXPECT_EQ(filter.GetStatFilter("Rarity"), second);

  // Removal goes through the map, so it takes away the second filter and its key. The first stays
  // in the list but can no longer be found by name.
  filter.RemoveStatFilter("Rarity");
  EXPECT_EQ(filter.StatFilters(), (std::vector<std::shared_ptr<orvix::StatFilter>>{first}));
  std::shared_ptr<orvix::StatFilter> found;
  EXPECT_FALSE(filter.TryGetStatFilter("Rarity", found));
  // GetStatFilter throws for an unknown name, while TryGetStatFilter reports it by returning
  // false.
  EXPECT_THROW(filter.GetStatFilter("Rarity"), std::out_of_range);
  // The name is no longer in the map, so a second removal does nothing, even though a filter with
  // that name is still in the list.
  filter.RemoveStatFilter("Rarity");
  EXPECT_EQ(filter.StatFilters().size(), 1u);
}

TEST_F(ItemFilters, EnumFiltersAreKeyedByPropertyId) {
  orvix::EnumPropertyDefinition property("Colour");
  property.id = 7;
  property.definitionId = 40;
  orvix::ItemFilter filter;
  // A filter made from a property takes over its definition id, but starts without a value to
  // match.
  auto colour = std::make_shared<orvix::EnumFilter>(property);
  EXPECT_EQ(colour->definitionId, 40);
  EXPECT_FALSE(colour->value.has_value());
  filter.AddEnumFilter(colour);
  std::shared_ptr<orvix::EnumFilter> found;
  ASSERT_TRUE(filter.TryGetEnumFilter(7, found));
  EXPECT_EQ(found, colour);
  // Removing an id that has no filter leaves the others in place.
  filter.RemoveEnumFilter(8);
  EXPECT_EQ(filter.EnumFilters().size(), 1u);
  filter.RemoveEnumFilter(7);
  EXPECT_TRUE(filter.EnumFilters().empty());
  EXPECT_THROW(filter.GetEnumFilter(7), std::out_of_range);
}

TEST_F(ItemFilters, LoadingMapsEachKeyToItsLastFilter) {
  engine::Value json = engine::ParseJson(R"({
    "statFilters": [{"name": "Rarity", "type": "LessThan", "value": 3}, {"name": "Level", "type": "Equal", "value": 1},
                    {"name": "Rarity", "type": "NotEqual", "value": 2}],
    "enumFilters": [{"id": 7, "definitionId": 40, "value": "Red"}, {"id": 7, "definitionId": 40, "value": "Blue",
                     "matchType": "Must"}],
    "searchName": "straw", "itemDefininitionId": 3002, "show": true
  })");
  orvix::ItemFilter filter;
  engine::LoadContext load("filter");
  // Reading fills the lists and then builds the maps from them. Two conditions are named Rarity,
  // at positions 0 and 2, and the map must end up with the one at 2.
  engine::FieldCodec<orvix::ItemFilter>::Read(json, filter, load);
  // Compares pointers: list and map share the same filter object, so a change made through one is
  // seen through the other.
  EXPECT_EQ(filter.GetStatFilter("Rarity"), filter.statFilters[2]);
  EXPECT_EQ(filter.GetStatFilter("Rarity")->type, CompareFunc::NotEqual);
  EXPECT_EQ(filter.GetStatFilter("Level"), filter.statFilters[1]);
  EXPECT_EQ(filter.GetEnumFilter(7)->value, "Blue");
  EXPECT_EQ(filter.GetEnumFilter(7)->matchType, orvix::MatchType::Must);

  // The maps are not written, and the saved form reads back the same.
  engine::SaveContext save;
  engine::Value written = engine::FieldCodec<orvix::ItemFilter>::Write(filter, save);
  EXPECT_EQ(written.Find("statFilterMap"), nullptr);
  EXPECT_EQ(written.Find("filteredItems"), nullptr);
  orvix::ItemFilter again;
  engine::FieldCodec<orvix::ItemFilter>::Read(written, again, load);
  // The text is compared after a second round trip, so a field that was lost or changed in reading
  // would show up here.
  EXPECT_EQ(engine::ToJson(engine::FieldCodec<orvix::ItemFilter>::Write(again, save)), engine::ToJson(written));
}

TEST_F(ItemFilters, DistinctValuesSaveIdAndValueOnly) {
  orvix::DistinctStat stat(3011, 2);
  // Given a name so that its absence from the saved text shows it is left out on purpose and not
  // because it was empty.
  stat.name = "Rarity";
  engine::SaveContext save;
  EXPECT_EQ(engine::ToJson(engine::FieldCodec<orvix::DistinctStat>::Write(stat, save)), R"({"id":3011,"value":2})");
  orvix::DistinctEnum colour(7, 255);
  EXPECT_EQ(engine::ToJson(engine::FieldCodec<orvix::DistinctEnum>::Write(colour, save)), R"({"id":7,"value":255})");
}

}  // namespace
