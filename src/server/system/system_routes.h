#pragma once

#include "server/server_context.h"

namespace server {

// The ping, and with a test clock the routes that read and set the server's time.
void RegisterSystemRoutes(ServerContext& context);

}  // namespace server
