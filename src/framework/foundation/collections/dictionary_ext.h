#pragma once

#include <concepts>
#include <utility>

#include "engine/core/ordered_map.h"
#include "framework/foundation/collections/collection_traits.h"

// Dictionary helpers. They take an insertion-ordered map or a standard one; every dictionary they make keeps its
// keys in the order the source was walked.
namespace orvix::DictionaryExt {

namespace detail {

template <typename Map>
struct MapTypes {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;
};
template <typename K, typename V>
struct MapTypes<engine::OrderedMap<K, V>> {
  using Key = K;
  using Value = V;
};

template <typename Map>
using KeyOf = typename MapTypes<std::remove_const_t<Map>>::Key;
template <typename Map>
using ValueOf = typename MapTypes<std::remove_const_t<Map>>::Value;

template <typename Map>
ValueOf<Map>* FindIn(Map& map, const KeyOf<Map>& key) {
  if constexpr (requires { map.Find(key); }) {
    return map.Find(key);
  } else {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }
}

template <typename Map>
ValueOf<Map>& StoreIn(Map& map, const KeyOf<Map>& key, ValueOf<Map> value) {
  if constexpr (requires { map.Find(key); }) {
    map.Set(key, std::move(value));
    return *map.Find(key);
  } else {
    return map.emplace(key, std::move(value)).first->second;
  }
}

// What a null key gives: a default value that lives outside every map, made afresh for each such call.
template <typename V>
V& DefaultSlot() {
  thread_local V slot;
  slot = V{};
  return slot;
}

}  // namespace detail

// The value stored under k, made by creator (told the key, or not) and stored first when k is missing; without a
// creator a new value is made (a new object behind a smart pointer). An existing entry is never replaced. A null
// key touches nothing and gives a default value that belongs to no map.
template <typename Map, typename Creator>
  requires std::invocable<Creator&, const detail::KeyOf<Map>&> || std::invocable<Creator&>
detail::ValueOf<Map>& GetOrCreate(Map& map, const std::type_identity_t<detail::KeyOf<Map>>& k, Creator creator) {
  using K = detail::KeyOf<Map>;
  using V = detail::ValueOf<Map>;
  if constexpr (collections_detail::Nullable<K>) {
    if (collections_detail::IsNull(k)) return detail::DefaultSlot<V>();
  }
  if (V* found = detail::FindIn(map, k)) return *found;
  if constexpr (std::invocable<Creator&, const K&>) {
    return detail::StoreIn(map, k, V(creator(k)));
  } else {
    return detail::StoreIn(map, k, V(creator()));
  }
}

template <typename Map>
detail::ValueOf<Map>& GetOrCreate(Map& map, const std::type_identity_t<detail::KeyOf<Map>>& k) {
  return GetOrCreate(map, k, [] { return collections_detail::MakeDefault<detail::ValueOf<Map>>(); });
}

// The entries whose key passes selector, values unchanged.
template <typename Map, typename Selector>
engine::OrderedMap<detail::KeyOf<Map>, detail::ValueOf<Map>> Filter(const Map& map, Selector selector) {
  engine::OrderedMap<detail::KeyOf<Map>, detail::ValueOf<Map>> result;
  for (const auto& [key, value] : map) {
    if (selector(key)) result.Set(key, value);
  }
  return result;
}

// Every key with its value converted.
template <typename Map, typename Converter>
auto ConvertValue(const Map& map, Converter converter) {
  using T = std::decay_t<std::invoke_result_t<Converter&, const detail::ValueOf<Map>&>>;
  engine::OrderedMap<detail::KeyOf<Map>, T> result;
  for (const auto& [key, value] : map) result.Set(key, converter(value));
  return result;
}

// Every entry with key and value converted; when two keys convert alike, the entry walked later wins.
template <typename Map, typename KeyConverter, typename ValueConverter>
auto Convert(const Map& map, KeyConverter keyConverter, ValueConverter valueConverter) {
  using E = std::decay_t<std::invoke_result_t<KeyConverter&, const detail::KeyOf<Map>&>>;
  using T = std::decay_t<std::invoke_result_t<ValueConverter&, const detail::ValueOf<Map>&>>;
  engine::OrderedMap<E, T> result;
  for (const auto& [key, value] : map) {
    E newKey = keyConverter(key);
    T newValue = valueConverter(value);
    result.Set(newKey, std::move(newValue));
  }
  return result;
}

}  // namespace orvix::DictionaryExt
