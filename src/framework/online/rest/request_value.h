#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/field_codec.h"

namespace orvix {

// One item of the loose name and value lists that queries and forms are built from: a text, a number, a truth
// value, an enumeration value, an array of items, or missing.
class RequestValue {
 public:
  using Items = std::vector<RequestValue>;
  // An enumeration value, kept by the name it was registered with.
  struct Enumerator {
    std::string name;
    bool operator==(const Enumerator&) const = default;
  };
  enum class Kind { Missing, Text, Signed, Unsigned, Float, Double, Bool, Enum, Array };

  RequestValue() = default;
  RequestValue(std::nullptr_t) {}
  RequestValue(const char* text) {
    if (text) data_ = std::string(text);
  }
  RequestValue(std::string text) : data_(std::move(text)) {}
  RequestValue(std::string_view text) : data_(std::string(text)) {}
  RequestValue(bool value) : data_(value) {}
  // Characters are not numbers here; pass them as text.
  RequestValue(char) = delete;
  template <std::signed_integral I>
    requires(!std::same_as<I, char>)
  RequestValue(I value) : data_(static_cast<std::int64_t>(value)) {}
  template <std::unsigned_integral U>
    requires(!std::same_as<U, bool> && !std::same_as<U, char>)
  RequestValue(U value) : data_(static_cast<std::uint64_t>(value)) {}
  RequestValue(float value) : data_(value) {}
  RequestValue(double value) : data_(value) {}
  // By its registered name; a value without one counts by its underlying integer.
  template <typename E>
    requires std::is_enum_v<E>
  RequestValue(E value) : RequestValue(FromEnum(value)) {}
  RequestValue(Items items) : data_(std::move(items)) {}
  template <typename T>
  RequestValue(const std::vector<T>& items) : data_(Items(items.begin(), items.end())) {}

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsMissing() const { return GetKind() == Kind::Missing; }
  bool IsText() const { return GetKind() == Kind::Text; }

  // The item's own text, as logs and query strings show it: numbers in their ordinary form, truth values as
  // "True" and "False", an enumeration value by name, an array as compact JSON; empty when missing.
  std::string Text() const;
  // The item as a JSON value of the compact form: numbers bare (null when not finite), texts and enumeration
  // names as strings, truth values as literals, arrays bracketed.
  std::string Json() const;

  const std::string& AsText() const { return std::get<std::string>(data_); }
  bool AsBool() const { return std::get<bool>(data_); }
  const Items& AsItems() const { return std::get<Items>(data_); }

  bool operator==(const RequestValue&) const = default;

 private:
  template <typename E>
  static RequestValue FromEnum(E value) {
    for (const auto& [name, known] : engine::EnumNames<E>::names) {
      if (known == value) return RequestValue(Enumerator{name});
    }
    if constexpr (std::is_signed_v<std::underlying_type_t<E>>) {
      return RequestValue(static_cast<std::int64_t>(value));
    } else {
      return RequestValue(static_cast<std::uint64_t>(value));
    }
  }
  explicit RequestValue(Enumerator value) : data_(std::move(value)) {}

  std::variant<std::monostate, std::string, std::int64_t, std::uint64_t, float, double, bool, Enumerator, Items> data_;
};

// Alternating names and values: name, value, name, value. A last unpaired item is ignored.
using RequestPairs = std::vector<RequestValue>;

}  // namespace orvix
