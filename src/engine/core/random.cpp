/*
 * Produces repeatable pseudo-random numbers from a two-word state, either per stream or through
 * one shared stream behind the free functions.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The fixed seed makes every run draw the same sequence until Seed is called.
RandomStream& Shared() {
  static RandomStream stream(0x5EED);
  return stream;
}

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
  // Each call advances seed, and different inputs never mix to the same output, so the two words
  // can't both be zero, a state xorshift never leaves.
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xorshift128+, upper 32 bits.
std::uint32_t RandomStream::NextUInt() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

// high is excluded. For a span of 10 the limit is 4294967290, so the six draws from there up are
// redrawn.
int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
  // Rejection keeps every value equally likely.
  std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t draw;
  do {
    draw = NextUInt();
  } while (draw >= limit);
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

float RandomStream::Range(float low, float high) {
  constexpr float kSteps = 16777215.f;  // 2^24 - 1, so both ends can be drawn
  float unit = static_cast<float>(NextUInt() >> 8) / kSteps;
  // Returning high itself avoids rounding in the sum.
  return unit >= 1.f ? high : low + (high - low) * unit;
}

namespace random {

void Seed(std::uint64_t seed) { Shared().Seed(seed); }
std::uint32_t NextUInt() { return Shared().NextUInt(); }
int Range(int low, int high) { return Shared().Range(low, high); }
float Range(float low, float high) { return Shared().Range(low, high); }
float Value() { return Shared().Range(0.f, 1.f); }

}  // namespace random
}  // namespace engine
