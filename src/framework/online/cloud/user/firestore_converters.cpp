/*
 * Converts maps keyed by 32-bit ids to document maps keyed by text, and back. Writing goes through
 * one shared template, while reading checks each key and value and throws ConversionError at the
 * first that does not fit, so no partly read map is returned. The codec of a Converted field
 * catches that error and reports its message to the load context.
 */
#include "framework/online/cloud/user/firestore_converters.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace orvix::remotedata {
namespace {

// The whole text must be the number: "12" parses, but "12a", " 12" and "+12" do not, nor does a
// number too large for N.
template <typename N>
bool ParseWhole(std::string_view text, N& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

const engine::Value::Object& MapOf(const engine::Value& value) {
  if (!value.IsObject()) throw ConversionError("expected a map");
  return value.AsObject();
}

std::int32_t KeyOf(const std::string& text) {
  std::int32_t key = 0;
  // "7" and "07" both give 7, so two stored keys can meet in one entry.
  if (!ParseWhole(text, key)) throw ConversionError("the key \"" + text + "\" is not an id");
  return key;
}

double DoubleOf(const std::string& key, const engine::Value& value) {
  if (value.IsNumber()) return value.AsFloat();
  double number = 0;
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  if (value.IsString() && ParseWhole(value.AsString(), number) && std::isfinite(number)) return number;
  throw ConversionError("the value of " + key + " is not a number");
}

std::int32_t IntOf(const std::string& key, const engine::Value& value) {
  std::int64_t whole = 0;
  bool fits = false;
  if (value.IsInt()) {
    whole = value.AsInt();
    fits = true;
  } else if (value.IsFloat()) {
    double number = value.AsFloat();
    // The bound keeps the cast to 64 bits defined and rules out infinity; NaN fails the floor
    // test. 3e9 passes here and is refused by the 32-bit check below.
    fits = std::floor(number) == number && std::abs(number) < 1e10;
    if (fits) whole = static_cast<std::int64_t>(number);
  } else if (value.IsString()) {
    // Text has to be written as an integer: "7" reads as 7, but "7.0" fails although the number
    // 7.0 is accepted.
    fits = ParseWhole(value.AsString(), whole);
  }
  if (!fits || whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
    throw ConversionError("the value of " + key + " is not a 32-bit whole number");
  }
  return static_cast<std::int32_t>(whole);
}

template <typename Map>
engine::Value Stored(const Map& map) {
  engine::Value stored = engine::Value::MakeObject();
  // The decimal key is what KeyOf parses back: id -3 is stored under "-3".
  for (const auto& [key, value] : map) stored[std::to_string(key)] = engine::Value(value);
  return stored;
}

}  // namespace

engine::Value IntDoubleMapConverter::ToFirestore(const IntDoubleMap& value) { return Stored(value); }

IntDoubleMap IntDoubleMapConverter::FromFirestore(const engine::Value& value) {
  IntDoubleMap map;
  for (const auto& [key, item] : MapOf(value)) map[KeyOf(key)] = DoubleOf(key, item);
  return map;
}

engine::Value IntMapConverter::ToFirestore(const IntMap& value) { return Stored(value); }

IntMap IntMapConverter::FromFirestore(const engine::Value& value) {
  IntMap map;
  for (const auto& [key, item] : MapOf(value)) map[KeyOf(key)] = IntOf(key, item);
  return map;
}

engine::Value IntStringMapConverter::ToFirestore(const IntStringMap& value) { return Stored(value); }

IntStringMap IntStringMapConverter::FromFirestore(const engine::Value& value) {
  IntStringMap map;
  for (const auto& [key, item] : MapOf(value)) {
    // Numbers are refused here, not turned into text.
    if (!item.IsString()) throw ConversionError("the value of " + key + " is not a text");
    map[KeyOf(key)] = item.AsString();
  }
  return map;
}

}  // namespace orvix::remotedata
