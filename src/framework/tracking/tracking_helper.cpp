/*
 * Turns callers' loose key and value lists into parameters and parameters into text, for building
 * events and for logging them.
 */
#include "framework/tracking/tracking_helper.h"

#include <charconv>

#include "engine/core/log.h"

namespace orvix::tracking::TrackingHelper {
namespace {

// Gives the shortest text that reads back as the same double, whatever the locale: 0.1 gives
// "0.1".
std::string NumberText(double number) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

TrackingParameters ParseParameters(const PairList& parameters) {
  TrackingParameters parsed;
  // Written as at + 1 < size, since size - 1 would wrap around on an empty list. Three items give
  // one pair.
  for (std::size_t at = 0; at + 1 < parameters.size(); at += 2) {
    const engine::Value& key = parameters[at];
    const engine::Value& value = parameters[at + 1];
    // Tested before the key, so a null value with a bad key goes without an error.
    if (value.IsNull()) continue;
    if (!key.IsString()) {
      engine::LogError("Tracking parameter key {} is not a text; the pair is left out", engine::ToJson(key));
      continue;
    }
    parsed.Set(key.AsString(), value);
  }
  return parsed;
}

std::string ParameterText(const engine::Value& value) {
  switch (value.GetKind()) {
    case engine::Value::Kind::Null: return "";
    case engine::Value::Kind::Bool: return value.AsBool() ? "True" : "False";
    case engine::Value::Kind::Int: return std::to_string(value.AsInt());
    case engine::Value::Kind::Float: return NumberText(value.AsFloat());
    case engine::Value::Kind::String: return value.AsString();
    default: return engine::ToJson(value);
  }
}

}  // namespace orvix::tracking::TrackingHelper
