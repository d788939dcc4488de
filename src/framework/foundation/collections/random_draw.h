#pragma once

#include <concepts>
#include <stdexcept>

#include "engine/core/random.h"

namespace orvix {

// Where the collection helpers take their random positions from: a whole number from low up to high, high
// excluded. The game's one generator by default; a caller may hand in another source to fix the draws.
struct EngineDraw {
  int operator()(int low, int high) const { return engine::random::Range(low, high); }
};

template <typename F>
concept DrawSource = std::invocable<F&, int, int> && std::convertible_to<std::invoke_result_t<F&, int, int>, int>;

namespace collections_detail {

// A position from the source, refused when it lies outside the range so a faulty source cannot reach past a list.
template <DrawSource Draw>
std::size_t DrawPosition(Draw& draw, std::size_t low, std::size_t high) {
  int position = draw(static_cast<int>(low), static_cast<int>(high));
  if (position < static_cast<int>(low) || position >= static_cast<int>(high)) {
    throw std::out_of_range("A random draw fell outside its range");
  }
  return static_cast<std::size_t>(position);
}

}  // namespace collections_detail
}  // namespace orvix
