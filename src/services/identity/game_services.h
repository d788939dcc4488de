#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace services {

// The player as the game-services platform knows them.
struct GameServicesUser {
  std::string id;
  std::string userName;
};

// The platform's game-services sign-in (achievements, the player's game name). Tasks finish on the main thread
// in a later frame.
class GameServicesPlatform {
 public:
  virtual ~GameServicesPlatform() = default;

  // Hands the app's web client id to the platform and makes it the active one.
  virtual void Activate(std::string webClientId) = 0;
  // Signs the local player in; none when that failed or the player declined.
  virtual engine::Task<std::optional<GameServicesUser>> Authenticate() = 0;
  // A one-time code the backend exchanges for the signed-in player's credential; fails when nobody is signed in.
  virtual engine::Task<std::string> RequestServerSideAccess(bool forceRefresh) = 0;
};

}  // namespace services
