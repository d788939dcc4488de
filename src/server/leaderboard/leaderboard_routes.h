#pragma once

#include "server/server_context.h"

namespace server {

// The leaderboards under "/leaderboard/": reads as GET with query pairs, writes as the enciphered form.
void RegisterLeaderboardRoutes(ServerContext& context);

}  // namespace server
