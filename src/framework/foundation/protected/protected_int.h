#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvix {

// An int kept in memory masked by a pad of the process, so that a memory scanner does not find the plain number.
// Not saved: the pad is drawn anew in every process.
class ProtectedInt {
 public:
  // The default value holds nothing and reports IsNull.
  ProtectedInt() = default;
  ProtectedInt(std::int32_t value);  // NOLINT(google-explicit-constructor): it stands in for an int

  operator std::int32_t() const { return Value(); }  // NOLINT(google-explicit-constructor)

  // 0 for the default value.
  std::int32_t Value() const;
  bool IsNull() const { return !encrypted_; }
  // The sum; the holder itself is unchanged.
  std::int32_t AddValue(std::int32_t b) const;

  std::string ToString() const;
  // A format as fmt takes it after the colon ("05", "+", "x").
  std::string ToString(std::string_view format) const;

  // Where this holder's mask starts in the pad, 0 to 28.
  std::uint8_t Pos() const { return pos_; }
  std::optional<std::array<std::uint8_t, 4>> Encrypted() const { return encrypted_; }

  // The pad of the process: 32 bytes from 1 to 127, drawn from the game's random source on first use.
  static const std::array<std::uint8_t, 32>& Entropy();

 private:
  std::optional<std::array<std::uint8_t, 4>> encrypted_;
  std::uint8_t pos_ = 0;
};

inline std::int32_t operator+(const ProtectedInt& a, std::int32_t b) { return a.AddValue(b); }

}  // namespace orvix
