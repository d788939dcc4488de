#pragma once

#include <cstddef>

namespace engine {

// Folds one more value into a hash of several.
inline void MixHash(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}

}  // namespace engine
