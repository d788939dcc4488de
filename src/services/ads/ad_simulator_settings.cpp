/*
 * Reads the ad simulator's settings from a JSON content file, all or nothing. A missing file
 * quietly gives the defaults; a file that cannot be parsed or has a wrong field is logged and
 * gives the defaults too, so a partly read file is never used. A field that is left out keeps its
 * default.
 */
#include "services/ads/ad_simulator_settings.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace services {
namespace {

// "comment" is the designer's note on the file.
constexpr std::initializer_list<std::string_view> kFields = {"comment",          "noFill",           "failDisplay",
                                                             "loadDelaySeconds", "countdownSeconds", "revenue"};

// A misspelt key is reported, where otherwise its default would silently stay in use. The scope
// ties the error to the key.
void RejectUnknownFields(const engine::Value& file, engine::LoadContext& context) {
  for (const auto& [key, value] : file.AsObject()) {
    if (std::ranges::find(kFields, key) == kFields.end()) {
      engine::LoadScope scope(context, key);
      context.Fail("unknown field");
    }
  }
}

// The field's value when the file has it, checked to be of the kind it needs.
const engine::Value* Field(const engine::Value& file, std::string_view key, bool number, engine::LoadContext& context) {
  // Null means the key is absent, and the caller then leaves the setting alone. With `number`
  // false the value has to be a boolean.
  const engine::Value* value = file.Find(key);
  if (value == nullptr) return nullptr;
  engine::LoadScope scope(context, std::string(key));
  if (number && !value->IsNumber()) context.Fail("expected a number");
  if (!number && !value->IsBool()) context.Fail("expected true or false");
  return value;
}

// Only kinds are checked here, not ranges. The simulator deals with low values itself: a negative
// load delay counts as 0, and a count-down below 0.01 is raised to that.
void ReadFields(const engine::Value& file, AdSimulatorSettings& settings, engine::LoadContext& context) {
  if (!file.IsObject()) context.Fail("expected an object");
  RejectUnknownFields(file, context);
  if (const engine::Value* value = Field(file, "noFill", false, context)) settings.noFill = value->AsBool();
  if (const engine::Value* value = Field(file, "failDisplay", false, context)) settings.failDisplay = value->AsBool();
  if (const engine::Value* value = Field(file, "loadDelaySeconds", true, context)) {
    settings.loadDelaySeconds = static_cast<float>(value->AsFloat());
  }
  if (const engine::Value* value = Field(file, "countdownSeconds", true, context)) {
    settings.countdownSeconds = static_cast<float>(value->AsFloat());
  }
  if (const engine::Value* value = Field(file, "revenue", true, context)) settings.revenue = value->AsFloat();
}

}  // namespace

AdSimulatorSettings AdSimulatorSettings::Load(std::string_view relativePath) {
  AdSimulatorSettings settings;
  std::optional<std::string> text = engine::content::ReadText(relativePath);
  if (!text) return settings;
  engine::LoadContext context{std::string(relativePath)};
  try {
    ReadFields(engine::ParseJson(*text), settings, context);
  } catch (const engine::LoadError& error) {
    engine::LogError("{}", error.what());
    // ReadFields may already have changed some of `settings` before the error, so a fresh object
    // is returned.
    return AdSimulatorSettings{};
  } catch (const std::exception& error) {
    engine::LogError("{}: {}", relativePath, error.what());
    return AdSimulatorSettings{};
  }
  return settings;
}

}  // namespace services
