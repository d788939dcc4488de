#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/singleton_asset.h"
#include "framework/startup/profile_config.h"

namespace orvix {

// One language offered to the player: its code and the name shown (a localisation term or plain text).
struct Language {
  static void Reflect(engine::TypeInfo<Language>& type);

  Language() = default;
  Language(std::string code, std::string text) : code(std::move(code)), text(std::move(text)) {}

  std::string code;
  std::string text;
};

// The app-wide settings and the selected build profile. Everything reads the developer switches through the
// derived properties, which also say what holds when no profile is selected: logs and cheats on, online off.
class GlobalConfig : public SingletonAsset<GlobalConfig> {
 public:
  static void Reflect(engine::TypeInfo<GlobalConfig>& type);

  // Points the selection at the first profile of `Profiles` whose id is `selectedProfileId`, or at none.
  void SelectProfile();
  const std::shared_ptr<ProfileConfig>& SelectedProfile() const { return selectedProfile_; }
  void SetSelectedProfile(std::shared_ptr<ProfileConfig> profile) { selectedProfile_ = std::move(profile); }

  bool DebugLog() const;
  bool VerboseLog() const;
  bool CheatEnabled() const;
  bool CheatNewDay() const;
  bool AuthenticateUser() const;
  bool StoreRemoteData() const;
  std::string FakeUserId() const;
  bool SyncDate() const;
  bool SyncArena() const;
  bool LogRestApi() const;
  // These need a selected profile and throw std::logic_error without one.
  std::string LeaderboardURL() const;
  std::string GameServiceURL() const;
  LaunchEnvironment Environment() const;

  // The shown name of a language code: its entry's text, localised; "English" for a code not offered.
  std::string FindLanguageText(std::string_view code) const;

  int selectedProfileId = 0;
  bool adsEnabled = true;
  bool autoUpdate = false;
  int updateType = 0;
  int stalenessDays = 1;
  bool simulateAutoUpdate = false;
  int screenSleepMode = -1;
  bool unifyProductId = true;
  std::string gameId;
  std::string trackingServer = kDefaultTrackingServer;
  std::string androidAppIcon;
  std::string iOSAppIcon;
  std::string iosAppId;
  bool useGameCenter = false;
  bool useSignInWithApple = false;
  bool resolutionScaling = false;
  int targetDPI = 360;
  std::string googleWebClientId = "WEB_CLIENTID";
  std::vector<Language> languages;
  // The name of the mixer group whose exposed volumes are faded.
  std::string mainMixer;
  std::string musicParam = "music";
  std::string sfxParam = "sfx";
  std::string ingameSfxParam = "ingame-sfx";

  static constexpr const char* kDefaultTrackingServer = "https://127.0.0.1:8080";

 private:
  const ProfileConfig& RequireProfile() const;

  std::shared_ptr<ProfileConfig> selectedProfile_;
};

}  // namespace orvix
