#pragma once

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

#include "framework/foundation/collections/collection_traits.h"
#include "framework/foundation/collections/random_draw.h"

// Helpers over fixed-length arrays: std::array, std::vector, spans and plain arrays alike.
namespace orvix::ArrayExt {

// A uniformly drawn element that does not equal except. A one-element array gives its element whatever except
// is; an empty array, or one whose every element equals except, gives the default value.
template <std::ranges::random_access_range Array, DrawSource Draw = EngineDraw>
collections_detail::Element<Array> Random(const Array& array,
                                          const std::type_identity_t<collections_detail::Element<Array>>& except,
                                          Draw draw = {}) {
  std::size_t count = std::ranges::size(array);
  if (count == 0) return {};
  if (count == 1) return array[0];
  if (std::ranges::all_of(array, [&](const auto& element) { return element == except; })) return {};
  while (true) {
    const auto& element = array[collections_detail::DrawPosition(draw, 0, count)];
    if (!(element == except)) return element;
  }
}

template <std::ranges::random_access_range Array, DrawSource Draw = EngineDraw>
collections_detail::Element<Array> Random(const Array& array, Draw draw = {}) {
  return Random(array, collections_detail::Element<Array>{}, draw);
}

template <std::ranges::input_range Array>
bool Contains(const Array& array, const std::type_identity_t<collections_detail::Element<Array>>& t) {
  return std::ranges::find(array, t) != std::ranges::end(array);
}

template <std::ranges::random_access_range Array>
int IndexOf(const Array& array, const std::type_identity_t<collections_detail::Element<Array>>& t) {
  auto found = std::ranges::find(array, t);
  return found == std::ranges::end(array) ? -1 : static_cast<int>(found - std::ranges::begin(array));
}

template <std::ranges::input_range Array, typename Predict>
collections_detail::Element<Array> Find(const Array& array, Predict predict) {
  for (const auto& element : array) {
    if (predict(element)) return element;
  }
  return {};
}

// An empty array, not the default value, when nothing matches.
template <std::ranges::input_range Array, typename Predict>
std::vector<collections_detail::Element<Array>> FindAll(const Array& array, Predict predict) {
  std::vector<collections_detail::Element<Array>> found;
  for (const auto& element : array) {
    if (predict(element)) found.push_back(element);
  }
  return found;
}

// The element with the smallest float key; ties keep the earliest, and a key that is not a number or is the
// largest float is never chosen.
template <std::ranges::input_range Array, typename ValueGetter>
collections_detail::Element<Array> MinBy(const Array& array, ValueGetter valueGetter) {
  collections_detail::Element<Array> best{};
  float bound = std::numeric_limits<float>::max();
  for (const auto& element : array) {
    float key = valueGetter(element);
    if (key < bound) {
      best = element;
      bound = key;
    }
  }
  return best;
}

template <std::ranges::forward_range Array>
void Fill(Array&& array, const std::type_identity_t<collections_detail::Element<Array>>& t) {
  std::ranges::fill(array, t);
}

}  // namespace orvix::ArrayExt
