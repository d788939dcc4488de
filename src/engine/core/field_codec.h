/*
 * Maps C++ field types to and from Value through specialisations of FieldCodec, chosen at compile
 * time by the field's type. Containers and optionals call the codec of their element type, so
 * nested types work once the innermost one has a codec. Read reports bad content through
 * context.Fail and relies on that call not returning, as the lines after it use the value as if it
 * were good. References to objects are not resolved while reading: they are queued with the
 * address of their slot, so a field must stay where it is until the queue is worked off. AnyTo is
 * separate and converts method arguments held in std::any.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <any>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/load_context.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace engine {

template <typename T>
class TypeInfo;

// How one field type is read from and written to a Value. Specialise it for a new field type.
template <typename T, typename Enable = void>
struct FieldCodec;

// Names of an enumeration's values, for reading and writing them as text.
template <typename E>
struct EnumNames {
  // One list per enumeration type, empty until RegisterEnum fills it; while it is empty, names
  // cannot be read and values are written as numbers.
  static inline std::vector<std::pair<std::string, E>> names;
};

template <typename E>
void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
  // Replaces the whole list, so a second call for the same type has to bring the earlier names
  // again.
  EnumNames<E>::names = std::move(names);
}

// Float to integer, saturating, towards zero.
template <typename I>
I SaturatingCast(double value) {
  // Casting NaN or an out-of-range double to an integer is undefined behaviour, so these cases are
  // settled before the cast. For an 8-bit unsigned type 300.7 gives 255 and -4 gives 0, while 2.9
  // gives 2.
  if (std::isnan(value)) return I{0};
  if (value <= static_cast<double>(std::numeric_limits<I>::lowest())) return std::numeric_limits<I>::lowest();
  // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits; comparing with
  // >= catches that value too.
  if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

template <>
struct FieldCodec<bool> {
  static void Read(const Value& value, bool& out, LoadContext& context) {
    if (!value.IsBool()) context.Fail("expected true or false");
    out = value.AsBool();
  }
  static Value Write(bool in, SaveContext&) { return Value(in); }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Value& value, T& out, LoadContext& context) {
    if (value.IsInt()) {
      std::int64_t v = value.AsInt();
      // The upper bound is compared unsigned so that the maximum of a 64-bit unsigned type is not
      // cut down, and max(v, 0) keeps a negative number from wrapping into a huge one. For an
      // 8-bit unsigned field -1 fails the first test and 300 the second.
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::lowest()) ||
          static_cast<std::uint64_t>(std::max<std::int64_t>(v, 0)) >
              static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        context.Fail("number out of range");
      }
      out = static_cast<T>(v);
    } else if (value.IsFloat() && std::floor(value.AsFloat()) == value.AsFloat()) {
      // A float without a fraction is accepted, so 3.0 reads as 3 and 2.5 fails. Unlike an integer
      // that is out of range, one too large is clamped to the type's limit.
      out = SaturatingCast<T>(value.AsFloat());
    } else {
      context.Fail("expected a whole number");
    }
  }
  static Value Write(T in, SaveContext&) { return Value(static_cast<std::int64_t>(in)); }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Value& value, T& out, LoadContext& context) {
    if (!value.IsNumber()) context.Fail("expected a number");
    // A float field loses the digits beyond its own precision here.
    out = static_cast<T>(value.AsFloat());
  }
  static Value Write(T in, SaveContext&) { return Value(static_cast<double>(in)); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Value& value, std::string& out, LoadContext& context) {
    if (!value.IsString()) context.Fail("expected a text");
    out = value.AsString();
  }
  static Value Write(const std::string& in, SaveContext&) { return Value(in); }
};

template <>
struct FieldCodec<Value> {
  static void Read(const Value& value, Value& out, LoadContext&) { out = value; }
  static Value Write(const Value& in, SaveContext&) { return in; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Value& value, E& out, LoadContext& context) {
    if (value.IsInt()) {
      // A number is taken as it is, without a look at the registered names, so values written by
      // the fallback in Write can be read back.
      out = static_cast<E>(value.AsInt());
      return;
    }
    if (value.IsString()) {
      for (const auto& [name, e] : EnumNames<E>::names) {
        // The match is exact, including upper and lower case.
        if (name == value.AsString()) {
          out = e;
          return;
        }
      }
      context.Fail("unknown value \"" + value.AsString() + "\"");
    }
    context.Fail("expected a name or a number");
  }
  static Value Write(E in, SaveContext&) {
    for (const auto& [name, e] : EnumNames<E>::names) {
      // The first match wins: when two names share a value, both can be read, but the one
      // registered earlier is written.
      if (e == in) return Value(name);
    }
    return Value(static_cast<std::int64_t>(in));
  }
};

// A fixed-length array is a JSON array of exactly that many entries: a file with more or fewer is a content error,
// so that code reading every slot never runs past what the file gave.
template <typename T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& out, LoadContext& context) {
    // The size is checked before the loop, which indexes the value up to N.
    if (!value.IsArray() || value.Size() != N) context.Fail("expected an array of " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) {
      // The scope lasts for one turn of the loop, so the context knows which entry is being read.
      LoadScope scope(context, i);
      FieldCodec<T>::Read(value[i], out[i], context);
    }
  }
  static Value Write(const std::array<T, N>& in, SaveContext& context) {
    Value out = Value::MakeArray();
    for (const T& item : in) out.Append(FieldCodec<T>::Write(item, context));
    return out;
  }
};

// Vectors are arrays of numbers.
template <int N, typename S>
struct FieldCodec<glm::vec<N, S, glm::defaultp>> {
  using V = glm::vec<N, S, glm::defaultp>;
  static void Read(const Value& value, V& out, LoadContext& context) {
    if (!value.IsArray() || value.Size() != N) context.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
      LoadScope scope(context, static_cast<std::size_t>(i));
      FieldCodec<S>::Read(value[static_cast<std::size_t>(i)], out[i], context);
    }
  }
  static Value Write(const V& in, SaveContext& context) {
    Value out = Value::MakeArray();
    for (int i = 0; i < N; ++i) out.Append(FieldCodec<S>::Write(in[i], context));
    return out;
  }
};

// Rotations are written as Euler angles in degrees (x, y, z), applied in the order z, x, y.
glm::quat EulerDegreesToQuat(glm::vec3 degrees);
// Several sets of angles can describe one rotation, so the angles written may differ from those
// once read.
glm::vec3 QuatToEulerDegrees(glm::quat rotation);

template <>
struct FieldCodec<glm::quat> {
  static void Read(const Value& value, glm::quat& out, LoadContext& context) {
    glm::vec3 degrees;
    FieldCodec<glm::vec3>::Read(value, degrees, context);
    out = EulerDegreesToQuat(degrees);
  }
  static Value Write(const glm::quat& in, SaveContext& context) {
    return FieldCodec<glm::vec3>::Write(QuatToEulerDegrees(in), context);
  }
};

// Colours are "#rrggbb" or "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void Read(const Value& value, Color& out, LoadContext& context) {
    std::optional<Color> color = value.IsString() ? Color::FromHex(value.AsString()) : std::nullopt;
    // Covers both a value that is no text and a text FromHex refuses; the next line needs a colour
    // to be there.
    if (!color) context.Fail("expected a colour like \"#ffcc00\"");
    out = *color;
  }
  static Value Write(const Color& in, SaveContext&) { return Value(in.ToHex()); }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& out, LoadContext& context) {
    if (!value.IsArray()) context.Fail("expected an array");
    // Items are read in place: a reference inside one is resolved later through its address, so the references
    // still pending into the items a second read replaces are dropped with them.
    if constexpr (!std::is_same_v<T, bool>) context.ForgetReferencesInto(out.data(), out.size() * sizeof(T));
    out.clear();
    // The vector gets its full size before the first item is read. Growing it item by item could
    // move the earlier ones, and the slot addresses queued by the Handle codec would then point
    // into freed memory. Clearing first makes each item start from its default rather than from an
    // old value.
    out.resize(value.Size());
    for (std::size_t i = 0; i < value.Size(); ++i) {
      LoadScope scope(context, i);
      FieldCodec<T>::Read(value[i], out[i], context);
    }
  }
  static Value Write(const std::vector<T>& in, SaveContext& context) {
    Value out = Value::MakeArray();
    for (const T& item : in) out.Append(FieldCodec<T>::Write(item, context));
    return out;
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& out, LoadContext& context) {
    // Null stands for an empty optional, so a T that itself reads null never gets to see one here.
    if (value.IsNull()) {
      out.reset();
      return;
    }
    // Makes a fresh T in place and reads into it, so nothing of an earlier value remains.
    out.emplace();
    FieldCodec<T>::Read(value, *out, context);
  }
  static Value Write(const std::optional<T>& in, SaveContext& context) {
    return in ? FieldCodec<T>::Write(*in, context) : Value();
  }
};

template <typename T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const Value& value, std::map<std::string, T>& out, LoadContext& context) {
    if (!value.IsObject()) context.Fail("expected an object");
    // Map items lie in separate nodes, so pending references are dropped item by item, where a
    // vector drops one block. This has to come before clear(), which frees those addresses.
    for (auto& [key, item] : out) context.ForgetReferencesInto(&item, sizeof(T));
    out.clear();
    for (const auto& [key, item] : value.AsObject()) {
      LoadScope scope(context, key);
      // out[key] makes a default item to read into; its address holds while further keys are
      // added, as std::map does not move its nodes.
      FieldCodec<T>::Read(item, out[key], context);
    }
  }
  static Value Write(const std::map<std::string, T>& in, SaveContext& context) {
    Value out = Value::MakeObject();
    for (const auto& [key, item] : in) out[key] = FieldCodec<T>::Write(item, context);
    return out;
  }
};

// A reference to another object, by a path that the scene resolves once everything is made.
template <typename T>
struct FieldCodec<Handle<T>> {
  static void Read(const Value& value, Handle<T>& out, LoadContext& context) {
    // Clears the old target first, so the handle is empty for null and also until a path has been
    // resolved.
    out.Reset();
    if (value.IsNull()) return;
    if (!value.IsString()) context.Fail("expected the path of an object");
    // The callback writes through this address after Read has returned, so the handle must neither
    // move nor be destroyed before then, unless ForgetReferencesInto has been called for its
    // memory. The other callback tests whether the object found is a T.
    Handle<T>* slot = &out;
    context.DeferReference({value.AsString(), nullptr, nullptr,
                            [](Object* o) { return dynamic_cast<T*>(o) != nullptr; },
                            [slot](Object* o) { *slot = Handle<T>(dynamic_cast<T*>(o)); }, "", typeid(T).name(), slot});
  }
  static Value Write(const Handle<T>& in, SaveContext& context) { return context.WriteReference(in.Get()); }
};

// Converts a method argument to the parameter's type.
template <typename P>
P AnyTo(const std::any& argument, std::size_t index) {
  // An exact type match comes first and is copied without conversion. any_cast matches stored
  // types strictly, so the other accepted types are tried one by one below.
  if (const P* exact = std::any_cast<P>(&argument)) return *exact;
  if constexpr (std::is_arithmetic_v<P>) {
    // Integers are converted by a plain cast, which can narrow them, whereas floating-point
    // arguments going to an integer are clamped: 1e10 for a 32-bit int gives its maximum.
    if (auto v = std::any_cast<int>(&argument)) return static_cast<P>(*v);
    if (auto v = std::any_cast<std::int64_t>(&argument)) return static_cast<P>(*v);
    if (auto v = std::any_cast<float>(&argument)) return std::is_integral_v<P> ? SaturatingCast<P>(*v) : P(*v);
    if (auto v = std::any_cast<double>(&argument)) return std::is_integral_v<P> ? SaturatingCast<P>(*v) : P(*v);
    if (auto v = std::any_cast<bool>(&argument)) return static_cast<P>(*v);
  }
  if constexpr (std::is_same_v<P, std::string>) {
    // A string literal put into std::any is held as const char*, so it needs a case of its own;
    // the pointer must not be null, since a std::string is built from it.
    if (auto v = std::any_cast<const char*>(&argument)) return std::string(*v);
    if (auto v = std::any_cast<std::string_view>(&argument)) return std::string(*v);
  }
  // Reached when no conversion applies, such as a text for a number, or an unsigned int for an int
  // parameter, as that source type is not among those tried.
  throw std::invalid_argument("argument " + std::to_string(index) + " does not fit a parameter of type " +
                              typeid(P).name());
}

}  // namespace engine
