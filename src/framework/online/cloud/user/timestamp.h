#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/field_codec.h"

namespace orvix::remotedata {

// A moment kept in a remote document. The record holds it as local time, as the saved parts do; the document
// holds the same moment in UTC ("2026-03-02T09:00:00Z"), so that it means the same on a device in another zone.
// The zero date stays the zero date both ways.
class Timestamp {
 public:
  Timestamp() = default;
  explicit Timestamp(engine::DateTime local) : local_(local) {}

  engine::DateTime Local() const { return local_; }

  // The UTC text of the moment, at the device's present offset from UTC.
  std::string ToStored() const;
  // None when the text is not a UTC date and time.
  static std::optional<Timestamp> FromStored(std::string_view text);

  bool operator==(const Timestamp&) const = default;

 private:
  engine::DateTime local_;
};

}  // namespace orvix::remotedata

template <>
struct engine::FieldCodec<orvix::remotedata::Timestamp> {
  static void Read(const Value& value, orvix::remotedata::Timestamp& out, LoadContext& context) {
    std::optional<orvix::remotedata::Timestamp> time =
        value.IsString() ? orvix::remotedata::Timestamp::FromStored(value.AsString()) : std::nullopt;
    if (!time) context.Fail("expected a UTC date and time like \"2026-03-02T09:00:00Z\"");
    out = *time;
  }
  static Value Write(const orvix::remotedata::Timestamp& in, SaveContext&) { return Value(in.ToStored()); }
};
