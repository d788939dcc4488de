#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/foundation/collections/collection_traits.h"
#include "framework/foundation/collections/dictionary_ext.h"

// List helpers that walk, search, convert, group, rank, sort, slice and step. A helper that finds nothing gives
// the element type's default value; every list or dictionary it makes is new and keeps the walk's order.
namespace orvix::ListExt {

namespace detail {

using collections_detail::Element;
using collections_detail::ResultOf;

template <typename Key>
bool Below(const Key& key, const Key& bound) {
  if constexpr (std::three_way_comparable<Key>) {
    return (key <=> bound) < 0;
  } else {
    return key < bound;
  }
}

// The key a numeric ranking compares: whole numbers that fit read as 32-bit ones, other whole numbers as 64-bit
// ones, so an unsigned or narrow key meets the same default threshold as an int; floats stay floats.
template <typename Raw>
using RankKey = std::conditional_t<
    std::is_floating_point_v<Raw>, std::conditional_t<std::is_same_v<Raw, float>, float, double>,
    std::conditional_t<(sizeof(Raw) < sizeof(int) || (std::is_signed_v<Raw> && sizeof(Raw) == sizeof(int))), int,
                       std::int64_t>>;

template <typename Raw>
RankKey<Raw> ToRankKey(Raw key) {
  if constexpr (std::is_unsigned_v<Raw> && sizeof(Raw) >= sizeof(std::int64_t)) {
    constexpr auto kLargest = static_cast<Raw>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(key, kLargest));
  } else {
    return static_cast<RankKey<Raw>>(key);
  }
}

// Sort orders that keep a strict weak ordering when float keys are not numbers: those go last either way.
struct Ascending {
  template <typename Key>
  bool operator()(const Key& a, const Key& b) const {
    if constexpr (std::is_floating_point_v<Key>) {
      if (std::isnan(a)) return false;
      if (std::isnan(b)) return true;
    }
    return a < b;
  }
};
struct Descending {
  template <typename Key>
  bool operator()(const Key& a, const Key& b) const {
    if constexpr (std::is_floating_point_v<Key>) {
      if (std::isnan(a)) return false;
      if (std::isnan(b)) return true;
    }
    return b < a;
  }
};

// Reads every key first, so a failing getter leaves the list as it was, then reorders stably.
template <typename T, typename Getter, typename Order>
void SortByKey(std::vector<T>& list, Getter& getter, Order order) {
  using Key = std::decay_t<std::invoke_result_t<Getter&, const T&>>;
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(getter(std::as_const(list[i])), i);
  // Ties fall back on the former position, which keeps the sort stable.
  std::ranges::sort(keyed, [&](const auto& x, const auto& y) {
    if (order(x.first, y.first)) return true;
    if (order(y.first, x.first)) return false;
    return x.second < y.second;
  });
  std::vector<T> sorted;
  sorted.reserve(list.size());
  for (const auto& [key, position] : keyed) sorted.push_back(std::move(list[position]));
  list = std::move(sorted);
}

}  // namespace detail

// Walking and searching.

template <std::ranges::input_range Seq, typename Action>
  requires std::invocable<Action&, std::ranges::range_reference_t<Seq>>
void ForEach(Seq&& sequence, Action action) {
  for (auto&& element : sequence) action(element);
}

template <std::ranges::input_range Seq, typename Action>
  requires std::invocable<Action&, std::ranges::range_reference_t<Seq>, int>
void ForEach(Seq&& sequence, Action action) {
  int position = 0;
  for (auto&& element : sequence) action(element, position++);
}

template <std::ranges::input_range Seq, typename Predict>
detail::Element<Seq> Find(Seq&& sequence, Predict predict) {
  for (auto&& element : sequence) {
    if (predict(element)) return element;
  }
  return {};
}

// The matches in order, at most maxAmount of them; the walk stops once that many are found. An amount below 1
// finds nothing.
template <std::ranges::input_range Seq, typename Predict>
std::vector<detail::Element<Seq>> FindAll(Seq&& sequence, Predict predict,
                                          int maxAmount = std::numeric_limits<int>::max()) {
  std::vector<detail::Element<Seq>> found;
  if (maxAmount < 1) return found;
  for (auto&& element : sequence) {
    if (predict(element)) found.push_back(element);
    if (found.size() >= static_cast<std::size_t>(maxAmount)) break;
  }
  return found;
}

template <std::ranges::input_range List, typename Predict>
bool HaveAny(List&& list, Predict predict) {
  for (auto&& element : list) {
    if (predict(element)) return true;
  }
  return false;
}

