#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/value.h"

namespace orvix {

enum class StatValueType : std::int32_t { Int = 0, Float = 1 };

// A stat's number: a 32-bit integer or a 32-bit float, with sums that saturate instead of overflowing. A kind it
// does not hold is refused with an InvalidCastError naming the kind it holds; an Int is never widened silently.
class StatValue {
 public:
  StatValue() = default;
  StatValue(std::int32_t value) : m_Type(StatValueType::Int), bits_(value) {}  // NOLINT: a stat is written as a number
  StatValue(float value);                                                      // NOLINT

  StatValueType type() const { return m_Type; }

  explicit operator std::int32_t() const;
  explicit operator float() const;
  // An Int as it is, a Float truncated towards zero (saturating; NaN gives 0).
  std::int32_t AsInt() const;
  float AsFloat() const;
  double AsDouble() const;

  friend StatValue operator+(const StatValue& a, const StatValue& b);
  friend StatValue operator-(const StatValue& a, const StatValue& b);
  // Same kind and equal numbers: Float 0 equals Float -0, NaN equals nothing, a value of an unknown kind nothing.
  friend bool operator==(const StatValue& a, const StatValue& b);
  // Not simply the negation: two values of the same unknown kind are neither equal nor different.
  friend bool operator!=(const StatValue& a, const StatValue& b);
  bool Equals(const StatValue& other) const { return *this == other; }

  std::int32_t GetHashCode() const { return bits_; }
  // None for a value of an unknown kind.
  std::optional<std::string> ToString() const;

  // {"m_Type": kind, "m_IntValue": the 32 bits read as an int}: also the saved form.
  engine::Value ToDictionary() const;
  // Resets to Int 0, then takes whichever of the two members the object has. Throws std::invalid_argument for a
  // value that is not an object.
  void FillFromDictionary(const engine::Value& map);

 private:
  float FloatBits() const;
  static StatValue Combine(const StatValue& a, const StatValue& b, int sign);

  StatValueType m_Type = StatValueType::Int;
  std::int32_t bits_ = 0;
};

// The member name of a kind, or its number when it has none.
std::string KindName(StatValueType type);

}  // namespace orvix

// Saved as {"m_Type", "m_IntValue"}; content may also write a plain number (2 is Int 2, 2.5 is Float 2.5).
template <>
struct engine::FieldCodec<orvix::StatValue> {
  static void Read(const Value& value, orvix::StatValue& out, LoadContext& context);
  static Value Write(const orvix::StatValue& in, SaveContext&) { return in.ToDictionary(); }
};
