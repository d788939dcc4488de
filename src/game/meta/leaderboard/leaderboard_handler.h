#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/singleton_component.h"

namespace game {

// The player's points on the weekly boards: they first move the player along the gems track up to
// maxGemsLevel, then count for the boards alone; each change sends the whole total to the world and the
// country board, but only for a player who has chosen a name.
class LeaderboardHandler : public orvix::SingletonComponent<LeaderboardHandler> {
 public:
  static constexpr int maxGemsLevel = 301;
  static constexpr const char* kWorldBoard = "World";

  static void Reflect(engine::TypeInfo<LeaderboardHandler>& type);

  // Counts the points and sends the new total without waiting.
  static void AddLeaderboardScore(int score);
  // Writes the player's metadata (the avatar) and name to both boards.
  static engine::Task<> SubmitPlayerData();
  // The total sent to the boards: (CurGemsLevel - 1) + score.
  int GetPlayerScore(int score) const;
  // "World", then the player's country board when the player has a country.
  static std::vector<std::string> BoardIds();

 private:
  static engine::Task<> SubmitTotal(int leaderboardLevel);
};

}  // namespace game
