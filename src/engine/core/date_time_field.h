#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/field_codec.h"

namespace engine {

// A local date-time in a file is "2026-03-02T10:00:00", with the microseconds after a point when there are any.
std::string DateTimeText(DateTime time);

template <>
struct FieldCodec<DateTime> {
  static void Read(const Value& value, DateTime& out, LoadContext& context) {
    std::optional<DateTime> time = value.IsString() ? DateTime::Parse(value.AsString()) : std::nullopt;
    if (!time) context.Fail("expected a date and time like \"2026-03-02T10:00:00\"");
    out = *time;
  }
  static Value Write(DateTime in, SaveContext&) { return Value(DateTimeText(in)); }
};

}  // namespace engine
