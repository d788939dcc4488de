#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/leaderboard/game_service_api.h"
#include "framework/promotion/igp_game_info.h"

namespace orvix {

// The cross-promotion of the maker's other games: the list the game service gives, fetched once the backend has
// started, and the games' pictures, kept as files and in memory. Nothing runs until a host calls Init.
class IGP {
 public:
  using GameList = std::vector<std::shared_ptr<IGPGameInfo>>;
  using Texture = std::shared_ptr<engine::Bitmap>;

  // Fetches the list when the backend has started (at once, or when it reports ready), then precaches the
  // pictures. Fetching holds from here until the fetch has ended, well or not.
  static void Init();

  template <typename T>
  static engine::Task<T> Get(std::string request);

  // A list of more than one game.
  static bool HaveGameSelection();
  static bool Fetching();
  // None until a fetch has succeeded.
  static const std::optional<GameList>& GameSelectionInfos();
  // Raised when a fetch has ended.
  static engine::Event<>& OnFetchDone();

  static engine::Task<Texture> GetGameImageAsync(std::shared_ptr<IGPGameInfo> gameInfo);
  static engine::Task<Texture> GetGameIconAsync(std::shared_ptr<IGPGameInfo> gameInfo);
  // Opens the game's store page; nothing without an identifier. The identifier is escaped into the address.
  static void OpenStore(const IGPGameInfo& gameInfo);
  // The game's privacy policy, when it is a web address.
  static void OpenPolicy(const IGPGameInfo& gameInfo);

  static constexpr const char* kStoreLink = "market://details?id={0}";

 private:
  static engine::Task<> GetGameSelectionAsync();
  static engine::Task<> PrecacheResources();
  static engine::Task<Texture> GetCachedPictureAsync(std::shared_ptr<IGPGameInfo> gameInfo, std::string type);
};

template <typename T>
engine::Task<T> IGP::Get(std::string request) {
  return GameServiceAPI::Get<T>("/igp/" + request);
}

}  // namespace orvix
