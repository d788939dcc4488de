#pragma once

#include <string>
#include <string_view>

#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/value.h"

namespace orvix::SerializeHelper {

// Compact JSON of the object's fields, by name.
template <typename T>
std::string Serialize(const T& instance) {
  engine::SaveContext context;
  return engine::ToJson(engine::FieldCodec<T>::Write(instance, context));
}

// A new T filled from JSON by field name. Text that is not JSON throws engine::JsonError; a reply of another shape
// is not an error: the fields read before the mismatch are kept and the rest keep their defaults, unknown members
// are skipped.
template <typename T>
T Deserialize(std::string_view json) {
  engine::Value value = engine::ParseJson(json);
  T instance{};
  engine::LoadContext context("reply");
  context.SetStrict(false);
  try {
    engine::FieldCodec<T>::Read(value, instance, context);
  } catch (const engine::LoadError&) {
  }
  return instance;
}

}  // namespace orvix::SerializeHelper
