/*
 * Checks the helpers that take elements off a list, pick at random, shuffle, replace and fill.
 * Lists of pointers to shared tiles make identity and null results visible, while records that are
 * equal but tagged differently reveal which of two equal elements was removed. Lowest, highest and
 * scripted draws stand in for chance, so exact results and the ranges asked for can be stated.
 */
#include "framework/foundation/collections/list_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/collections/scripted_draw.h"

namespace {

using namespace orvix;
using testing::ElementsAre;
using testing_support::HighestDraw;
using testing_support::LowestDraw;
using testing_support::ScriptedDraw;

struct Tile {
  std::string name;
};
// Lists hold the addresses of these tiles and own nothing, so comparisons are by identity and not
// by name.
Tile a{"a"}, b{"b"}, c{"c"}, d{"d"};
using Tiles = std::vector<const Tile*>;

// Runs the edit and requires an out_of_range with this exact text. An edit that returns normally
// is reported as a failure, and an exception of another type is not caught here.
template <typename F>
void ExpectListIsEmptyError(F edit) {
  try {
    edit();
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "List is empty!");
  }
}

TEST(ListTaking, PopAndRemoveLastTakeTheLastPosition) {
  // The value 1 stands at both ends: removing by value would leave 2, 1, and only removing by
  // position leaves 1, 2.
  std::vector<int> list{1, 2, 1};
  EXPECT_EQ(ListExt::Pop(list), 1);
  EXPECT_THAT(list, ElementsAre(1, 2));
  std::vector<int> again{1, 2, 1};
  EXPECT_EQ(ListExt::RemoveLast(again), 1);
  EXPECT_THAT(again, ElementsAre(1, 2));

  Tiles empty;
  // RemoveLast answers an empty list with null, whereas Pop, Shift and PopRandom throw.
  EXPECT_EQ(ListExt::RemoveLast(empty), nullptr);
  EXPECT_TRUE(empty.empty());
  ExpectListIsEmptyError([&] { ListExt::Pop(empty); });
  ExpectListIsEmptyError([&] { ListExt::Shift(empty); });
  ExpectListIsEmptyError([&] { ListExt::PopRandom(empty, LowestDraw{}); });
}

TEST(ListTaking, ShiftUnshiftAndPopRandom) {
  Tiles list{&a, &b};
  EXPECT_EQ(ListExt::Shift(list), &a);
  EXPECT_THAT(list, ElementsAre(&b));
  // Unshift returns the list itself, so calls can be nested; the inner one runs first, which puts
  // c ahead of a.
  Tiles& same = ListExt::Unshift(ListExt::Unshift(list, &a), &c);
  EXPECT_EQ(&same, &list);
  EXPECT_THAT(list, ElementsAre(&c, &a, &b));

  std::vector<std::pair<int, int>> asked;
  Tiles one{&a};
  // With one element there is nothing to choose, so the scripted 0 is not used.
  EXPECT_EQ(ListExt::PopRandom(one, ScriptedDraw{{0}, &asked}), &a);
  EXPECT_TRUE(asked.empty());
  Tiles three{&a, &b, &c};
  EXPECT_EQ(ListExt::PopRandom(three, ScriptedDraw{{1}, &asked}), &b);
  EXPECT_THAT(three, ElementsAre(&a, &c));
  EXPECT_THAT(asked, ElementsAre(std::pair(0, 3)));
}

// Records equal by id alone, so which of two equal records a helper takes off the list shows.
struct Tagged {
  int id;
  std::string tag;
  bool operator==(const Tagged& other) const { return id == other.id; }
};

// Equality ignores the tag, so comparing the records themselves could not tell x from z.
std::vector<std::string> Tags(const std::vector<Tagged>& list) {
  std::vector<std::string> tags;
  for (const Tagged& t : list) tags.push_back(t.tag);
  return tags;
}

