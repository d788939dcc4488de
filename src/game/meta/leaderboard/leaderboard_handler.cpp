/*
 * Turns won points into progress and sends the player's total to the boards. AddLeaderboardScore
 * updates the two stored levels, and SubmitTotal builds one number from both and sends it to each
 * board in BoardIds. The levels are stored before anything is sent, so a failed request loses no
 * points.
 */
#include "game/meta/leaderboard/leaderboard_handler.h"

#include <exception>

#include "engine/core/log.h"
#include "framework/leaderboard/leaderboard.h"
#include "game/meta/leaderboard/player_metadata.h"
#include "game/state/user_property.h"

namespace game {

void LeaderboardHandler::Reflect(engine::TypeInfo<LeaderboardHandler>& type) { type.Base<engine::Component>(); }

// With gems level 10 and no board points, a score of 5 gives level 15 and sends 14. At level 301
// the same score goes to the board points alone and sends 305.
void LeaderboardHandler::AddLeaderboardScore(int score) {
  if (UserProperty::CurGemsLevel().AsInt() < maxGemsLevel) {
    UserProperty::SetCurGemsLevel(UserProperty::CurGemsLevel().AsInt() + score);
  }
  // The score that reaches the end of the track counts for both.
  if (UserProperty::CurGemsLevel().AsInt() >= maxGemsLevel) {
    UserProperty::SetCurLeaderboardLevel(UserProperty::curLeaderboardLevel().AsInt() + score);
  }
  SubmitTotal(UserProperty::curLeaderboardLevel().AsInt());
}

// Gems level 1 with no board points gives 0, which SubmitTotal does not send.
int LeaderboardHandler::GetPlayerScore(int score) const { return (UserProperty::CurGemsLevel().AsInt() - 1) + score; }

std::vector<std::string> LeaderboardHandler::BoardIds() {
  std::vector<std::string> ids{kWorldBoard};
  // A player whose country was never fetched has no country board yet.
  std::string country = UserProperty::CountryLeaderboardId();
  if (!country.empty()) ids.push_back(std::move(country));
  return ids;
}

engine::Task<> LeaderboardHandler::SubmitTotal(int leaderboardLevel) {
  LeaderboardHandler* handler = Ins();
  if (!handler) co_return;
  const int total = handler->GetPlayerScore(leaderboardLevel);
  // Stopping at zero or below also protects the unsigned cast, which would turn a negative total
  // into a huge score.
  if (total <= 0 || UserProperty::IsFirstChangeName().AsInt() == 0) co_return;
  try {
    co_await orvix::Leaderboard::SubmitScoreAsync(BoardIds(), static_cast<std::uint64_t>(total), std::nullopt, false);
  } catch (const std::exception& error) {
    // The next win or start sends the whole total again.
    engine::LogWarning("The weekly score was not sent: {}", error.what());
  }
}

// Errors are not caught here, unlike in SubmitTotal; they reach whoever awaits the task.
engine::Task<> LeaderboardHandler::SubmitPlayerData() {
  PlayerMetadata metadata;
  metadata.avatarId = UserProperty::playerAvatarId().AsInt();
  co_await orvix::Leaderboard::UpdateUserData(BoardIds(), metadata.ToJson());
}

}  // namespace game
