#include "server/routes.h"

#include "server/leaderboard/leaderboard_routes.h"
#include "server/promotion/promotion_routes.h"
#include "server/system/system_routes.h"

namespace server {

void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterLeaderboardRoutes(context);
  RegisterPromotionRoutes(context);
}

}  // namespace server
