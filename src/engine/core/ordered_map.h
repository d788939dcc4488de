#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

// A map that keeps its keys in the order they were first added, also through a save file; erasing keeps the
// order of the rest. Lookups go through a hash index.
template <typename K, typename V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return index_.contains(key); }

  // The value of key, added at the end (default-made) when absent.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.erase(it);
    for (auto& [other, position] : index_) {
      if (position > at) --position;
    }
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

// A JSON object in the map's order; whole-number keys are written in decimal.
template <typename K, typename V>
struct FieldCodec<OrderedMap<K, V>> {
  static void Read(const Value& value, OrderedMap<K, V>& out, LoadContext& context) {
    if (!value.IsObject()) context.Fail("expected an object");
    out.Clear();
    for (const auto& [text, item] : value.AsObject()) {
      LoadScope scope(context, text);
      FieldCodec<V>::Read(item, out[KeyOf(text, context)], context);
    }
  }
  static Value Write(const OrderedMap<K, V>& in, SaveContext& context) {
    Value out = Value::MakeObject();
    for (const auto& [key, item] : in) out[TextOf(key)] = FieldCodec<V>::Write(item, context);
    return out;
  }

 private:
  static K KeyOf(const std::string& text, LoadContext& context) {
    if constexpr (std::is_integral_v<K>) {
      K key{};
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
      if (error != std::errc() || end != text.data() + text.size()) context.Fail("expected a whole-number key");
      return key;
    } else {
      return K(text);
    }
  }
  static std::string TextOf(const K& key) {
    if constexpr (std::is_integral_v<K>) {
      return std::to_string(key);
    } else {
      return std::string(key);
    }
  }
};

}  // namespace engine