template <std::ranges::input_range List, typename Predicate>
int IndexOf(List&& list, Predicate predicate) {
  int position = 0;
  for (auto&& element : list) {
    if (predicate(element)) return position;
    ++position;
  }
  return -1;
}

// Converting and grouping.

template <std::ranges::input_range Seq, typename Getter>
  requires std::invocable<Getter&, std::ranges::range_reference_t<Seq>>
auto Map(Seq&& sequence, Getter getter) {
  std::vector<detail::ResultOf<Getter, Seq>> mapped;
  ForEach(sequence, [&](auto&& element) { mapped.push_back(getter(element)); });
  return mapped;
}

template <std::ranges::input_range Seq, typename Getter>
  requires std::invocable<Getter&, std::ranges::range_reference_t<Seq>, int>
auto Map(Seq&& sequence, Getter getter) {
  using R = std::decay_t<std::invoke_result_t<Getter&, std::ranges::range_reference_t<Seq>, int>>;
  std::vector<R> mapped;
  ForEach(sequence, [&](auto&& element, int position) { mapped.push_back(getter(element, position)); });
  return mapped;
}

// Slot i holds getter of the element at position i.
template <std::ranges::input_range List, typename Getter>
auto ToArray(List&& list, Getter getter) {
  std::vector<detail::ResultOf<Getter, List>> array;
  if constexpr (std::ranges::sized_range<List>) array.reserve(std::ranges::size(list));
  for (auto&& element : list) array.push_back(getter(element));
  return array;
}

// Each element under its key; a later element with the same key replaces the earlier one.
template <std::ranges::input_range Seq, typename KeyGetter>
auto ToMap(Seq&& sequence, KeyGetter keyGetter) {
  engine::OrderedMap<detail::ResultOf<KeyGetter, Seq>, detail::Element<Seq>> map;
  for (auto&& element : sequence) map.Set(keyGetter(element), element);
  return map;
}

template <std::ranges::input_range Seq, typename KeyGetter, typename ValueGetter>
auto ToMap(Seq&& sequence, KeyGetter keyGetter, ValueGetter valueGetter) {
  engine::OrderedMap<detail::ResultOf<KeyGetter, Seq>, detail::ResultOf<ValueGetter, Seq>> map;
  for (auto&& element : sequence) {
    auto key = keyGetter(element);
    map.Set(key, valueGetter(element));
  }
  return map;
}

// The elements grouped by key, each group in the sequence's order.
template <std::ranges::input_range Seq, typename KeyGetter>
auto ToListMap(Seq&& sequence, KeyGetter keyGetter) {
  using Group = std::vector<detail::Element<Seq>>;
  engine::OrderedMap<detail::ResultOf<KeyGetter, Seq>, Group> map;
  for (auto&& element : sequence) {
    DictionaryExt::GetOrCreate(map, keyGetter(element), [] { return Group{}; }).push_back(element);
  }
  return map;
}

template <std::ranges::input_range Seq, typename KeyGetter, typename ValueGetter>
auto ToListMap(Seq&& sequence, KeyGetter keyGetter, ValueGetter valueGetter) {
  using Group = std::vector<detail::ResultOf<ValueGetter, Seq>>;
  engine::OrderedMap<detail::ResultOf<KeyGetter, Seq>, Group> map;
  for (auto&& element : sequence) {
    Group& group = DictionaryExt::GetOrCreate(map, keyGetter(element), [] { return Group{}; });
    group.push_back(valueGetter(element));
  }
  return map;
}

// How many elements have each key.
template <std::ranges::input_range Seq, typename KeyGetter>
auto ToMapCount(Seq&& sequence, KeyGetter keyGetter) {
  engine::OrderedMap<detail::ResultOf<KeyGetter, Seq>, int> map;
  for (auto&& element : sequence) {
    auto key = keyGetter(element);
    int count = DictionaryExt::GetOrCreate(map, key, [] { return 0; });
    map.Set(key, count + 1);
  }
  return map;
}

// Ranking. Each gives the element (never its key) whose key is strictly past the threshold and every key before
// it; ties keep the earliest, a key equal to the threshold or not a number is never chosen, and nothing found
// gives the default value.

template <std::ranges::input_range Seq, typename Getter, typename Key = detail::RankKey<detail::ResultOf<Getter, Seq>>>
  requires std::is_arithmetic_v<detail::ResultOf<Getter, Seq>>
