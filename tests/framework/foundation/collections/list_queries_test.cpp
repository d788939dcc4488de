/*
 * Checks how lists are ranked, sorted, searched, stepped through, sliced and turned into maps.
 * Many tests hold rewards by shared pointer, so an expectation names one exact element even where
 * keys tie, and null means that nothing was chosen. Callables that count or record their calls
 * show when a helper stops and in what order it asks for keys and values. Extreme numbers, NaN and
 * throwing keys test the comparisons and what is left of the list after a failure.
 */
#include "framework/foundation/collections/list_queries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvix;
using testing::ElementsAre;

struct Reward {
  std::string name;
  int points = 0;
  float weight = 0;
};
using RewardRef = std::shared_ptr<Reward>;

// Each call makes its own object, so two rewards with equal fields still differ as pointers.
RewardRef Make(std::string name, int points, float weight = 0) {
  return std::make_shared<Reward>(Reward{std::move(name), points, weight});
}

// Built on ListExt::Map, so a fault there would also upset the sorting tests.
std::vector<std::string> Names(const std::vector<RewardRef>& rewards) {
  return ListExt::Map(rewards, [](const RewardRef& reward) { return reward->name; });
}

TEST(ListRanking, ChoosesTheEarliestBestAndNeverTheThreshold) {
  std::vector<RewardRef> rewards{Make("a", 5), Make("b", 9), Make("c", 9)};
  // b and c tie on 9, and the earlier one wins.
  EXPECT_EQ(ListExt::MaxBy(rewards, [](const RewardRef& r) { return r->points; }), rewards[1]);
  EXPECT_EQ(ListExt::MinBy(rewards, [](const RewardRef& r) { return r->points; }), rewards[0]);
  EXPECT_EQ(ListExt::MaxBy(std::vector<RewardRef>{}, [](const RewardRef& r) { return r->points; }), nullptr);
  // A key has to be strictly better than the threshold: 9 does not beat 9, and below, 5 does not
  // beat 5.
  EXPECT_EQ(ListExt::MaxBy(rewards, [](const RewardRef& r) { return r->points; }, 9), nullptr);
  EXPECT_EQ(
      ListExt::MinBy(rewards, [](const RewardRef& r) { return static_cast<std::int64_t>(r->points); }, 5), nullptr);
  // Unsigned and narrow keys meet the same thresholds as int keys.
  std::vector<RewardRef> zeros{Make("zero", 0), Make("also zero", 0)};
  // For 0 to win, the default threshold must lie below it. A negative number converted to
  // std::size_t would turn into a huge one that no key could beat.
  EXPECT_EQ(ListExt::MaxBy(zeros, [](const RewardRef& r) { return static_cast<std::size_t>(r->points); }), zeros[0]);
  std::vector<RewardRef> wide{Make("wide", 65535)};
  // 65535 is the largest std::uint16_t, so a threshold held in that type could not lie above it.
  EXPECT_EQ(ListExt::MinBy(wide, [](const RewardRef& r) { return static_cast<std::uint16_t>(r->points); }), wide[0]);

  std::vector<RewardRef> floats{Make("nan", 0, NAN), Make("largest", 0, std::numeric_limits<float>::max()),
                                Make("three", 0, 3), Make("also three", 0, 3)};
  // NaN is passed over although it comes first, and of the two threes the earlier is chosen.
  EXPECT_EQ(ListExt::MinBy(floats, [](const RewardRef& r) { return r->weight; }), floats[2]);
  EXPECT_EQ(ListExt::MaxBy(floats, [](const RewardRef& r) { return static_cast<double>(r->weight); }), floats[1]);
  // The largest float is not below the default threshold and NaN is below nothing, so no element
  // qualifies.
  EXPECT_EQ(ListExt::MinBy(std::vector<RewardRef>{floats[0], floats[1]}, [](const RewardRef& r) { return r->weight; }),
            nullptr);
}

TEST(ListRanking, MinAndMaxUseTheKeysOwnOrder) {
  std::vector<RewardRef> rewards{Make("pear", 0), Make("apple", 0), Make("zucchini", 0), Make("apple", 1)};
  auto name = [](const RewardRef& r) { return r->name; };
  // The caller supplies the threshold for keys such as strings. Two rewards are named "apple", and
  // the earlier one is returned.
  EXPECT_EQ(ListExt::Min(rewards, name, std::string("zzz")), rewards[1]);
  EXPECT_EQ(ListExt::Max(rewards, name, std::string("")), rewards[2]);
  EXPECT_EQ(ListExt::Min(rewards, name, std::string("apple")), nullptr);
}

