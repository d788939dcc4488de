/*
 * Holds the remote configuration as two maps of texts, activated values and in-app defaults, and
 * answers reads from them without waiting. The constructor fills the activated map from the store
 * file; a later fetch replaces that map whole and rewrites the file. A subclass overrides
 * FetchValues to change where the values come from, while conversion, comparison and storing stay
 * here.
 */
#include "services/remote_config/local_remote_config.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "services/backend/answer_later.h"

namespace services {
namespace {

// Remote values are texts; a number, switch or object in the file stands for its JSON text.
std::string TextOf(const engine::Value& value) { return value.IsString() ? value.AsString() : engine::ToJson(value); }

engine::Value ToObject(const std::map<std::string, std::string, std::less<>>& texts) {
  engine::Value object = engine::Value::MakeObject();
  for (const auto& [key, text] : texts) object[key] = text;
  return object;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string contentPath, std::filesystem::path storePath)
    : contentPath_(std::move(contentPath)), storePath_(std::move(storePath)) {
  LoadStored();
}

void LocalRemoteConfig::LoadStored() {
  std::ifstream file(storePath_, std::ios::binary);
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  try {
    engine::Value stored = engine::ParseJson(text.str());
    for (const auto& [key, value] : stored.AsObject()) activated_[key] = TextOf(value);
  } catch (const std::exception& error) {
    // Drops what was read before the failure, so that reads fall back to the defaults and not to
    // half a set.
    activated_.clear();
    engine::LogWarning("Ignoring the stored remote configuration {}: {}", storePath_.string(), error.what());
  }
}

engine::Task<bool> LocalRemoteConfig::FetchAndActivate() { return Fetch(this, alive_); }

engine::Task<bool> LocalRemoteConfig::Fetch(LocalRemoteConfig* self, std::shared_ptr<bool> alive) {
  engine::Value values = co_await self->FetchValues();
  // This test comes before any further use of self, which may dangle after the wait. The flag is
  // shared with the coroutine, so it outlives the service.
  if (!*alive) throw std::runtime_error("the remote configuration service has gone");
  Texts fetched;
  for (const auto& [key, value] : values.AsObject()) fetched[key] = TextOf(value);
  co_return self->Activate(std::move(fetched));
}

engine::Task<engine::Value> LocalRemoteConfig::FetchValues() const {
  std::string contentPath = contentPath_;
  // A real service answers from the network, never inside the call.
  return AnswerLater<engine::Value>([contentPath] {
    std::optional<std::string> text = engine::content::ReadText(contentPath);
    if (!text) throw std::runtime_error("no remote configuration at " + contentPath);
    return engine::ParseJson(*text);
  });
}

// The new set replaces the old one, it is not merged: with a=1 and b=2 activated, a fetch of a=1
// alone drops b, which then reads as its default, and returns true.
bool LocalRemoteConfig::Activate(Texts fetched) {
  if (fetched == activated_) return false;
  activated_ = std::move(fetched);
  try {
    engine::ReplaceFileSafely(storePath_, engine::ToJson(ToObject(activated_), 2));
  } catch (const std::exception& error) {
    // The new values are already in memory, so a failed write only costs the next run its stored
    // copy and the fetch still succeeds.
    engine::LogWarning("Could not keep the remote configuration: {}", error.what());
  }
  return true;
}

std::optional<RemoteConfigValue> LocalRemoteConfig::GetValue(std::string_view key) const {
  // An activated empty text counts as found and hides the default.
  if (auto found = activated_.find(key); found != activated_.end()) return RemoteConfigValue(found->second);
  if (auto found = defaults_.find(key); found != defaults_.end()) return RemoteConfigValue(found->second);
  return std::nullopt;
}

void LocalRemoteConfig::SetDefaults(Defaults defaults) {
  for (auto& [key, value] : defaults) defaults_[key] = TextOf(value);
}

}  // namespace services
