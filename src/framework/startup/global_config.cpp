/*
 * Holds the app-wide settings and answers the developer switches from the selected build profile.
 * SelectProfile turns the stored id into a pointer shared with the Profiles list, and the getters
 * read that pointer on every call. Without a profile a getter gives a fixed answer, unless it goes
 * through RequireProfile, which throws.
 */
#include "framework/startup/global_config.h"

#include <stdexcept>

#include "framework/foundation/text/string_ext.h"

namespace orvix {

void Language::Reflect(engine::TypeInfo<Language>& type) {
  type.Field("code", &Language::code).Field("text", &Language::text);
}

// The selected profile is not among these fields, only its id, so the pointer has to be set
// through SelectProfile or SetSelectedProfile.
void GlobalConfig::Reflect(engine::TypeInfo<GlobalConfig>& type) {
  type.Field("selectedProfileId", &GlobalConfig::selectedProfileId)
      .Field("adsEnabled", &GlobalConfig::adsEnabled)
      .Field("autoUpdate", &GlobalConfig::autoUpdate)
      .Field("updateType", &GlobalConfig::updateType)
      .Field("stalenessDays", &GlobalConfig::stalenessDays)
      .Field("simulateAutoUpdate", &GlobalConfig::simulateAutoUpdate)
      .Field("screenSleepMode", &GlobalConfig::screenSleepMode)
      .Field("unifyProductId", &GlobalConfig::unifyProductId)
      .Field("gameId", &GlobalConfig::gameId)
      .Field("trackingServer", &GlobalConfig::trackingServer)
      .Field("androidAppIcon", &GlobalConfig::androidAppIcon)
      .Field("iOSAppIcon", &GlobalConfig::iOSAppIcon)
      .Field("iosAppId", &GlobalConfig::iosAppId)
      .Field("useGameCenter", &GlobalConfig::useGameCenter)
      .Field("useSignInWithApple", &GlobalConfig::useSignInWithApple)
      .Field("resolutionScaling", &GlobalConfig::resolutionScaling)
      .Field("targetDPI", &GlobalConfig::targetDPI)
      .Field("googleWebClientId", &GlobalConfig::googleWebClientId)
      .Field("languages", &GlobalConfig::languages)
      .Field("mainMixer", &GlobalConfig::mainMixer)
      .Field("musicParam", &GlobalConfig::musicParam)
      .Field("sfxParam", &GlobalConfig::sfxParam)
      .Field("ingameSfxParam", &GlobalConfig::ingameSfxParam);
}

void GlobalConfig::SelectProfile() {
  // The old selection is dropped first, so an absent list or an id without a match leaves no
  // profile selected instead of the previous one. Changing selectedProfileId has no effect on the
  // getters until this runs again.
  selectedProfile_.reset();
  const Profiles* all = Profiles::Ins();
  if (!all) return;
  for (const auto& profile : all->profiles) {
    // Null entries are skipped, and of two profiles with the same id the earlier one wins.
    if (profile && profile->id == selectedProfileId) {
      selectedProfile_ = profile;
      return;
    }
  }
}

const ProfileConfig& GlobalConfig::RequireProfile() const {
  if (!selectedProfile_) throw std::logic_error("no build profile is selected");
  return *selectedProfile_;
}

// The `!selectedProfile_ ||` form gives true without a profile, the `selectedProfile_ &&` form
// further down gives false; in both the short circuit keeps a null pointer from being read.
bool GlobalConfig::DebugLog() const { return !selectedProfile_ || selectedProfile_->debugLog; }
bool GlobalConfig::VerboseLog() const { return !selectedProfile_ || selectedProfile_->verboseLog; }
bool GlobalConfig::CheatEnabled() const { return !selectedProfile_ || selectedProfile_->cheatEnabled; }
bool GlobalConfig::CheatNewDay() const { return !selectedProfile_ || selectedProfile_->cheatNewDay; }
bool GlobalConfig::AuthenticateUser() const { return selectedProfile_ && selectedProfile_->authenticateUser; }

bool GlobalConfig::StoreRemoteData() const {
  // Both switches must be on: storeRemoteData true with authenticateUser false still gives false,
  // so nothing is stored remotely for a player who is not authenticated.
  return selectedProfile_ && selectedProfile_->storeRemoteData && selectedProfile_->authenticateUser;
}

std::string GlobalConfig::FakeUserId() const { return selectedProfile_ ? selectedProfile_->fakeUserId : ""; }
bool GlobalConfig::SyncDate() const { return selectedProfile_ && selectedProfile_->syncDate; }
bool GlobalConfig::SyncArena() const { return selectedProfile_ && selectedProfile_->syncArena; }
bool GlobalConfig::LogRestApi() const { return selectedProfile_ && selectedProfile_->logRestApi; }
std::string GlobalConfig::LeaderboardURL() const { return RequireProfile().leaderboardUrl; }
std::string GlobalConfig::GameServiceURL() const { return RequireProfile().leaderboardUrl; }
LaunchEnvironment GlobalConfig::Environment() const { return RequireProfile().environment; }

std::string GlobalConfig::FindLanguageText(std::string_view code) const {
  for (const Language& language : languages) {
    // The comparison is exact, so "EN" does not find an entry with the code "en" and ends in the
    // fallback below.
    if (language.code == code) return StringExt::ToLocalized(language.text, true);
  }
  return "English";
}

}  // namespace orvix