TEST(ListTaking, AValueTakenOffRemovesItsFirstOccurrence) {
  const std::vector<Tagged> start{{1, "x"}, {2, "y"}, {1, "z"}};
  auto isZ = [](const Tagged& t) { return t.tag == "z"; };

  std::vector<Tagged> list = start;
  // The highest draw picks z at position 2, but x is the first record equal to it and is the one
  // removed.
  EXPECT_EQ(ListExt::PopRandom(list, HighestDraw{}).tag, "z");
  EXPECT_THAT(Tags(list), ElementsAre("y", "z"));
  list = start;
  EXPECT_EQ(ListExt::Remove(list, isZ).tag, "z");
  EXPECT_THAT(Tags(list), ElementsAre("y", "z"));
  list = start;
  // Only z matches and is returned, yet x, equal to it by id, leaves the list too.
  EXPECT_THAT(Tags(ListExt::RemoveAll(list, isZ)), ElementsAre("z"));
  EXPECT_THAT(Tags(list), ElementsAre("y"));
  // The second draw sees the candidates left once the first occurrence of the first pick has gone.
  EXPECT_THAT(Tags(ListExt::Random(start, 2, {}, ScriptedDraw{{2, 1}})), ElementsAre("z", "z"));

  // Elements that cannot be copied are taken by position.
  std::vector<std::unique_ptr<int>> owned;
  // Unique pointers cannot be copied, so this also proves that the helpers move such elements out.
  for (int i : {1, 2, 3}) owned.push_back(std::make_unique<int>(i));
  EXPECT_EQ(*ListExt::Remove(owned, [](const auto& p) { return *p == 2; }), 2);
  EXPECT_EQ(*ListExt::PopRandom(owned, HighestDraw{}), 3);
  EXPECT_EQ(ListExt::RemoveAll(owned, [](const auto& p) { return *p == 1; }).size(), 1u);
  EXPECT_TRUE(owned.empty());
}

TEST(ListRandom, SinglePickHonoursExclusions) {
  Tiles one{&a};
  EXPECT_EQ(ListExt::Random(one), &a);
  // A null among the exclusions does not rule out a tile.
  EXPECT_EQ(ListExt::Random(one, {nullptr}), &a);
  EXPECT_EQ(ListExt::Random(one, {&a}), nullptr);
  EXPECT_EQ(ListExt::Random(one, {&b}), nullptr);
  EXPECT_EQ(ListExt::Random(Tiles{}), nullptr);

  Tiles three{&a, &b, &c};
  // The draws are real here, so the pick is repeated to make a wrongly allowed a or b likely to
  // show.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExt::Random(three, {&a, &b}), &c);
  // With as many exclusions as elements the result is null, even though neither excluded tile is
  // in the list.
  EXPECT_EQ(ListExt::Random(Tiles{&a, &b}, {&c, &d}), nullptr);
  // There are fewer exclusions than elements, but no candidate is left, so the pick must end with
  // null instead of redrawing forever.
  EXPECT_EQ(ListExt::Random(Tiles{&a, &a}, {&a}), nullptr);
  Tiles excluded{&a, &b};
  EXPECT_EQ(ListExt::Random(three, excluded), &c);

  std::vector<std::pair<int, int>> asked;
  // The draws 1 and 1 hit the excluded b and are repeated; 2 then gives c, which makes three
  // draws.
  EXPECT_EQ(ListExt::Random(three, {&b}, ScriptedDraw{{1, 1, 2}, &asked}), &c);
  EXPECT_EQ(asked.size(), 3u);
}

TEST(ListRandom, SeveralPicksDrawDistinctPositions) {
  Tiles list{&a, &b, &c};
  std::vector<std::pair<int, int>> asked;
  // When the amount covers all candidates, they come back in list order and nothing is drawn.
  EXPECT_THAT(ListExt::Random(list, 5, {}, ScriptedDraw{{}, &asked}), ElementsAre(&a, &b, &c));
  EXPECT_THAT(ListExt::Random(list, 2, {&b}, ScriptedDraw{{}, &asked}), ElementsAre(&a, &c));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(ListExt::Random(list, 0, {}, ScriptedDraw{{}, &asked}).empty());
  EXPECT_TRUE(ListExt::Random(Tiles{}, 2).empty());

  // Draw 2 takes c, which leaves a and b; draw 0 then takes a. The range shrinks with the
  // candidates, from 3 to 2.
  EXPECT_THAT(ListExt::Random(list, 2, {}, ScriptedDraw{{2, 0}, &asked}), ElementsAre(&c, &a));
  EXPECT_THAT(asked, ElementsAre(std::pair(0, 3), std::pair(0, 2)));

  std::vector<int> numbers{1, 2, 3, 4, 5};
  std::vector<int> picked = ListExt::Random(numbers, 3);
  // The numbers are all different, so a set of three shows that no position was picked twice.
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
}

