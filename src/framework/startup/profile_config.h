#pragma once

#include <string>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// The server environment a build is meant for.
enum class LaunchEnvironment : int { Local = 0, Dev = 1, Live = 2, Staging = 3, LocalNetwork = 4 };

// The developer switches of one kind of build.
class ProfileConfig : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<ProfileConfig>& type);

  ProfileConfig() = default;
  explicit ProfileConfig(std::string name);

  bool verboseLog = false;
  bool debugLog = false;
  bool logRestApi = false;
  bool cheatEnabled = false;
  bool cheatNewDay = false;
  bool syncDate = false;
  bool syncArena = false;
  bool authenticateUser = false;
  bool storeRemoteData = false;
  std::string fakeUserId;
  std::string leaderboardUrl = kDevelopmentLeaderboardUrl;
  LaunchEnvironment environment = LaunchEnvironment::Local;

  // The game server on the developer's own machine.
  static constexpr const char* kDevelopmentLeaderboardUrl = "http://127.0.0.1:8480";
};

// Every build profile of the app.
class Profiles : public SingletonAsset<Profiles> {
 public:
  static void Reflect(engine::TypeInfo<Profiles>& type);

  std::vector<std::shared_ptr<ProfileConfig>> profiles;
};

}  // namespace orvix
