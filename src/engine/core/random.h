#pragma once

#include <cstdint>

namespace engine {

// The one seedable generator of the game. Integer ranges exclude the upper bound; float ranges include it.
// The same seed gives the same sequence on every machine.
namespace random {

void Seed(std::uint64_t seed);
std::uint32_t NextUInt();
// [low, high); low when high <= low.
int Range(int low, int high);
// [low, high]
float Range(float low, float high);
// [0, 1]
float Value();

}  // namespace random

// A generator of its own, for work that must not disturb the game's sequence (content builds, tests).
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt();
  int Range(int low, int high);
  float Range(float low, float high);

 private:
  std::uint64_t state_[2] = {};
};

}  // namespace engine
