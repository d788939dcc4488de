#pragma once

#include "server/server_context.h"

namespace server {

// The game's tracking reports: form POSTs under /tracking/, each kept as one row with the time it came. The
// app-open gives a device its tracking user id.
void RegisterTrackingRoutes(ServerContext& context);

}  // namespace server
