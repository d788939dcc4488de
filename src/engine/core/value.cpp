/*
 * Gives checked access to a variant that holds one kind of value at a time. The As methods throw
 * when the kind does not fit, whereas Find, Erase, Size and the const key lookup treat a wrong
 * kind as absent or empty. Objects are vectors of pairs searched from the front, so order is kept
 * and a lookup costs time in proportion to the member count. The mutable key lookup and Append
 * turn a null into the container they need, which lets nested data be built from an empty Value.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// One null that lives as long as the process lets the const key lookup return a reference for a
// missing key. A caller cannot tell that from a stored null; Find can.
const Value& NullValue() {
  static const Value null;
  return null;
}

}  // namespace

std::string_view Value::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Int: return "integer";
    case Kind::Float: return "number";
    case Kind::String: return "text";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "?";
}

static ValueError WrongKind(Value::Kind wanted, Value::Kind held) {
  return ValueError(fmt::format("expected {}, found {}", Value::KindName(wanted), Value::KindName(held)));
}

bool Value::AsBool() const {
  if (!IsBool()) throw WrongKind(Kind::Bool, GetKind());
  return std::get<bool>(data_);
}

std::int64_t Value::AsInt() const {
  if (IsInt()) return std::get<std::int64_t>(data_);
  if (!IsFloat()) throw WrongKind(Kind::Int, GetKind());
  double value = std::get<double>(data_);
  if (std::isnan(value)) return 0;
  // The bound is 2^63, which a double holds exactly though the largest int64 does not, hence >=.
  // Casting a double outside the range is undefined, so both ends clamp first; the cast then drops
  // the fraction, -2.7 giving -2.
  if (value >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

double Value::AsFloat() const {
  if (IsFloat()) return std::get<double>(data_);
  if (!IsInt()) throw WrongKind(Kind::Float, GetKind());
  // Integers beyond 2^53 in magnitude may be rounded here.
  return static_cast<double>(std::get<std::int64_t>(data_));
}

const std::string& Value::AsString() const {
  if (!IsString()) throw WrongKind(Kind::String, GetKind());
  return std::get<std::string>(data_);
}

const Value::Array& Value::AsArray() const {
  if (!IsArray()) throw WrongKind(Kind::Array, GetKind());
  return std::get<Array>(data_);
}

Value::Array& Value::AsArray() {
  if (!IsArray()) throw WrongKind(Kind::Array, GetKind());
  return std::get<Array>(data_);
}

const Value::Object& Value::AsObject() const {
  if (!IsObject()) throw WrongKind(Kind::Object, GetKind());
  return std::get<Object>(data_);
}

Value::Object& Value::AsObject() {
  if (!IsObject()) throw WrongKind(Kind::Object, GetKind());
  return std::get<Object>(data_);
}

const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : std::get<Object>(data_)) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

// as_const selects the const overload; without it this function would call itself. Casting const
// away is sound because this object is not const here.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

Value& Value::operator[](std::string_view key) {
  if (IsNull()) data_ = Object{};
  if (Value* found = Find(key)) return *found;
  // Throws for a value that is neither null nor an object, since Find reported nothing for it.
  Object& members = AsObject();
  // Growing the vector can move the members, so references obtained earlier from this object may
  // dangle afterwards.
  members.emplace_back(std::string(key), Value());
  return members.back().second;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* found = Find(key);
  return found ? *found : NullValue();
}

bool Value::Erase(std::string_view key) {
  if (!IsObject()) return false;
  Object& members = std::get<Object>(data_);
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->first == key) {
      // Later members move down one place, which keeps their order but invalidates references to
      // them. The loop must not go on with this iterator.
      members.erase(it);
      return true;
    }
  }
  return false;
}

Value& Value::operator[](std::size_t index) {
  Array& items = AsArray();
  if (index >= items.size()) throw ValueError(fmt::format("index {} out of {} items", index, items.size()));
  return items[index];
}

const Value& Value::operator[](std::size_t index) const {
  const Array& items = AsArray();
  if (index >= items.size()) throw ValueError(fmt::format("index {} out of {} items", index, items.size()));
  return items[index];
}

void Value::Append(Value item) {
  if (IsNull()) data_ = Array{};
  AsArray().push_back(std::move(item));
}

std::size_t Value::Size() const {
  if (IsArray()) return std::get<Array>(data_).size();
  if (IsObject()) return std::get<Object>(data_).size();
  // Scalars and null count as empty, and so does text, whatever its length.
  return 0;
}

}  // namespace engine
