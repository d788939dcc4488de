/*
 * Gives the row and reply types of a board their runtime side: tables that tie string names to
 * members, a text form for a row and for a period, and one registration call for the engine.
 * RegisterLeaderboardTypes makes three classes and two enums known by name, while the Reflect
 * functions describe what those classes hold.
 */
#include "framework/leaderboard/leaderboard_types.h"

namespace orvix {

// Leaves rank at its default of -1, so a new row counts as unranked until UpdateRank is called.
LeaderboardScore::LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata)
    : userId(std::move(userId)), userName(std::move(userName)), value(value), metadata(std::move(metadata)) {}

// metaObject_ has no entry because GetMetaObject can rebuild it from metadata.
void LeaderboardScore::Reflect(engine::TypeInfo<LeaderboardScore>& type) {
  type.Field("userId", &LeaderboardScore::userId)
      .Field("userName", &LeaderboardScore::userName)
      .Field("value", &LeaderboardScore::value)
      .Field("rank", &LeaderboardScore::rank)
      .Field("metadata", &LeaderboardScore::metadata);
}

std::string LeaderboardScore::ToString() const {
  return std::to_string(rank) + ":" + userId + ":" + std::to_string(value);
}

void LeaderboardDataInternal::Reflect(engine::TypeInfo<LeaderboardDataInternal>& type) {
  type.Field("code", &LeaderboardDataInternal::code)
      .Field("scores", &LeaderboardDataInternal::scores)
      .Field("playerScore", &LeaderboardDataInternal::playerScore)
      .Field("maxRange", &LeaderboardDataInternal::maxRange);
}

void GameIdResult::Reflect(engine::TypeInfo<GameIdResult>& type) {
  type.Field("code", &GameIdResult::code).Field("appId", &GameIdResult::appId);
}

std::string TimespanName(LeaderboardTimespan timespan) {
  switch (timespan) {
    case LeaderboardTimespan::Monthly: return "Monthly";
    case LeaderboardTimespan::Weekly: return "Weekly";
    case LeaderboardTimespan::AllTime: return "AllTime";
  }
  // Reached only by a number outside the enum: a cast 7 gives "7", so such values stay distinct.
  return std::to_string(static_cast<int>(timespan));
}

// Spells the periods as TimespanName does; change both together.
void RegisterLeaderboardTypes() {
  engine::RegisterEnum<LeaderboardTimespan>({{"Monthly", LeaderboardTimespan::Monthly},
                                             {"Weekly", LeaderboardTimespan::Weekly},
                                             {"AllTime", LeaderboardTimespan::AllTime}});
  engine::RegisterEnum<LeaderboardTimeForm>(
      {{"Current", LeaderboardTimeForm::Current}, {"Last", LeaderboardTimeForm::Last}});
  engine::types::Register<LeaderboardScore>("LeaderboardScore");
  engine::types::Register<LeaderboardDataInternal>("LeaderboardDataInternal");
  engine::types::Register<GameIdResult>("GameIdResult");
}

}  // namespace orvix
