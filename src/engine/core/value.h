#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON-shaped value: null, bool, integer, float, text, array, or an object whose keys keep their insertion order.
// Every file format, save file and message body of the game goes through it.
class Value {
 public:
  enum class Kind { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Object = std::vector<Member>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : data_(value) {}
  Value(int value) : data_(std::int64_t{value}) {}
  Value(unsigned value) : data_(std::int64_t{value}) {}
  Value(long value) : data_(std::int64_t{value}) {}
  Value(long long value) : data_(std::int64_t{value}) {}
  Value(unsigned long value) : data_(static_cast<std::int64_t>(value)) {}
  Value(unsigned long long value) : data_(static_cast<std::int64_t>(value)) {}
  Value(float value) : data_(double{value}) {}
  Value(double value) : data_(value) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Array items) : data_(std::move(items)) {}
  Value(Object members) : data_(std::move(members)) {}

  static Value MakeArray() { return Value(Array{}); }
  static Value MakeObject() { return Value(Object{}); }

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsFloat() const { return GetKind() == Kind::Float; }
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  // Conversions throw ValueError when the value holds another kind; numbers convert between int and float.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsFloat() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Object& AsObject() const;
  Object& AsObject();

  // Object members. Find gives null when absent; the mutable operator[] turns a null into an object and appends.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  Value& operator[](std::string_view key);
  const Value& operator[](std::string_view key) const;
  bool Erase(std::string_view key);

  // Array items; Append turns a null into an array.
  Value& operator[](std::size_t index);
  const Value& operator[](std::size_t index) const;
  void Append(Value item);
  std::size_t Size() const;

  static std::string_view KindName(Kind kind);

  bool operator==(const Value& other) const = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

// JSON text. Parsing throws JsonError naming the line and column; printing writes numbers without the locale,
// floats in their shortest form that reads back exactly.
class JsonError : public std::runtime_error {
 public:
  JsonError(const std::string& message, int line, int column)
      : std::runtime_error(message), line_(line), column_(column) {}
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_;
  int column_;
};

Value ParseJson(std::string_view text);
std::string ToJson(const Value& value, int indent = -1);

}  // namespace engine
