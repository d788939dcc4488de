/*
 * Picks the build profile to run with by writing its id into the shared global config and then
 * having the config select it.
 */
#include "app/build_profile.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "framework/startup/global_config.h"

namespace app {
namespace {

constexpr const char* kDeveloperProfile = "Developer";

// The unsigned char parameters matter: std::tolower is undefined for negative char values, which
// bytes beyond ASCII can have.
bool SameLetters(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Null entries are skipped and the first match wins when two profiles share a name.
std::optional<int> ProfileIdNamed(const std::string& name) {
  const orvix::Profiles* profiles = orvix::Profiles::Ins();
  if (!profiles) return std::nullopt;
  for (const auto& profile : profiles->profiles) {
    if (profile && SameLetters(profile->name, name)) return profile->id;
  }
  return std::nullopt;
}

}  // namespace

bool ChooseBuildProfile(const std::optional<std::string>& name) {
  orvix::GlobalConfig* config = orvix::GlobalConfig::Ins();
  if (!config) {
    engine::LogError("GameAssets/GlobalConfig.json: the app settings are missing");
    return false;
  }
  if (name) {
    std::optional<int> id = ProfileIdNamed(*name);
    if (!id) {
      engine::LogError("No build profile is named \"{}\"", *name);
      return false;
    }
    // Set before SelectProfile() runs; an unknown name returns earlier and leaves the selection
    // untouched.
    config->selectedProfileId = *id;
  }
  config->SelectProfile();
  return true;
}

bool IsDeveloperProfile(const std::optional<std::string>& name) {
  return name && SameLetters(*name, kDeveloperProfile);
}

}  // namespace app
