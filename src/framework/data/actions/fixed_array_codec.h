#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/field_codec.h"

// A fixed-length array is a JSON array of exactly that many entries: a file with more or fewer is a content error,
// so that code reading every slot never runs past what the file gave.
template <typename T, std::size_t N>
struct engine::FieldCodec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& out, LoadContext& context) {
    if (!value.IsArray() || value.Size() != N) context.Fail("expected an array of " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) {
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