TEST(ListShuffle, SwapsEachPositionWithADrawFromItselfOn) {
  Tiles list{&a, &b, &c};
  // Position 0 swaps with 2, giving c, b, a; then position 1 swaps with 2, giving c, a, b.
  ListExt::Shuffle(list, HighestDraw{});
  EXPECT_THAT(list, ElementsAre(&c, &a, &b));
  list = {&a, &b, &c};
  std::vector<std::pair<int, int>> asked;
  // Each draw names its own position, so nothing moves. The lower end rises with the position, the
  // upper end stays, and the last position needs no draw.
  ListExt::Shuffle(list, ScriptedDraw{{0, 1}, &asked});
  EXPECT_THAT(list, ElementsAre(&a, &b, &c));
  EXPECT_THAT(asked, ElementsAre(std::pair(0, 3), std::pair(1, 3)));

  asked.clear();
  Tiles one{&a};
  ListExt::Shuffle(one, ScriptedDraw{{}, &asked});
  EXPECT_TRUE(asked.empty());
}

TEST(ListEdits, RemoveByPredicateOrSubList) {
  Tiles list{&a, nullptr, &b};
  // The predicate also sees null elements, hence its own check.
  EXPECT_EQ(ListExt::Remove(list, [](const Tile* t) { return t && t->name == "z"; }), nullptr);
  EXPECT_THAT(list, ElementsAre(&a, nullptr, &b));
  // Null is returned here as well, but for a removed element; only the list shows the difference
  // from no match.
  EXPECT_EQ(ListExt::Remove(list, [](const Tile* t) { return t == nullptr; }), nullptr);
  EXPECT_THAT(list, ElementsAre(&a, &b));

  Tiles repeated{&a, &b, &a, &c};
  EXPECT_THAT(ListExt::RemoveAll(repeated, [](const Tile* t) { return t == &a; }), ElementsAre(&a, &a));
  EXPECT_THAT(repeated, ElementsAre(&b, &c));
  repeated = {&a, &b, &a, &c};
  // Given a list of elements instead of a predicate, RemoveAll returns how many were removed.
  EXPECT_EQ(ListExt::RemoveAll(repeated, Tiles{&a}), 2);
  EXPECT_THAT(repeated, ElementsAre(&b, &c));

  repeated = {&a, &b, &c};
  // a and b have already matched when c throws, and the list is still whole, so nothing may be
  // removed until every element has been tested.
  EXPECT_THROW(ListExt::RemoveAll(repeated,
                                  [](const Tile* t) {
                                    if (t == &c) throw std::runtime_error("bad");
                                    return true;
                                  }),
               std::runtime_error);
  EXPECT_THAT(repeated, ElementsAre(&a, &b, &c));
}

TEST(ListEdits, ReplaceAndFill) {
  Tiles list{&a, &b};
  // Positions outside the list, past the end or negative, are ignored.
  ListExt::Replace(list, &d, 2);
  ListExt::Replace(list, &d, -1);
  EXPECT_THAT(list, ElementsAre(&a, &b));
  ListExt::Replace(list, &d, 1);
  EXPECT_THAT(list, ElementsAre(&a, &d));

  // Fill discards the old content and sets the length, so it can grow the list or empty it.
  ListExt::Fill(list, 3, &c);
  EXPECT_THAT(list, ElementsAre(&c, &c, &c));
  ListExt::Fill(list, 0, &c);
  EXPECT_TRUE(list.empty());

  std::vector<int> made{9};
  int next = 0;
  // The third call throws. The old 9 is gone and the 0 and 1 already made stay, so a failed fill
  // is not undone.
  EXPECT_THROW(ListExt::Fill(made, 4,
                             [&] {
                               if (next == 2) throw std::runtime_error("bad");
                               return next++;
                             }),
               std::runtime_error);
  EXPECT_THAT(made, ElementsAre(0, 1));
}

}  // namespace
