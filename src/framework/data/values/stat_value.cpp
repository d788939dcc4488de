/*
 * Implements stat numbers as a kind plus 32 raw bits, where a Float keeps its bit pattern in the
 * integer field. The cast operators accept only the kind held, while AsInt, AsFloat and AsDouble
 * convert between the two; sums go through Combine, which casts strictly and saturates. Loaded
 * data can bring a kind other than Int or Float: it is stored as it is, and casts and sums refuse
 * it. Saving writes the kind and the bits, not the printed number.
 */
#include "framework/data/values/stat_value.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/load_context.h"
#include "framework/data/values/invalid_cast.h"

namespace orvix {
namespace {

// The largest finite float, held as a double so that Combine can compare a sum with it before
// narrowing.
constexpr double kFloatMax = 3.4028234663852886e38;

[[noreturn]] void FailCast(const char* into, StatValueType held) {
  throw InvalidCastError(std::string("Cannot cast this StatValue instance into ") + into + ", because it contains a " +
                         KindName(held) + " value.");
}

std::int32_t SaturateToInt(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

// A whole number out of range is clamped, but a text must be a complete 32-bit number: "12" gives
// 12, while "12x", " 12" and "3000000000" throw.
std::int32_t IntMember(const engine::Value& value) {
  if (value.IsInt()) return SaturateToInt(value.AsInt());
  if (value.IsFloat()) return engine::SaturatingCast<std::int32_t>(value.AsFloat());
  if (value.IsString()) {
    std::int32_t parsed = 0;
    const std::string& text = value.AsString();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size()) return parsed;
  }
  throw std::invalid_argument("expected a whole number");
}

}  // namespace

std::string KindName(StatValueType type) {
  switch (type) {
    case StatValueType::Int: return "Int";
    case StatValueType::Float: return "Float";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

// Float 2.5 is stored as 1075838976, the integer with the same bits; that is also what
// ToDictionary writes.
StatValue::StatValue(float value) : m_Type(StatValueType::Float), bits_(std::bit_cast<std::int32_t>(value)) {}

float StatValue::FloatBits() const { return std::bit_cast<float>(bits_); }

StatValue::operator std::int32_t() const {
  if (m_Type != StatValueType::Int) FailCast("an integer", m_Type);
  return bits_;
}

StatValue::operator float() const {
  if (m_Type != StatValueType::Float) FailCast("a float", m_Type);
  return FloatBits();
}

std::int32_t StatValue::AsInt() const {
  if (m_Type == StatValueType::Int) return bits_;
  if (m_Type == StatValueType::Float) return engine::SaturatingCast<std::int32_t>(FloatBits());
  FailCast("a integer", m_Type);
}

float StatValue::AsFloat() const {
  if (m_Type == StatValueType::Int) return static_cast<float>(bits_);
  if (m_Type == StatValueType::Float) return FloatBits();
  FailCast("a float", m_Type);
}

double StatValue::AsDouble() const {
  if (m_Type == StatValueType::Int) return bits_;
  if (m_Type == StatValueType::Float) return FloatBits();
  FailCast("a double", m_Type);
}

// The left operand decides the kind and the right one must match it: Float 1.5 + Int 1 throws
// InvalidCastError instead of converting.
StatValue StatValue::Combine(const StatValue& a, const StatValue& b, int sign) {
  if (a.m_Type == StatValueType::Float) {
    // Adding as doubles leaves room to clamp: 3e38 + 3e38 is 6e38 here and becomes kFloatMax. NaN
    // fails both tests below and stays NaN.
    double result = static_cast<double>(a.FloatBits()) + sign * static_cast<double>(static_cast<float>(b));
    if (result < -kFloatMax) return StatValue(static_cast<float>(-kFloatMax));
    if (result > kFloatMax) return StatValue(static_cast<float>(kFloatMax));
    return StatValue(static_cast<float>(result));
  }
  if (a.m_Type == StatValueType::Int) {
    // In 64 bits neither the sum nor the negated right operand can overflow: 2147483647 + 1 gives
    // 2147483648, which is then clamped to 2147483647.
    std::int64_t result =
        static_cast<std::int64_t>(a.bits_) + sign * static_cast<std::int64_t>(static_cast<std::int32_t>(b));
    return StatValue(SaturateToInt(result));
  }
  throw InvalidCastError("Specified cast is not valid.");
}

StatValue operator+(const StatValue& a, const StatValue& b) { return StatValue::Combine(a, b, 1); }
StatValue operator-(const StatValue& a, const StatValue& b) { return StatValue::Combine(a, b, -1); }

bool operator==(const StatValue& a, const StatValue& b) {
  if (a.m_Type != b.m_Type) return false;
  if (a.m_Type == StatValueType::Int) return a.bits_ == b.bits_;
  if (a.m_Type == StatValueType::Float) return a.FloatBits() == b.FloatBits();
  return false;
}

bool operator!=(const StatValue& a, const StatValue& b) {
  if (a.m_Type != b.m_Type) return true;
  if (a.m_Type == StatValueType::Int) return a.bits_ != b.bits_;
  if (a.m_Type == StatValueType::Float) return !(a.FloatBits() == b.FloatBits());
  return false;
}

std::optional<std::string> StatValue::ToString() const {
  if (m_Type == StatValueType::Int) return std::to_string(bits_);
  if (m_Type != StatValueType::Float) return std::nullopt;
  char text[32];
  // to_chars writes the shortest text that reads back as the same float, whatever the locale, so
  // Float 3 prints as "3", just like Int 3.
  auto [end, error] = std::to_chars(text, text + sizeof(text), FloatBits());
  return std::string(text, error == std::errc() ? end : text);
}

engine::Value StatValue::ToDictionary() const {
  engine::Value map = engine::Value::MakeObject();
  map["m_Type"] = static_cast<std::int64_t>(m_Type);
  map["m_IntValue"] = static_cast<std::int64_t>(bits_);
  return map;
}

void StatValue::FillFromDictionary(const engine::Value& map) {
  // Checked before the reset, so a refused non-object leaves the value as it was; a bad member is
  // found only after the reset.
  if (!map.IsObject()) throw std::invalid_argument("a stat value is read from a map");
  *this = StatValue();
  if (const engine::Value* kind = map.Find("m_Type")) m_Type = static_cast<StatValueType>(IntMember(*kind));
  if (const engine::Value* bits = map.Find("m_IntValue")) bits_ = IntMember(*bits);
}

}  // namespace orvix

void engine::FieldCodec<orvix::StatValue>::Read(const Value& value, orvix::StatValue& out, LoadContext& context) {
  if (value.IsInt()) {
    // A plain number out of range is refused here, whereas m_IntValue in the object form is
    // clamped by IntMember.
    if (value.AsInt() < std::numeric_limits<std::int32_t>::min() ||
        value.AsInt() > std::numeric_limits<std::int32_t>::max()) {
      context.Fail("a whole-number stat must fit in 32 bits");
    }
    out = orvix::StatValue(static_cast<std::int32_t>(value.AsInt()));
    return;
  }
  if (value.IsFloat()) {
    out = orvix::StatValue(static_cast<float>(value.AsFloat()));
    return;
  }
  if (!value.IsObject()) context.Fail("expected a number or {\"m_Type\", \"m_IntValue\"}");
  try {
    out.FillFromDictionary(value);
  } catch (const std::invalid_argument& error) {
    context.Fail(error.what());
  }
}
