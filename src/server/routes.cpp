#include "server/routes.h"

#include "server/promotion/promotion_routes.h"
#include "server/system/system_routes.h"

namespace server {

void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterPromotionRoutes(context);
}

}  // namespace server
