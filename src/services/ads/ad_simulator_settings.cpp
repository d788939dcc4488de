#include "services/ads/ad_simulator_settings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace services {
namespace {

void ReadFields(const engine::Value& file, AdSimulatorSettings& settings) {
  if (const engine::Value* value = file.Find("noFill")) settings.noFill = value->AsBool();
  if (const engine::Value* value = file.Find("failDisplay")) settings.failDisplay = value->AsBool();
  if (const engine::Value* value = file.Find("loadDelaySeconds")) {
    settings.loadDelaySeconds = static_cast<float>(value->AsFloat());
  }
  if (const engine::Value* value = file.Find("countdownSeconds")) {
    settings.countdownSeconds = static_cast<float>(value->AsFloat());
  }
  if (const engine::Value* value = file.Find("revenue")) settings.revenue = value->AsFloat();
}

}  // namespace

AdSimulatorSettings AdSimulatorSettings::Load(std::string_view relativePath) {
  AdSimulatorSettings settings;
  std::optional<std::string> text = engine::content::ReadText(relativePath);
  if (!text) return settings;
  try {
    ReadFields(engine::ParseJson(*text), settings);
  } catch (const std::exception& error) {
    engine::LogError("{}: {}", relativePath, error.what());
    return AdSimulatorSettings{};
  }
  return settings;
}

}  // namespace services
