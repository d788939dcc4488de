#pragma once

#include "engine/core/field_codec.h"
#include "framework/data/definitions/ads_values.h"

namespace engine {

// A named placement is written as its name.
template <>
struct FieldCodec<orvix::RewardsAdsPlacementName> {
  static void Read(const Value& value, orvix::RewardsAdsPlacementName& out, LoadContext& context) {
    FieldCodec<std::string>::Read(value, out.name, context);
  }
  static Value Write(const orvix::RewardsAdsPlacementName& in, SaveContext&) { return Value(in.name); }
};

}  // namespace engine
