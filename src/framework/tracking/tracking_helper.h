#pragma once

#include <optional>
#include <string>

#include "framework/tracking/tracking_event.h"

namespace orvix::tracking::TrackingHelper {

// Reads a pair list two items at a time into new parameters. A trailing odd item and a pair with a null value are
// left out; a pair whose key is not a text is logged as an error and left out; a repeated key takes the later value.
TrackingParameters ParseParameters(const PairList& parameters);

// A parameter's text form: texts as they are, numbers in decimal, booleans as "True" or "False", null as "".
std::string ParameterText(const engine::Value& value);

// A value that is null when absent, so that a pair list leaves it out.
template <typename T>
engine::Value Nullable(const std::optional<T>& value) {
  return value ? engine::Value(*value) : engine::Value();
}

}  // namespace orvix::tracking::TrackingHelper
