/*
 * Connects typed configuration reads to the remote configuration service. Init waits for the
 * backend through a hook, and Fetch then activates the remote values and reports the result. The
 * scalar getters share ReadOr, which handles missing and unreadable values, while Overlay lays
 * JSON over a whole record.
 */
#include "framework/startup/remote_config/backend_config_provider.h"

#include <exception>
#include <stdexcept>

#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"

namespace orvix {
namespace {

RemoteConfigBackendHooks& Hooks() {
  static engine::ProcessState<RemoteConfigBackendHooks> hooks;
  return hooks.Get();
}

}  // namespace

// Replaces both hooks together. Install them before Init, which looks at whenReady once;
// fetchCompleted is looked up when a fetch ends.
void BackendConfigProvider::SetBackendHooks(RemoteConfigBackendHooks hooks) { Hooks() = std::move(hooks); }

services::RemoteConfigService& BackendConfigProvider::Instance() { return services::RemoteConfigBackend(); }

void BackendConfigProvider::Init() {
  auto& whenReady = Hooks().whenReady;
  if (whenReady) {
    // The callback captures nothing and Fetch is static, so it can run after this provider has
    // been replaced.
    whenReady([] { Fetch(); });
  } else {
    Fetch();
  }
}

engine::Task<> BackendConfigProvider::Fetch() {
  bool fetched = false;
  try {
    fetched = co_await Instance().FetchAndActivate();
  } catch (const std::exception& error) {
    // The reads go on from the values activated before.
    engine::LogWarning("Remote configuration fetch failed: {}", error.what());
    co_return;
  }
  // Reached only when the fetch did not throw; a result of false is reported too.
  if (auto& report = Hooks().fetchCompleted) report(fetched);
}

void BackendConfigProvider::SetDefault(const std::string& key, engine::Value defaultValue) {
  services::RemoteConfigService::Defaults defaults;
  defaults.emplace_back(key, std::move(defaultValue));
  Instance().SetDefaults(std::move(defaults));
}

// A missing value returns the default without registering it. A read that throws registers the
// default with the service first, from a copy, as the original is still to be returned.
template <typename T, typename Read>
T BackendConfigProvider::ReadOr(const std::string& key, T defaultValue, Read read) {
  try {
    if (std::optional<services::RemoteConfigValue> value = Instance().GetValue(key)) return read(*value);
  } catch (const std::exception&) {
    SetDefault(key, engine::Value(defaultValue));
  }
  return defaultValue;
}

std::int32_t BackendConfigProvider::GetInt(const std::string& key, std::int32_t defaultValue) {
  // The low 32 bits, as the service's 64-bit integer wraps into an int.
  return ReadOr(key, defaultValue, [](const services::RemoteConfigValue& value) {
    // For example, 4294967301 (2^32 + 5) reads as 5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.AsLong()));
  });
}

std::int64_t BackendConfigProvider::GetLong(const std::string& key, std::int64_t defaultValue) {
  return ReadOr(key, defaultValue, [](const services::RemoteConfigValue& value) { return value.AsLong(); });
}

double BackendConfigProvider::GetDouble(const std::string& key, double defaultValue) {
  return ReadOr(key, defaultValue, [](const services::RemoteConfigValue& value) { return value.AsDouble(); });
}

std::string BackendConfigProvider::GetString(const std::string& key, std::string defaultValue) {
  return ReadOr(key, std::move(defaultValue),
                [](const services::RemoteConfigValue& value) { return value.AsString(); });
}

bool BackendConfigProvider::GetBool(const std::string& key, bool defaultValue) {
  return ReadOr(key, defaultValue, [](const services::RemoteConfigValue& value) { return value.AsBool(); });
}

void BackendConfigProvider::Overlay(const std::string& key, const engine::TypeDesc& type, void* record) {
  // Stands outside the try block so that the handler below does not swallow it.
  if (!record) throw std::invalid_argument("defaultValue must not null!");
  try {
    std::optional<services::RemoteConfigValue> value = Instance().GetValue(key);
    // An empty text counts as no value and is not parsed.
    if (!value || value->AsString().empty()) return;
    engine::LoadContext context("remote configuration " + key);
    // Loads leniently, as the text may set only some of the fields.
    context.SetStrict(false);
    // Parsing finishes before the first field is written, so a text that fails to parse changes
    // nothing. A failure during loading keeps the fields already set.
    type.LoadFields(record, engine::ParseJson(value->AsString()), context);
  } catch (const std::exception&) {
    // A broken remote text leaves the default as it is.
  }
}

}  // namespace orvix
