#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace orvix {

// One promoted game, as the game service lists it; members keep the service's names.
struct IGPGameInfo {
  static void Reflect(engine::TypeInfo<IGPGameInfo>& type);

  // The key of the game's cached pictures.
  std::string Id;
  std::string Name;
  // Carried as the service sends them; nothing filters by them.
  std::string Excludes;
  bool Show = false;
  // The game's store package id.
  std::string Identifier;
  std::string IosAppId;
  // Carried; both pictures come from ImageUrl.
  std::string IconUrl;
  std::string ImageUrl;
  float IosRankPoint = 0;
  // The rating shown as stars.
  float AndroidRankPoint = 0;
  std::string PolicyLink;
};

// The reply of "game-selections".
struct IGPGameInfos {
  static void Reflect(engine::TypeInfo<IGPGameInfos>& type);

  int result = 0;
  std::vector<std::shared_ptr<IGPGameInfo>> data;
};

// A pair of promoted games; nothing uses it.
struct IGPGameSelection {
  static void Reflect(engine::TypeInfo<IGPGameSelection>& type);

  std::shared_ptr<IGPGameInfo> Game1;
  std::shared_ptr<IGPGameInfo> Game2;
};

}  // namespace orvix
