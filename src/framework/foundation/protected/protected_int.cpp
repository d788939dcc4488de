#include "framework/foundation/protected/protected_int.h"

#include <fmt/format.h>

#include "engine/core/process_reset.h"
#include "engine/core/random.h"

namespace orvix {
namespace {

constexpr int kPadSize = 32;
constexpr int kLastPos = kPadSize - 4;

struct Pad {
  bool drawn = false;
  std::array<std::uint8_t, kPadSize> bytes{};
};

std::array<std::uint8_t, 4> Mask(std::array<std::uint8_t, 4> bytes, std::uint8_t pos) {
  const auto& pad = ProtectedInt::Entropy();
  for (int i = 0; i < 4; ++i) bytes[i] ^= pad[pos + i];
  return bytes;
}

}  // namespace

const std::array<std::uint8_t, 32>& ProtectedInt::Entropy() {
  static engine::ProcessState<Pad> state;
  Pad& pad = state.Get();
  if (!pad.drawn) {
    for (std::uint8_t& byte : pad.bytes) byte = static_cast<std::uint8_t>(engine::random::Range(1, 128));
    pad.drawn = true;
  }
  return pad.bytes;
}

ProtectedInt::ProtectedInt(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  std::array<std::uint8_t, 4> bytes{};
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  pos_ = static_cast<std::uint8_t>(engine::random::Range(0, kLastPos + 1));
  encrypted_ = Mask(bytes, pos_);
}

std::int32_t ProtectedInt::Value() const {
  if (!encrypted_) return 0;
  // Unmasked into a copy, so the held bytes never stand in plain form.
  const std::array<std::uint8_t, 4> plain = Mask(*encrypted_, pos_);
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(plain[i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

std::int32_t ProtectedInt::AddValue(std::int32_t b) const {
  // Wraps as the two's complement sum does, rather than overflowing.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value()) + static_cast<std::uint32_t>(b));
}

std::string ProtectedInt::ToString() const { return std::to_string(Value()); }

std::string ProtectedInt::ToString(std::string_view format) const {
  return fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), Value());
}

}  // namespace orvix
