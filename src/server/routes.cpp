#include "server/routes.h"

#include "server/system/system_routes.h"
#include "server/tracking/tracking_routes.h"

namespace server {

void RegisterRoutes(ServerContext& context) {
  RegisterSystemRoutes(context);
  RegisterTrackingRoutes(context);
}

}  // namespace server
