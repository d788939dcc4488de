/*
 * Turns durations into clock texts, keeps a small random generator, computes a 2D facing rotation
 * and hashes text. The generator's four words and its seeded flag live in one shared state that
 * the draw, the getters and the setters all reach through State. The first draw fills that state
 * from the engine's generator, so a sequence set by hand must be set after one draw. The other
 * helpers keep no state.
 */
#include "framework/foundation/text/helper.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/sha256.h"

namespace orvix::Helper {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr float kDegreesPerRadian = 57.29578f;

struct Words {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  std::int32_t w = 0;
  bool hasSetRandSeed = false;
};

Words& State() {
  static engine::ProcessState<Words> words;
  return words.Get();
}

// Halves away from zero; beyond the range of whole milliseconds the duration saturates.
std::uint64_t MagnitudeInMilliseconds(double seconds) {
  // NaN has to leave before the cast below, which is undefined for it.
  if (std::isnan(seconds)) return 0;
  double milliseconds = std::round(std::fabs(seconds) * 1000.0);
  constexpr double kLargest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  // The 64-bit maximum has no exact double and becomes 2^63, so the test needs >=: each double
  // below that bound fits the cast.
  if (milliseconds >= kLargest) return static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::uint64_t>(milliseconds);
}

// Takes four draws from the engine's generator, in the order x, y, z, w; changing their order or
// number shifts what later users of that generator get.
void Seed(Words& words) {
  constexpr int kLowest = std::numeric_limits<std::int32_t>::min();
  words.x = engine::random::Range(kLowest, 2147483647);
  words.y = engine::random::Range(kLowest, 213214454);
  words.z = engine::random::Range(kLowest, 131313212);
  words.w = engine::random::Range(kLowest, 65014874);
  words.hasSetRandSeed = true;
}

}  // namespace

// Rounding comes before the split, so 59.9996 becomes 60000 ms and reads "01:00", while 59.9 is
// cut to "00:59". 90061 gives 1 day and 3661 seconds: "1d 01:01:01".
std::string ToHourFormat(double seconds) {
  std::uint64_t total = MagnitudeInMilliseconds(seconds);
  std::uint64_t days = total / kMillisecondsPerDay;
  std::uint64_t wholeSeconds = (total % kMillisecondsPerDay) / 1000;
  std::uint64_t hours = wholeSeconds / 3600;
  std::uint64_t minutes = wholeSeconds / 60 % 60;
  std::uint64_t secs = wholeSeconds % 60;
  if (days > 0) return fmt::format("{}d {:02}:{:02}:{:02}", days, hours, minutes, secs);
  if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
  return fmt::format("{:02}:{:02}", minutes, secs);
}

int GetARandomNumber() {
  Words& words = State();
  if (!words.hasSetRandSeed) Seed(words);
  // The shift runs on unsigned bits because the top bits are meant to fall off. With x = 1 and w =
  // 0, t is 1 ^ 2048 = 2049 and the new w is 2049 ^ 8 = 2057.
  std::int32_t t = words.x ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(words.x) << 11);
  words.x = words.y;
  words.y = words.z;
  words.z = words.w;
  // These right shifts copy the sign bit of negative words, so moving the words to unsigned types
  // would change the sequence. The result may be negative.
  words.w = words.w ^ (words.w >> 19) ^ t ^ (t >> 8);
  return words.w;
}

// Reading does not seed: until the first draw these give 0 or whatever was set.
int Randx() { return State().x; }
int Randy() { return State().y; }
int Randz() { return State().z; }
int Randw() { return State().w; }
void SetRandx(int value) { State().x = value; }
void SetRandy(int value) { State().y = value; }
void SetRandz(int value) { State().z = value; }
void SetRandw(int value) { State().w = value; }
bool HasSetRandSeed() { return State().hasSetRandSeed; }

glm::quat Rotate2D(glm::vec3 start, glm::vec3 end) {
  glm::vec3 direction = start - end;
  float length = glm::length(direction);
  // Points that nearly coincide give a zero vector, whose angle is 0, so the turn is then -90
  // degrees. With start straight above end the angle is 90 and the turn 0.
  glm::vec2 flat = length > 0.00001f ? glm::vec2(direction) / length : glm::vec2(0);
  float degrees = std::atan2(flat.y, flat.x) * kDegreesPerRadian - 90.f;
  return engine::EulerDegreesToQuat(glm::vec3(0, 0, degrees));
}

std::string GenerateSHA256(std::string_view name) {
  engine::LogInfo("Generating SHA256 hash");
  engine::Sha256Digest digest = engine::Sha256(engine::BytesOf(name));
  return engine::ToHex(digest, engine::HexCase::Upper);
}

}  // namespace orvix::Helper
