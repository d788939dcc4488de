/*
 * Hands the one ServerContext to each module's register function in turn.
 */
#include "server/routes.h"

#include "server/accounts/account_routes.h"
#include "server/config/config_routes.h"
#include "server/documents/document_routes.h"
#include "server/functions/function_routes.h"
#include "server/geo/geo_routes.h"
#include "server/leaderboard/leaderboard_routes.h"
#include "server/links/link_routes.h"
#include "server/promotion/promotion_routes.h"
#include "server/system/system_routes.h"
#include "server/tracking/tracking_routes.h"

namespace server {

// httplib tries the patterns of a method in the order they were added, so this order decides which
// route answers if two match. The handlers keep the context by reference, so it must outlive them.
void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterLeaderboardRoutes(context);
  RegisterPromotionRoutes(context);
  RegisterAccountRoutes(context);
  RegisterDocumentRoutes(context);
  RegisterFunctionRoutes(context);
  RegisterConfigRoutes(context);
  RegisterLinkRoutes(context);
  RegisterGeoRoutes(context);
  RegisterTrackingRoutes(context);
}

}  // namespace server
