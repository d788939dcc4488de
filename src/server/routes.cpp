#include "server/routes.h"

#include "server/leaderboard/leaderboard_routes.h"
#include "server/system/system_routes.h"

namespace server {

void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterLeaderboardRoutes(context);
}

}  // namespace server
