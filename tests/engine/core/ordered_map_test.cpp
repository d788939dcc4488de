/*
 * Checks that OrderedMap iterates in insertion order, both in memory and after a round trip
 * through its field codec.
 */
#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

namespace {

using engine::OrderedMap;

template <typename K, typename V>
std::vector<K> Keys(const OrderedMap<K, V>& map) {
  std::vector<K> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasesAndAFile) {
  OrderedMap<int, std::string> map;
  map[30] = "c";
  map[10] = "a";
  map[20] = "b";
  // Writing to a key already present changes the value but not its place: 10 stays second.
  map[10] = "A";
  EXPECT_EQ(Keys(map), (std::vector<int>{30, 10, 20}));
  EXPECT_TRUE(map.Erase(30));
  EXPECT_FALSE(map.Erase(30));
  map[5] = "e";
  EXPECT_EQ(Keys(map), (std::vector<int>{10, 20, 5}));
  EXPECT_EQ(*map.Find(20), "b");

  engine::SaveContext save;
  engine::Value saved = engine::FieldCodec<OrderedMap<int, std::string>>::Write(map, save);
  // Integer keys become member names in map order, unsorted, so "5" comes last.
  EXPECT_EQ(engine::ToJson(saved), R"({"10":"A","20":"b","5":"e"})");
  using Codec = engine::FieldCodec<OrderedMap<int, std::string>>;
  OrderedMap<int, std::string> read;
  engine::LoadContext load("map.json");
  Codec::Read(saved, read, load);
  EXPECT_EQ(Keys(read), Keys(map));
  // A member name that does not convert to the int key type fails the load.
  EXPECT_THROW(Codec::Read(engine::ParseJson(R"({"x": "y"})"), read, load), engine::LoadError);
}

}  // namespace
