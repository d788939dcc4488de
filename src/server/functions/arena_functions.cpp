/*
 * Adds the function that reports the current arena season and the seconds until the next one. Both
 * follow from the clock alone, so nothing is stored.
 */
#include "server/functions/function_routes.h"

namespace server {
namespace {

// Seasons last 30 days by the server's clock; season 1 began 2024-01-01 00:00 UTC.
constexpr std::int64_t kFirstSeasonStart = 1704067200;
constexpr std::int64_t kSeasonSeconds = 30 * 24 * 3600;

}  // namespace

void AddArenaFunctions(ServerContext& context, ServerFunctions& functions) {
  functions["arena-get"] = [&context](const std::string&, const nlohmann::ordered_json&) -> nlohmann::ordered_json {
    // Times before the first season count as its start, giving season 1 and a countdown longer
    // than 30 days.
    std::int64_t since = std::max<std::int64_t>(0, context.clock.UnixSeconds() - kFirstSeasonStart);
    // 45 days after the start, 3888000 / 2592000 is 1, so the season is 2. It ends 2 * 30 days
    // after the start, leaving 15 days, or 1296000 seconds.
    std::int64_t season = since / kSeasonSeconds + 1;
    std::int64_t nextStart = kFirstSeasonStart + season * kSeasonSeconds;
    return nlohmann::ordered_json{{"season", season}, {"seconds", nextStart - context.clock.UnixSeconds()}}.dump();
  };
}

}  // namespace server