detail::Element<Seq> MinBy(Seq&& sequence, Getter valueGetter,
                           std::type_identity_t<Key> minValue = std::numeric_limits<Key>::max()) {
  detail::Element<Seq> best{};
  for (auto&& element : sequence) {
    Key key = detail::ToRankKey(valueGetter(element));
    if (key < minValue) {
      best = element;
      minValue = key;
    }
  }
  return best;
}

template <std::ranges::input_range Seq, typename Getter, typename Key = detail::RankKey<detail::ResultOf<Getter, Seq>>>
  requires std::is_arithmetic_v<detail::ResultOf<Getter, Seq>>
detail::Element<Seq> MaxBy(Seq&& sequence, Getter valueGetter,
                           std::type_identity_t<Key> maxValue = std::numeric_limits<Key>::lowest()) {
  detail::Element<Seq> best{};
  for (auto&& element : sequence) {
    Key key = detail::ToRankKey(valueGetter(element));
    if (key > maxValue) {
      best = element;
      maxValue = key;
    }
  }
  return best;
}

// By the key type's own comparison.
template <std::ranges::input_range Seq, typename Getter, typename Key = detail::ResultOf<Getter, Seq>>
detail::Element<Seq> Min(Seq&& sequence, Getter valueGetter, std::type_identity_t<Key> initValue) {
  detail::Element<Seq> best{};
  for (auto&& element : sequence) {
    Key key = valueGetter(element);
    if (detail::Below(key, initValue)) {
      best = element;
      initValue = std::move(key);
    }
  }
  return best;
}

template <std::ranges::input_range Seq, typename Getter, typename Key = detail::ResultOf<Getter, Seq>>
detail::Element<Seq> Max(Seq&& sequence, Getter valueGetter, std::type_identity_t<Key> initValue) {
  detail::Element<Seq> best{};
  for (auto&& element : sequence) {
    Key key = valueGetter(element);
    if (detail::Below(initValue, key)) {
      best = element;
      initValue = std::move(key);
    }
  }
  return best;
}

// Sorting, in place and stable: elements with equal keys keep their order. Float keys that are not numbers go
// last.

template <typename T, typename Getter>
void SortAsc(std::vector<T>& sequence, Getter getter) {
  detail::SortByKey(sequence, getter, detail::Ascending{});
}

template <typename T, typename Getter>
void SortDesc(std::vector<T>& sequence, Getter getter) {
  detail::SortByKey(sequence, getter, detail::Descending{});
}

// Slicing and stepping.

// Up to amount elements from fromIdx on; with allowLoop the slice wraps to the start and stops before it would
// reach fromIdx again. A position outside the list, or an amount of 0 or less, gives an empty list.
template <typename T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount, bool allowLoop = false) {
  std::vector<T> slice;
  int count = static_cast<int>(list.size());
  if (fromIdx < 0) return slice;
  int i = fromIdx;
  int taken = 0;
  while (i < count && taken < amount) {
    slice.push_back(list[static_cast<std::size_t>(i)]);
    ++taken;
    ++i;
    if (allowLoop) i %= count;
    if (i == fromIdx) break;
  }
  return slice;
}

template <typename T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx) {
  return SubList(list, fromIdx, static_cast<int>(list.size()) - fromIdx);
}

// The element after the first one equal to from; after one not in the list comes the first. Without loop the last
// element has no successor.
template <typename T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  if (list.empty()) return {};
  std::size_t i = static_cast<std::size_t>(std::ranges::find(list, from) - list.begin()) + 1;
  if (i > list.size()) i = 0;
  if (loop) return list[i % list.size()];
  return i < list.size() ? list[i] : T{};
}

// The element before the first one equal to from. Without loop the first element has no predecessor; an element
// not in the list has none either.
template <typename T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  auto found = std::ranges::find(list, from);
  if (found == list.end()) return {};
  std::size_t i = static_cast<std::size_t>(found - list.begin());
  if (i == 0) {
    if (!loop) return {};
    i = list.size();
  }
  return list[i - 1];
}

// The key of the element after the one whose key is from (the first element when no key matches). Loops by
// default; without looping the last element is its own successor.
template <typename T, typename Getter, typename Key = std::decay_t<std::invoke_result_t<Getter&, const T&>>>
  requires std::invocable<Getter&, const T&>
Key Next(const std::vector<T>& list, const std::type_identity_t<Key>& from, Getter getter, bool loop = true) {
  if (list.empty()) return {};
  std::size_t i = 0;
  for (std::size_t position = 0; position < list.size(); ++position) {
    if (getter(list[position]) == from) {
      i = position + 1;
      break;
    }
  }
  i = loop ? i % list.size() : std::min(i, list.size() - 1);
  return getter(list[i]);
}

}  // namespace orvix::ListExt