TEST(ListSorting, IsStableInBothDirectionsForWholeAndFloatKeys) {
  // a and c tie on both keys, so their order after sorting shows whether it is stable.
  std::vector<RewardRef> rewards{Make("a", 2, 2), Make("b", 1, 1), Make("c", 2, 2)};
  auto points = [](const RewardRef& r) { return r->points; };
  auto weight = [](const RewardRef& r) { return r->weight; };

  std::vector<RewardRef> list = rewards;
  ListExt::SortAsc(list, points);
  EXPECT_THAT(Names(list), ElementsAre("b", "a", "c"));
  list = rewards;
  ListExt::SortDesc(list, points);
  // Descending order is not the ascending result reversed: that would be c, a, b, with the tie
  // turned round.
  EXPECT_THAT(Names(list), ElementsAre("a", "c", "b"));
  list = rewards;
  ListExt::SortAsc(list, weight);
  EXPECT_THAT(Names(list), ElementsAre("b", "a", "c"));
  list = rewards;
  ListExt::SortDesc(list, weight);
  EXPECT_THAT(Names(list), ElementsAre("a", "c", "b"));
}

TEST(ListSorting, ComparesExtremeKeysByValueAndFinishesWithNotANumber) {
  // Subtracting the smallest int from the largest would overflow, so the keys have to be compared
  // and not subtracted.
  std::vector<int> extremes{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0};
  ListExt::SortAsc(extremes, [](int v) { return v; });
  EXPECT_THAT(extremes, ElementsAre(std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()));
  ListExt::SortDesc(extremes, [](int v) { return v; });
  EXPECT_THAT(extremes, ElementsAre(std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::min()));

  std::vector<float> keys{3, NAN, 1, NAN, 2};
  // NaN breaks the consistent ordering that a plain less-than comparison must give a sort; here
  // such keys are placed after all numbers.
  ListExt::SortAsc(keys, [](float v) { return v; });
  EXPECT_THAT(std::vector<float>(keys.begin(), keys.begin() + 3), ElementsAre(1, 2, 3));
  // NaN does not equal itself, so these two cannot be checked by value.
  EXPECT_TRUE(std::isnan(keys[3]) && std::isnan(keys[4]));
}

TEST(ListSorting, AFailingKeyLeavesTheListWhole) {
  std::vector<int> list{3, 1, 2};
  // The key of the last element throws. The list keeps its order, which requires all keys to be
  // ready before any element moves.
  EXPECT_THROW(ListExt::SortAsc(list,
                                [](int v) {
                                  if (v == 2) throw std::runtime_error("no key");
                                  return v;
                                }),
               std::runtime_error);
  EXPECT_THAT(list, ElementsAre(3, 1, 2));
}

TEST(ListSearch, FindsFirstMatchesAndStopsAtTheAmount) {
  std::vector<std::string> list{"a", "b", "c"};
  int calls = 0;
  auto all = [&](const std::string&) { return ++calls > 0; };
  EXPECT_THAT(ListExt::FindAll(list, all, 2), ElementsAre("a", "b"));
  // The second match reaches the amount, so the third element is never tested.
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(ListExt::FindAll(list, [](const std::string& s) { return s != "b"; }), ElementsAre("a", "c"));
  EXPECT_TRUE(ListExt::FindAll(list, all, 0).empty());

  EXPECT_EQ(ListExt::Find(list, [](const std::string& s) { return s > "a"; }), "b");
  // No match gives a default-constructed element, here an empty string.
  EXPECT_EQ(ListExt::Find(list, [](const std::string& s) { return s == "z"; }), "");
  EXPECT_TRUE(ListExt::HaveAny(list, [](const std::string& s) { return s == "c"; }));
  EXPECT_FALSE(ListExt::HaveAny(std::vector<int>{}, [](int) { return true; }));
  EXPECT_EQ(ListExt::IndexOf(list, [](const std::string& s) { return s == "c"; }), 2);
  EXPECT_EQ(ListExt::IndexOf(std::vector<int>{0, 5}, [](int v) { return v == 7; }), -1);
}

TEST(ListStepping, NextAndPrevByElement) {
  std::vector<std::string> list{"a", "b", "c"};
  struct Case {
    std::string from;
    bool loop;
    std::string next;
    std::string prev;
  };
  // An element not in the list steps forward to the first and back to nothing, with looping off.
  // At either end, looping goes round to the other side.
  for (const Case& c : std::vector<Case>{{"a", false, "b", ""},
                                         {"a", true, "b", "c"},
                                         {"c", false, "", "b"},
                                         {"c", true, "a", "b"},
                                         {"x", false, "a", ""}}) {
    SCOPED_TRACE(c.from + (c.loop ? " looping" : ""));
    EXPECT_EQ(ListExt::Next(list, c.from, c.loop), c.next);
    EXPECT_EQ(ListExt::Prev(list, c.from, c.loop), c.prev);
  }
  // Even when looping, an empty list has no element to go round to.
  EXPECT_EQ(ListExt::Next(std::vector<std::string>{}, "a", true), "");
}

