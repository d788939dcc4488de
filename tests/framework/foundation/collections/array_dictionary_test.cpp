/*
 * Checks the random, search and dictionary helpers on small fixed collections. Random picks use a
 * scripted source that hands out listed values and records each range asked for, so a test can
 * prove both the result and the number of draws. The dictionary helpers are run on ordered, sorted
 * and hashed maps, with attention to entry order and to what is stored when a key or creator
 * fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/foundation/collections/array_ext.h"
#include "framework/foundation/collections/dictionary_ext.h"
#include "framework/foundation/collections/scripted_draw.h"

namespace {

using namespace orvix;
using testing::ElementsAre;
using testing::Pair;
using testing_support::ScriptedDraw;

// Copies the entries into a vector, so the matchers check their order as well as their content.
template <typename K, typename V>
std::vector<std::pair<K, V>> Entries(const engine::OrderedMap<K, V>& map) {
  return {map.begin(), map.end()};
}

TEST(ArrayRandom, SkipsTheExceptionWithoutDrawingForever) {
  std::vector<std::pair<int, int>> asked;
  // A single element is returned even though it is the exception, and no draw is made.
  EXPECT_EQ(ArrayExt::Random(std::array{7}, 7, ScriptedDraw{{}, &asked}), 7);
  EXPECT_EQ(ArrayExt::Random(std::vector<int>{}, 7, ScriptedDraw{{}, &asked}), 0);
  // Every element is excepted, so redrawing would never end; the default value comes back without
  // a draw.
  EXPECT_EQ(ArrayExt::Random(std::array{7, 7}, 7, ScriptedDraw{{}, &asked}), 0);
  EXPECT_TRUE(asked.empty());
  // The draws 1 and 1 land on 7 and are rejected, then 0 gives 3. Each retry asks for the full
  // range again, whose upper end is exclusive.
  EXPECT_EQ(ArrayExt::Random(std::array{3, 7}, 7, ScriptedDraw{{1, 1, 0}, &asked}), 3);
  EXPECT_THAT(asked, ElementsAre(std::pair(0, 2), std::pair(0, 2), std::pair(0, 2)));
  // Without an exception named, the default value is the one skipped.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ArrayExt::Random(std::array{0, 3, 0}), 3);
}

TEST(ArraySearch, FindsMembersAndTheSmallestKey) {
  std::array<std::string, 3> names{"b", "a", "b"};
  EXPECT_TRUE(ArrayExt::Contains(names, "a"));
  EXPECT_FALSE(ArrayExt::Contains(names, "z"));
  EXPECT_EQ(ArrayExt::IndexOf(names, "b"), 0);
  EXPECT_EQ(ArrayExt::IndexOf(names, "z"), -1);
  EXPECT_EQ(ArrayExt::Find(names, [](const std::string& s) { return s < "b"; }), "a");
  EXPECT_THAT(ArrayExt::FindAll(names, [](const std::string& s) { return s == "b"; }), ElementsAre("b", "b"));
  EXPECT_TRUE(ArrayExt::FindAll(names, [](const std::string& s) { return s == "z"; }).empty());

  struct Keyed {
    int id;
    float key;
  };
  // Ids 2 and 3 tie on key 2 and the earlier one wins; the NaN key is never the smallest.
  std::vector<Keyed> keyed{{1, 4}, {2, 2}, {3, 2}, {4, NAN}};
  EXPECT_EQ(ArrayExt::MinBy(keyed, [](const Keyed& k) { return k.key; }).id, 2);
  EXPECT_EQ(ArrayExt::MinBy(std::vector<Keyed>{}, [](const Keyed& k) { return k.key; }).id, 0);

  ArrayExt::Fill(names, "f");
  EXPECT_THAT(names, ElementsAre("f", "f", "f"));
}

TEST(DictionaryGetOrCreate, MakesAValueOnceAndKeepsIt) {
  engine::OrderedMap<int, std::vector<int>> lists;
  int creations = 0;
  auto make = [&] {
    ++creations;
    return std::vector<int>{};
  };
  // The result refers to the stored value, so the elements pushed here and in the next call end up
  // in the map.
  DictionaryExt::GetOrCreate(lists, 5, make).push_back(1);
  DictionaryExt::GetOrCreate(lists, 5, make).push_back(2);
  EXPECT_EQ(creations, 1);
  EXPECT_THAT(*lists.Find(5), ElementsAre(1, 2));

  std::unordered_map<std::string, std::shared_ptr<std::string>> objects;
  // Without a creator, a shared pointer value gets a new object and not null.
  std::shared_ptr<std::string> made = DictionaryExt::GetOrCreate(objects, "x");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(DictionaryExt::GetOrCreate(objects, "x"), made);
  std::map<int, std::string> byKey;
  // A creator may also take the key: 3 doubled gives "6".
  EXPECT_EQ(DictionaryExt::GetOrCreate(byKey, 3, [](int key) { return std::to_string(key * 2); }), "6");

  // A stored null counts as present, so the second creator does not replace it.
  std::map<int, std::shared_ptr<int>> nulls;
  EXPECT_EQ(DictionaryExt::GetOrCreate(nulls, 1, [] { return std::shared_ptr<int>(); }), nullptr);
  EXPECT_EQ(nulls.size(), 1u);
  EXPECT_EQ(DictionaryExt::GetOrCreate(nulls, 1, [] { return std::make_shared<int>(1); }), nullptr);
}

TEST(DictionaryGetOrCreate, ANullKeyOrAFailingCreatorStoresNothing) {
  engine::OrderedMap<const char*, int> map;
  bool called = false;
  // A null key gives the default value, and the creator is not even called.
  EXPECT_EQ(DictionaryExt::GetOrCreate(map, nullptr,
                                       [&] {
                                         called = true;
                                         return 4;
                                       }),
            0);
  EXPECT_FALSE(called);
  EXPECT_TRUE(map.Empty());
  // The value has to be made before the entry is added; inserting first would leave a default
  // entry behind when the creator throws.
  EXPECT_THROW(DictionaryExt::GetOrCreate(map, "k", []() -> int { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_TRUE(map.Empty());
}

TEST(DictionaryCopies, FilterAndConvertWalkInOrder) {
  engine::OrderedMap<int, std::string> map;
  // Keys go in unsorted, so the results below show insertion order and not key order.
  map.Set(3, "c");
  map.Set(1, "a");
  map.Set(2, "b");
  EXPECT_THAT(Entries(DictionaryExt::Filter(map, [](int key) { return key % 2 == 1; })),
              ElementsAre(Pair(3, "c"), Pair(1, "a")));
  EXPECT_THAT(Entries(DictionaryExt::ConvertValue(map, [](const std::string& v) { return v + v; })),
              ElementsAre(Pair(3, "cc"), Pair(1, "aa"), Pair(2, "bb")));
  // All keys become 0, so each value overwrites the one before and that of the last entry, "b",
  // remains.
  EXPECT_THAT(Entries(DictionaryExt::Convert(
                  map, [](int) { return 0; }, [](const std::string& v) { return "<" + v + ">"; })),
              ElementsAre(Pair(0, "<b>")));
  EXPECT_EQ(map.Size(), 3u);

  // A sorted map is walked by key, so 1 comes first although 2 is written first.
  std::map<int, int> sorted{{2, 20}, {1, 10}};
  EXPECT_THAT(Entries(DictionaryExt::Convert(
                  sorted, [](int k) { return std::to_string(k); }, [](int v) { return v / 10; })),
              ElementsAre(Pair("1", 1), Pair("2", 2)));
}

}  // namespace