TEST(ListStepping, NextByKeyLoopsUnlessToldNot) {
  std::vector<RewardRef> list{Make("a", 1), Make("b", 2), Make("c", 3)};
  auto points = [](const RewardRef& r) { return r->points; };
  // This form takes and returns keys, not elements: from key 1 it answers 2.
  EXPECT_EQ(ListExt::Next(list, 1, points), 2);
  EXPECT_EQ(ListExt::Next(list, 3, points), 1);
  // Without looping the last key stays where it is, unlike the form by element, which gives an
  // empty result.
  EXPECT_EQ(ListExt::Next(list, 3, points, false), 3);
  // An unknown key leads to the first one, and an empty list gives the default key.
  EXPECT_EQ(ListExt::Next(list, 7, points), 1);
  EXPECT_EQ(ListExt::Next(std::vector<RewardRef>{}, 7, points), 0);
}

TEST(ListSlicing, SubListStopsAtTheEndOrWrapsOnce) {
  std::vector<std::string> list{"a", "b", "c", "d"};
  EXPECT_THAT(ListExt::SubList(list, 2), ElementsAre("c", "d"));
  EXPECT_THAT(ListExt::SubList(list, 1, 2), ElementsAre("b", "c"));
  // Wrapping goes on from the front once the end is reached: c, d, then a.
  EXPECT_THAT(ListExt::SubList(list, 2, 3, true), ElementsAre("c", "d", "a"));
  // Nine are asked for, but wrapping stops before the starting position, so no element appears
  // twice.
  EXPECT_THAT(ListExt::SubList(list, 2, 9, true), ElementsAre("c", "d", "a", "b"));
  EXPECT_THAT(ListExt::SubList(list, 2, 9), ElementsAre("c", "d"));
  // A start equal to the size is just past the end and gives an empty list; a negative start does
  // too.
  EXPECT_TRUE(ListExt::SubList(list, 4).empty());
  EXPECT_TRUE(ListExt::SubList(list, 0, 0, true).empty());
  EXPECT_TRUE(ListExt::SubList(list, -1, 2).empty());
}

TEST(ListConversion, MapsKeepFirstKeyOrderAndLaterValues) {
  std::vector<RewardRef> list{Make("first", 1), Make("second", 2), Make("third", 1)};
  auto points = [](const RewardRef& r) { return r->points; };

  // first and third share key 1: the entry keeps the place of first but ends up holding third.
  auto byPoints = ListExt::ToMap(list, points);
  ASSERT_EQ(byPoints.Size(), 2u);
  EXPECT_EQ(byPoints.begin()->first, 1);
  EXPECT_EQ(*byPoints.Find(1), list[2]);

  std::vector<std::string> calls;
  auto names = ListExt::ToMap(
      list,
      [&](const RewardRef& r) {
        calls.push_back("key " + r->name);
        return r->points;
      },
      [&](const RewardRef& r) {
        calls.push_back("value " + r->name);
        return r->name;
      });
  EXPECT_EQ(*names.Find(1), "third");
  // For each element the key is asked for before the value.
  EXPECT_EQ(calls[0], "key first");
  EXPECT_EQ(calls[1], "value first");

  auto groups = ListExt::ToListMap(list, points);
  // Within a group the elements keep their list order.
  EXPECT_THAT(*groups.Find(1), ElementsAre(list[0], list[2]));
  EXPECT_THAT(*groups.Find(2), ElementsAre(list[1]));
  auto groupNames = ListExt::ToListMap(list, points, [](const RewardRef& r) { return r->name; });
  EXPECT_THAT(*groupNames.Find(1), ElementsAre("first", "third"));

  auto counts = ListExt::ToMapCount(list, points);
  EXPECT_EQ(*counts.Find(1), 2);
  EXPECT_EQ(*counts.Find(2), 1);
  EXPECT_EQ(counts.begin()->first, 1);
}

TEST(ListConversion, WalksPassPositionsAndAcceptAnySequence) {
  std::vector<std::string> list{"a", "b", "c"};
  std::vector<int> positions;
  // The callback may take the position as a second argument, counted from 0; Map accepts the same
  // form.
  ListExt::ForEach(list, [&](const std::string&, int position) { positions.push_back(position); });
  EXPECT_THAT(positions, ElementsAre(0, 1, 2));
  EXPECT_THAT(ListExt::Map(list, [](const std::string& s, int i) { return s + std::to_string(i); }),
              ElementsAre("a0", "b1", "c2"));
  EXPECT_THAT(ListExt::ToArray(list, [](const std::string& s) { return s.size(); }), ElementsAre(1u, 1u, 1u));

  engine::OrderedMap<int, std::string> map;
  map.Set(3, "x");
  map.Set(1, "y");
  // The ordered map is walked in insertion order, so 3 comes before 1.
  EXPECT_THAT(ListExt::Map(map, [](const auto& entry) { return entry.first; }), ElementsAre(3, 1));
  // A filter view has no size and no indexing, so the helper has to manage by walking it.
  auto odd = list | std::views::filter([](const std::string& s) { return s != "b"; });
  EXPECT_THAT(ListExt::FindAll(odd, [](const std::string&) { return true; }), ElementsAre("a", "c"));
}

}  // namespace
